#ifndef TOOLS_SOUND_WRITE_WAVEFORM_HPP
#define TOOLS_SOUND_WRITE_WAVEFORM_HPP

#include <string>

namespace ostrel::tools {

// The shapes of the synthesised sounds, each with an amplitude from -1 to 1.
enum class waveform { sine, square, saw, triangle, noise };

// The shape of that name: "sine", "square", "saw", "triangle" or "noise";
// any other name throws std::invalid_argument.
waveform waveform_named(const std::string& name);

// The value of a periodic shape at `phase` cycles (the fraction counts). Noise
// is no periodic shape: it gives `noise_value`, a fresh random number from -1
// to 1 that the caller draws once per cycle.
double waveform_value(waveform shape, double phase, double noise_value);

// Random numbers from -1 to 1 in a sequence that is the same on every
// machine.
class noise_source {
public:
    double next();

private:
    unsigned long state = 1;
};

}

#endif
