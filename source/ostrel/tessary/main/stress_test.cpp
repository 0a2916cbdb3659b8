/*
 * Switches the music rapidly between songs to test the sound code. During the slow part it pumps
 * input so that the run can still be ended.
 */
#include "ostrel/tessary/main/stress_test.hpp"

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/screen_platform.hpp"
#include "ostrel/tessary/sound/sound.hpp"

namespace ostrel::tessary {

void stress_test()
{
    log_error("Stress testing music...");
    const char* const songs[] = {"main", "guild", "tunnels", "rain"};
    const int switches = 32;
    // From here on each switch waits a second.
    const int first_slow_switch = 17;
    for (int i = 0; i < switches; ++i) {
        // i % 4 cycles through the four songs, so each is played eight times over the 32 switches.
        music::play(music::get(songs[i % 4]));
        // Switches 17 to 31 are the slow ones: 15 seconds of waiting in all.
        if (i >= first_slow_switch) {
            get_screen_platform().delay(1000);
            Input::update(nullptr, false);
        }
    }
    music::stop();
    log_error("Finished stress tests.");
}

}
