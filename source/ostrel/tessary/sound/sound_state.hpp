#ifndef OSTREL_TESSARY_SOUND_SOUND_STATE_HPP
#define OSTREL_TESSARY_SOUND_SOUND_STATE_HPP

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/sound/audio_system.hpp"

namespace ostrel::tessary {

class Sound;

// What the sound code, its owner and the sound settings share.

// The open audio system, owned here; null while audio is closed.
extern audio_system* sound_sys;
// The [audio] switches.
extern bool effects_enabled;
extern bool music_enabled;
// The channel the song plays on; null when no song plays. Cleared whenever
// the system that made it is released.
extern audio_channel* music_channel;
// The song that should be playing, also while music is switched off.
extern boost::shared_ptr<Sound> current_music;

}

#endif
