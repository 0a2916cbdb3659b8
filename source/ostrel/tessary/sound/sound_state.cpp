/*
 * Audio starts closed, with both kinds switched on until the configuration is read.
 */
#include "ostrel/tessary/sound/sound_state.hpp"

#include "ostrel/tessary/sound/sound.hpp"

namespace ostrel::tessary {

audio_system* sound_sys = nullptr;
bool effects_enabled = true;
bool music_enabled = true;
audio_channel* music_channel = nullptr;
boost::shared_ptr<Sound> current_music;

}
