#ifndef OSTREL_TESSARY_SOUND_SOUND_HPP
#define OSTREL_TESSARY_SOUND_SOUND_HPP

#include <string>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/sound/audio_system.hpp"

namespace ostrel::tessary {

// One sound effect ("sounds/NAME.ogg") or song ("music/NAME.it"), read from
// the data archives at its first play and kept decoded while audio is open.
class Sound {
public:
    // An effect with an empty name.
    Sound();
    Sound(const std::string& name, bool is_music);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Plays with a volume from 0 to 255 for each ear. Nothing plays while
    // audio is closed or the sound's kind is switched off. A name missing
    // from the archives raises ostrel::file_not_found.
    void play(int left, int right) const;
    // Releases the decoded data; the next play loads it again.
    void flush();

private:
    bool load() const;

    mutable audio_sound* fmod_sound = nullptr;
    std::string name;
    bool is_music = false;
    // Data that cannot be decoded is tried once while audio stays open: one
    // bad effect must not fill the log at every step it is played.
    mutable bool load_failed = false;
};

// The cached effect of that name, made at its first use (an empty name too).
boost::shared_ptr<Sound> get_sound(const std::string& name);

namespace music {

// The cached song of that name, made at its first use; null for "".
boost::shared_ptr<Sound> get(const std::string& name);
// Makes the song current and plays it from its beginning, unless it is the
// current song already. Callers that want silence call stop().
void play(boost::shared_ptr<Sound> song);
// Stops the music and forgets the current song.
void stop();

}

}

#endif
