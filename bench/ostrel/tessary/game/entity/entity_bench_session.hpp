#ifndef LANTRIX_BENCH_OSTREL_TESSARY_GAME_ENTITY_ENTITY_BENCH_SESSION_HPP
#define LANTRIX_BENCH_OSTREL_TESSARY_GAME_ENTITY_ENTITY_BENCH_SESSION_HPP

#include <cstdlib>

#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/game/level/recording_game.hpp"
#include "support/temp_folder.hpp"

namespace lantrix_bench {

// What an entity benchmark needs before it builds its room: a user folder
// of its own, the SDL owner under which tile sets and maps stay loaded (on
// the dummy video driver), and the recorded game that answers the
// entities' calls. Made once per program.
class entity_bench_session {
public:
    lantrix_test::temp_folder user_dir;
    const bool prepared = prepare(user_dir);
    ostrel::tessary::sdl_system sdl;
    lantrix_test::recording_game game;

private:
    static bool prepare(const lantrix_test::temp_folder& folder)
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ostrel::tessary::set_user_dir(folder.path().string());
        return true;
    }
};

}

#endif
