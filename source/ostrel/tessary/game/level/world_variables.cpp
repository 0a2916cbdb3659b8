/*
 * Reads and writes the running world through world(): game variables, per-level flags, door timers
 * and pending requests. Level flags are keyed by the current level_name, so they follow whichever
 * level is set.
 */
#include <set>
#include <string>

#include "ostrel/tessary/game/level/world.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary::game {

namespace {

// Doors are numbered 0 to 15; the callers keep to it.
int& door_state(int n)
{
    OSTREL_ASSERT(n >= 0 && n < 16);
    return world().door_states[n];
}

}

int& var(const std::string& name)
{
    return world().game_vars[name];
}

bool get_level_flag(int n)
{
    world_state& w = world();
    // operator[] adds an empty flag set for a level not seen before.
    return w.level_flags[w.level_name].count(n) != 0;
}

void set_level_flag(int n, bool on)
{
    world_state& w = world();
    std::set<int>& flags = w.level_flags[w.level_name];
    if (on)
        flags.insert(n);
    else
        flags.erase(n);
}

boost::shared_ptr<Level> get_level()
{
    return world().level;
}

int get_frame()
{
    return world().frame;
}

bool is_door_open(int n)
{
    return door_state(n) > 0;
}

void open_door(int n)
{
    // is_door_open reads any value above 0 as open.
    door_state(n) = 32;
}

void close_door(int n)
{
    door_state(n) = 0;
}

void close_all_doors()
{
    world().door_states.fill(0);
}

void save_state_snapshot()
{
    world().snapshot_requested = true;
}

void queue_level(const std::string& name, int entry)
{
    // A later call before the switch replaces both the name and the entry.
    world().new_level = name;
    world().new_entry = entry;
}

}
