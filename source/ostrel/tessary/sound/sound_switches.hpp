#ifndef OSTREL_TESSARY_SOUND_SOUND_SWITCHES_HPP
#define OSTREL_TESSARY_SOUND_SOUND_SWITCHES_HPP

namespace ostrel::tessary {

// The sound settings' switches. Each flips one kind of sound at once, opens
// audio when it is switched on while the other kind is off, closes audio when
// both are off, and writes [audio] "effects" or "music" as "on" or "off".
void toggle_effects();
// Switched on, it also starts the current song from its beginning; switched
// off, it stops the song, which stays current.
void toggle_music();

}

#endif
