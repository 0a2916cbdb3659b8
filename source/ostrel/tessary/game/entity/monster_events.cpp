#include <exception>
#include <string>
#include <vector>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/entity/monster.hpp"
#include "ostrel/tessary/game/entity/monster_execution_context.hpp"
#include "ostrel/tessary/game/entity/monster_type.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

// Handlers raise events of their own from within (a change of state, a hit
// the monster gives itself) and so nest; beyond this depth an event is
// dropped, before a handler that keeps raising events exhausts the stack.
constexpr int max_event_depth = 32;
int event_depth = 0;

class event_nesting {
public:
    event_nesting() { ++event_depth; }
    ~event_nesting() { --event_depth; }
    event_nesting(const event_nesting&) = delete;
    event_nesting& operator=(const event_nesting&) = delete;
};

}

bool MonsterStateDesc::call_event_handler(Monster& monster, int event, value v, int a, int b,
                                          const game::view& view) const
{
    const Script& handler = handlers[event];
    if (handler.empty())
        return false;
    const std::string& name = monster.get_type_desc().name;
    if (event_depth >= max_event_depth) {
        log_error("Event '%s' of monster '%s' dropped: events nested too deeply", event, name);
        return true;
    }
    event_nesting nesting;
    // The handler may end the monster's last reference (a "die" of a monster
    // the game has already let go): it is held while the handler runs.
    const ptr<object> self(&monster);
    try {
        MonsterExecutionContext context(monster, self, std::move(v), a, b, view);
        handler(context, {});
    } catch (const std::exception& e) {
        log_error("Exception in monster '%s' event '%s': %s", name, event, e.what());
    }
    return true;
}

void MonsterStateDesc::change_to(const MonsterStateDesc& target, Monster& monster) const
{
    // The walk of the two states up to their nearest common state: the
    // deeper one climbs first, then both together. Walked before any
    // handler runs, since it depends on the tree alone.
    std::vector<const MonsterStateDesc*> leaving;
    std::vector<const MonsterStateDesc*> entering;
    const MonsterStateDesc* from = this;
    const MonsterStateDesc* to = &target;
    while (from != to) {
        OSTREL_ASSERT(from != 0 && to != 0);
        const int from_depth = from->depth;
        const int to_depth = to->depth;
        if (from_depth >= to_depth) {
            leaving.push_back(from);
            from = from->parent.get();
        }
        if (to_depth >= from_depth) {
            entering.push_back(to);
            to = to->parent.get();
        }
    }
    const game::view zero{0, 0, 0, 0};
    for (const MonsterStateDesc* s : leaving)
        s->call_event_handler(monster, ev_leave_state, value(0), 0, 0, zero);
    for (auto s = entering.rbegin(); s != entering.rend(); ++s)
        (*s)->call_event_handler(monster, ev_enter_state, value(0), 0, 0, zero);
}

}
