#ifndef OSTREL_TESSARY_SOUND_SOUND_SYSTEM_HPP
#define OSTREL_TESSARY_SOUND_SOUND_SYSTEM_HPP

#include "ostrel/tessary/sound/audio_system.hpp"

namespace ostrel::tessary {

// The scoped owner of audio for the program's run: opens it when effects or
// music are switched on in the configuration, closes it when destroyed.
// Only one may exist while audio is open.
class sound_system {
public:
    sound_system();
    ~sound_system();
    sound_system(const sound_system&) = delete;
    sound_system& operator=(const sound_system&) = delete;
};

// Once per logic step.
void update_sound();
// Pause and resume everything that plays, while the application is inactive.
void pause_sounds();
void unpause_sounds();

// Reads the [audio] switches.
void read_audio_config();
// Opens audio, closing it first when it is open; logs the channel counts.
// Audio stays closed when no system can be had.
void open_audio();
// Releases every sound's data and the system.
void close_audio();
// Releases the data of every cached effect, then every cached song.
void flush_sounds();
// Logs "FMOD error while ACTION: TEXT" for a failed result.
void log_fmod_error(audio_result result, const char* action);

}

#endif
