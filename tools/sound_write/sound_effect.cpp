/*
 * Reads a sound effect's text into a sound_effect and mixes its voices into mono samples. Each
 * voice line becomes one effect_voice from a waveform name and key=value settings. synthesize then
 * adds every voice's glide, attack and fade into one buffer, each voice with its own noise
 * sequence, and clips the sum.
 */
#include "sound_write/sound_effect.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "tool_files/tool_files.hpp"

namespace ostrel::tools {

namespace {

// Only an exact parse passes. Because isfinite runs, "inf" and "nan" are rejected too, as are
// negative numbers.
double number_of(const std::string& text)
{
    std::size_t used = 0;
    double v = 0;
    try {
        v = std::stod(text, &used);
    } catch (const std::logic_error&) {
    }
    if (used == 0 || used != text.size() || !std::isfinite(v) || v < 0)
        throw std::invalid_argument("'" + text + "' is not a number of 0 or more");
    return v;
}

effect_voice voice_of(std::istringstream& words)
{
    effect_voice voice;
    std::string shape;
    if (!(words >> shape))
        throw std::invalid_argument("expected a waveform");
    voice.shape = waveform_named(shape);
    bool end_given = false;
    for (std::string setting; words >> setting;) {
        const std::size_t equals = setting.find('=');
        if (equals == std::string::npos)
            throw std::invalid_argument("setting '" + setting + "' without '='");
        const std::string key = setting.substr(0, equals);
        const double value = number_of(setting.substr(equals + 1));
        if (key == "start")
            voice.start = value;
        else if (key == "length")
            voice.length = value;
        else if (key == "freq")
            voice.frequency = value;
        else if (key == "to") {
            voice.end_frequency = value;
            end_given = true;
        } else if (key == "volume")
            voice.volume = value;
        else if (key == "attack")
            voice.attack = value;
        else if (key == "curve")
            voice.curve = value;
        else
            throw std::invalid_argument("unknown setting '" + key + "'");
    }
    // The default is set after all settings are read, so "to" may come before "freq". A voice with
    // only freq=220 keeps a steady pitch.
    if (!end_given)
        voice.end_frequency = voice.frequency;
    // A length of zero would divide by zero in synthesize's progress, so the range starts above 0.
    if (voice.length <= 0 || voice.length > 30)
        throw std::invalid_argument("a voice lasts more than 0 and at most 30 seconds");
    return voice;
}

}

sound_effect sound_effect_of(const std::string& text)
{
    sound_effect effect;
    for_each_source_line(text, [&](const std::string& line) {
        std::istringstream words(line);
        std::string command;
        if (!(words >> command) || command[0] == '#')
            return;
        // A missing word leaves `rate` empty and number_of throws. A fraction is cut off, so
        // "22050.9" sets 22050.
        if (command == "rate") {
            std::string rate;
            words >> rate;
            effect.rate = static_cast<int>(number_of(rate));
            if (effect.rate < 8000 || effect.rate > 48000)
                throw std::invalid_argument("a rate from 8000 to 48000");
        } else if (command == "voice") {
            effect.voices.push_back(voice_of(words));
        } else {
            throw std::invalid_argument("unknown command '" + command + "'");
        }
    });
    if (effect.voices.empty())
        throw std::invalid_argument("an effect needs a voice");
    return effect;
}

// The buffer spans the latest voice end. At rate 8000, a voice with start 0.5 and length 0.25 ends
// at 0.75, giving 6000 samples; it writes from sample 4000 for 2000 samples.
std::vector<float> synthesize(const sound_effect& effect)
{
    double end = 0;
    for (const effect_voice& voice : effect.voices)
        end = std::max(end, voice.start + voice.length);
    std::vector<float> samples(std::size_t(std::ceil(end * effect.rate)), 0.0f);
    for (const effect_voice& voice : effect.voices) {
        // A fresh source per voice gives every noise voice the same random sequence.
        noise_source noise;
        double phase = 0, noise_value = noise.next();
        const auto first = std::size_t(voice.start * effect.rate);
        const auto count = std::size_t(voice.length * effect.rate);
        for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
            const double t = double(i) / effect.rate;
            const double progress = t / voice.length;
            // Pitch moves linearly from frequency to end_frequency over the voice's length.
            const double frequency = voice.frequency + (voice.end_frequency - voice.frequency) * progress;
            // With attack 0.005 at 22050 samples per second, the rise reaches full volume after
            // about 110 samples.
            const double rise = voice.attack > 0 ? std::min(1.0, t / voice.attack) : 1.0;
            // At halfway, a curve of 1 leaves 0.5 and a curve of 2 leaves 0.25.
            const double fade = std::pow(1.0 - progress, voice.curve);
            samples[first + i] += float(voice.volume * rise * fade * waveform_value(voice.shape, phase, noise_value));
            // Phase grows without wrapping, since waveform_value uses only its fraction. A new
            // noise value is drawn each time the whole part changes, once per cycle.
            const double next_phase = phase + frequency / effect.rate;
            if (std::floor(next_phase) != std::floor(phase))
                noise_value = noise.next();
            phase = next_phase;
        }
    }
    // Voices are summed unclipped, so clipping comes only after every voice is mixed in.
    for (float& sample : samples)
        sample = std::clamp(sample, -1.0f, 1.0f);
    return samples;
}

}
