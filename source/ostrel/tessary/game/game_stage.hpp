#ifndef OSTREL_TESSARY_GAME_GAME_STAGE_HPP
#define OSTREL_TESSARY_GAME_GAME_STAGE_HPP

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/base/quit_exception.hpp"

namespace ostrel::tessary::game::detail {

// Runs one stage of the game's step or frame: an error is logged by `log`
// and passed on. Quitting the program is no error and passes quietly.
template <class Stage, class Log>
void run_logged(Stage stage, Log log)
{
    try {
        stage();
    } catch (const quit_exception&) {
        throw;
    } catch (...) {
        log();
        throw;
    }
}

// The same with the stage's message.
template <class Stage>
void run_stage(const char* message, Stage stage)
{
    run_logged(stage, [message] { log_error(message); });
}

}

#endif
