/*
 * Flips the shared switches and keeps the device in step with them: it opens audio when the first
 * kind comes on and closes it when the last one goes off. It restarts or stops the current song,
 * then stores the new setting in the [audio] section.
 */
#include "ostrel/tessary/sound/sound_switches.hpp"

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/tessary/sound/sound_state.hpp"
#include "ostrel/tessary/sound/sound_system.hpp"

namespace ostrel::tessary {

namespace {

const char* on_off(bool on)
{
    return on ? "on" : "off";
}

// Both kinds off: nothing may keep the device open.
void close_audio_when_silent()
{
    if (!effects_enabled && !music_enabled)
        close_audio();
}

}

void toggle_effects()
{
    effects_enabled = !effects_enabled;
    if (effects_enabled) {
        // When music is on, audio was opened for it already, or could not be opened, so only a
        // switch from both off needs an open.
        if (!music_enabled)
            open_audio();
    } else {
        // Effects already playing go on while music keeps the system open.
        close_audio_when_silent();
    }
    get_config_section("audio").set("effects", on_off(effects_enabled));
}

void toggle_music()
{
    music_enabled = !music_enabled;
    if (music_enabled) {
        if (!effects_enabled)
            open_audio();
        // Played at full level in both ears; play does nothing if audio could not be opened.
        if (current_music)
            current_music->play(255, 255);
    } else {
        // The song is stopped but current_music is kept, so switching music back on starts it
        // again.
        if (music_channel) {
            log_fmod_error(sound_sys->stop(music_channel), "stopping music channel");
            music_channel = nullptr;
        }
        close_audio_when_silent();
    }
    get_config_section("audio").set("music", on_off(music_enabled));
}

}
