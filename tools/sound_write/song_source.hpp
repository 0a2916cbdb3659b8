#ifndef TOOLS_SOUND_WRITE_SONG_SOURCE_HPP
#define TOOLS_SOUND_WRITE_SONG_SOURCE_HPP

#include <string>

#include "sound_write/impulse_module.hpp"

namespace ostrel::tools {

// A module from a song's text: lines
//
//   name TEXT                 the song's name (the rest of the line)
//   speed N, tempo N          ticks per row and beats per minute
//   channels N                how many channels play (1 to 64)
//   step N                    rows per note word (1 when not given)
//   sample NAME WAVE [VOLUME] a synthesised sample: one looped cycle of a
//                             periodic waveform, or a burst of noise; VOLUME
//                             0 to 64
//   pattern NAME              starts a pattern
//   voice CHANNEL SAMPLE WORD...  notes of the pattern on that channel (from
//                             1), one word per step, appended to what the
//                             channel holds already: a note such as C-5,
//                             C#5 or Bb3 (optionally ":VOLUME"), "." for
//                             nothing, "off" to cut the note
//   order NAME...             the patterns in playing order
//
// "#" starts a comment line. A pattern is as long as its longest channel,
// at least 32 rows. Throws std::invalid_argument naming the line for
// anything that does not fit.
impulse_module module_of_song(const std::string& text);

// The note number of a word such as C-5, C#5 or Bb3 (C-0 is 0, C-5 60);
// throws std::invalid_argument for any other word.
int note_number(const std::string& word);

}

#endif
