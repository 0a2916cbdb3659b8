#include "ostrel/tessary/game/level/generic_scripting.hpp"

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/level/world.hpp"
#include "ostrel/tessary/scripting/scripting_error.hpp"

namespace ostrel::tessary {

namespace {

struct built_in {
    const char* name;
    bool assignable;
    int min_args;
    int max_args;
};

// In id order; 1000 stands for no upper bound.
const built_in built_ins[GenericCompiler::max_id] = {
    {"arg", true, 0, 0},
    {"rand", false, 1, 1},
    {"abs", false, 1, 1},
    {"player_has", false, 1, 1},
    {"set_flag", false, 1, 1},
    {"create_monster", false, 3, 4},
    {"story_box", false, 2, 4},
    {"player_receive", false, 1, 2},
    {"player_equip", false, 1, 1},
    {"enter_level", false, 2, 2},
    {"min", false, 2, 1000},
    {"max", false, 2, 1000},
    {"clear_level_flags", false, 0, 1},
    {"div_round", false, 2, 2},
    {"save_game_state", false, 0, 0},
    {"story_box_menu", false, 3, 1000},
    {"play_cutscene", false, 1, 1},
    {"end_game", false, 0, 0},
    {"mmp", true, 0, 0},
    {"mhp", true, 0, 0},
    {"create_corpse", false, 7, 7},
    {"create_monster_with_id", false, 4, 5},
    {"create_item", false, 4, 7},
    {"player", false, 0, 0},
    {"player_has_equipped", false, 1, 1},
    {"open_door", false, 1, 1},
    {"create_transfer_point", false, 5, 11},
    {"create_boat", false, 2, 2},
    {"create_dragon", false, 2, 2},
    {"pow", false, 2, 2},
    {"game_frame", false, 0, 0},
    {"is_current_level_overland", false, 0, 0},
    {"get_objects_in", false, 4, 4},
    {"get_objects", false, 0, 0},
    {"create_flying_transfer_point", false, 5, 11},
    {"set_overlay_text", false, 1, 2},
    {"set_room", false, 2, 2},
    {"buy_menu", false, 1, 1000},
    {"sell_menu", false, 0, 0},
    {"player_unequip", false, 1, 1},
    {"log", false, 1, 1000},
};

enum built_in_id { arg_id = 0, mmp_id = 18, mhp_id = 19 };

}

GenericCompiler::GenericCompiler(bool object_context) : Compiler(object_context)
{
    for (const built_in& b : built_ins)
        add_id(b.name, b.assignable, b.min_args, b.max_args);
}

GenericExecutionContext::GenericExecutionContext(const ptr<object>& self, value arg)
    : ExecutionContext(self), arg(std::move(arg))
{
}

value GenericExecutionContext::set(int id, value v)
{
    switch (id) {
    case arg_id:
        arg = v;
        return arg;
    case mmp_id:
        return value(game::mmp = v.to_int());
    case mhp_id:
        return value(game::mhp = v.to_int());
    }
    log_error("Invalid variable id.");
    return value(0);
}

value GenericExecutionContext::call(int id, const std::vector<value>& args)
{
    if (id < 0 || id >= GenericCompiler::max_id) {
        log_error("Invalid id.");
        return value(0);
    }
    // The compiler only warns about a short argument list; the built-ins
    // read their required arguments unchecked, so the call stops here.
    if (static_cast<int>(args.size()) < built_ins[id].min_args)
        throw scripting_error(std::string("Too few arguments for '") + built_ins[id].name + "'");
    switch (id) {
    case arg_id:
        return arg;
    case mmp_id:
        return value(game::mmp);
    case mhp_id:
        return value(game::mhp);
    }
    return game::call_script_built_in(id, args);
}

value GenericExecutionContext::get_global(const std::string& name)
{
    return value(game::var(name));
}

value GenericExecutionContext::set_global(const std::string& name, value v)
{
    int& variable = game::var(name);
    return value(variable = v.to_int());
}

}
