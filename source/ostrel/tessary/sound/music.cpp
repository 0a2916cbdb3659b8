#include "ostrel/tessary/sound/sound.hpp"

#include "ostrel/tessary/sound/sound_state.hpp"
#include "ostrel/tessary/sound/sound_system.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

void music::play(boost::shared_ptr<Sound> song)
{
    OSTREL_ASSERT(song);
    // The current song goes on as it is, audible or not.
    if (song == current_music)
        return;
    stop();
    current_music = song;
    // With music switched off this plays nothing; the song stays current and
    // starts when music is switched on.
    song->play(255, 255);
}

void music::stop()
{
    if (music_channel) {
        log_fmod_error(sound_sys->stop(music_channel), "stopping music");
        music_channel = nullptr;
    }
    current_music.reset();
}

}
