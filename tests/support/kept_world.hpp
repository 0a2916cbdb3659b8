#ifndef LANTRIX_TESTS_SUPPORT_KEPT_WORLD_HPP
#define LANTRIX_TESTS_SUPPORT_KEPT_WORLD_HPP

// The running world's view, level, variables, flags, doors, requests and
// texts, taken out while the object lives and put back after: a test that
// holds one starts from an empty world and leaves the world as it found it.

#include <set>
#include <utility>

#include "ostrel/tessary/game/level/world.hpp"

namespace lantrix_test {

class kept_world {
public:
    kept_world() { exchange(); }
    ~kept_world() { exchange(); }
    kept_world(const kept_world&) = delete;
    kept_world& operator=(const kept_world&) = delete;

private:
    void exchange()
    {
        ostrel::tessary::game::world_state& w = ostrel::tessary::game::world();
        std::swap(w.view_x, kept.view_x);
        std::swap(w.view_y, kept.view_y);
        std::swap(w.last_view_x, kept.last_view_x);
        std::swap(w.last_view_y, kept.last_view_y);
        std::swap(w.level, kept.level);
        std::swap(w.level_map, kept.level_map);
        std::swap(w.level_name, kept.level_name);
        std::swap(w.frame, kept.frame);
        std::swap(w.game_vars, kept.game_vars);
        std::swap(w.level_flags, kept.level_flags);
        std::swap(w.door_states, kept.door_states);
        std::swap(w.new_level, kept.new_level);
        std::swap(w.new_entry, kept.new_entry);
        std::swap(w.snapshot_requested, kept.snapshot_requested);
        std::swap(w.area_name, kept.area_name);
        std::swap(w.overlay_text, kept.overlay_text);
        std::swap(w.formatted_overlay_text, kept.formatted_overlay_text);
        std::swap(w.overlay_text_ticks, kept.overlay_text_ticks);
    }

    ostrel::tessary::game::world_state kept;
};

// The flags set in the current level.
inline std::set<int>& level_flags()
{
    ostrel::tessary::game::world_state& w = ostrel::tessary::game::world();
    return w.level_flags[w.level_name];
}

// The doors with open steps left.
inline std::set<int> open_doors()
{
    std::set<int> open;
    for (int n = 0; n < 16; ++n)
        if (ostrel::tessary::game::is_door_open(n))
            open.insert(n);
    return open;
}

}

#endif
