/*
 * Maps waveform names to shapes, evaluates a shape at any phase, and makes repeatable noise with a
 * multiplicative congruential generator. The caller supplies the noise shape's value.
 */
#include "sound_write/waveform.hpp"

#include <cmath>
#include <stdexcept>

namespace ostrel::tools {

waveform waveform_named(const std::string& name)
{
    if (name == "sine")
        return waveform::sine;
    if (name == "square")
        return waveform::square;
    if (name == "saw")
        return waveform::saw;
    if (name == "triangle")
        return waveform::triangle;
    if (name == "noise")
        return waveform::noise;
    throw std::invalid_argument("unknown waveform '" + name + "'");
}

double waveform_value(waveform shape, double phase, double noise_value)
{
    const double f = phase - std::floor(phase);
    switch (shape) {
    case waveform::sine: return std::sin(2 * M_PI * f);
    case waveform::square: return f < 0.5 ? 1.0 : -1.0;
    case waveform::saw: return 2 * f - 1;
    // The triangle gives -1 at f 0, 0 at 0.25, 1 at 0.5 and 0 at 0.75.
    case waveform::triangle: return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;
    case waveform::noise: return noise_value;
    }
    return 0;
}

double noise_source::next()
{
    // The multiplier and modulus of the "minimal standard" generator.
    state = state * 48271 % 2147483647;
    // The state stays between 1 and 2147483646, so dividing by half the modulus and subtracting 1
    // gives values just above -1 to just below 1.
    return double(state) / 1073741823.5 - 1.0;
}

}
