#ifndef TOOLS_SOUND_WRITE_SOUND_EFFECT_HPP
#define TOOLS_SOUND_WRITE_SOUND_EFFECT_HPP

#include <string>
#include <vector>

#include "sound_write/waveform.hpp"

namespace ostrel::tools {

// One tone of a sound effect: a shape gliding from one frequency to another,
// rising over `attack` seconds and then fading to silence at its end, the
// fade shaped by `curve` (1 straight, higher values faster at first).
struct effect_voice {
    waveform shape = waveform::sine;
    double start = 0;
    double length = 0.1;
    double frequency = 440;
    double end_frequency = 440;
    double volume = 0.5;
    double attack = 0.005;
    double curve = 1;
};

struct sound_effect {
    int rate = 22050;
    std::vector<effect_voice> voices;
};

// An effect from its text: lines
//
//   rate N                   samples per second (22050 when not given)
//   voice WAVE KEY=VALUE...  one tone; the keys are start, length, freq, to
//                            (the end frequency; freq when not given),
//                            volume, attack and curve
//
// "#" starts a comment line. Throws std::invalid_argument naming the line
// for anything that does not fit.
sound_effect sound_effect_of(const std::string& text);

// The mixed voices, mono, clipped to -1..1; as long as the last voice lasts.
std::vector<float> synthesize(const sound_effect& effect);

}

#endif
