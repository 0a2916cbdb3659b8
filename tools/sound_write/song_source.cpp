/*
 * Turns a song's text into an impulse_module. The first word of each line picks a song_reader
 * command, which fills in the module, synthesises samples and puts note cells into the newest
 * pattern. The reader keeps name tables for samples and patterns and, for each channel, the next
 * row to write, so voice lines for one channel add on to each other until a new pattern starts.
 * finish sizes each row to the channel count, and module_of_song then requires an order line.
 */
#include "sound_write/song_source.hpp"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "sound_write/waveform.hpp"
#include "tool_files/tool_files.hpp"

namespace ostrel::tools {

namespace {

const int cycle_length = 64;
const int noise_length = 4096;
// Middle C: a cycle of `cycle_length` samples played at this speed sounds
// at 261.63 Hz when the note is C-5.
const int c5_speed = 16744;

// Only an exact whole-text parse inside min to max passes. stoi's own exceptions are swallowed,
// leaving used at 0, so every failure gives the same message.
int integer_of(const std::string& text, int min, int max)
{
    std::size_t used = 0;
    int v = min - 1;
    try {
        v = std::stoi(text, &used);
    } catch (const std::logic_error&) {
    }
    if (used == 0 || used != text.size() || v < min || v > max)
        throw std::invalid_argument("'" + text + "' is not a number from " + std::to_string(min) + " to " +
                                    std::to_string(max));
    return v;
}

// The sample data stays within -100 to 100, inside the signed char range.
module_sample synthesised_sample(const std::string& name, waveform shape, int volume)
{
    module_sample sample;
    sample.name = name;
    sample.volume = volume;
    sample.c5_speed = c5_speed;
    noise_source noise;
    // A noise_source made here starts from the same state on every call, so every noise sample
    // gets identical data, 4096 values fading linearly to almost zero, played once.
    if (shape == waveform::noise) {
        // A hiss that dies away: a drum.
        for (int i = 0; i < noise_length; ++i)
            sample.data.push_back(static_cast<signed char>(std::lround(100.0 * noise.next() * (noise_length - i) /
                                                                       noise_length)));
    } else {
        // A periodic shape is a single 64-sample cycle looped, so its pitch comes from c5_speed.
        sample.looped = true;
        for (int i = 0; i < cycle_length; ++i)
            sample.data.push_back(
                static_cast<signed char>(std::lround(100.0 * waveform_value(shape, double(i) / cycle_length, 0))));
    }
    return sample;
}

// "." gives an empty cell. "off" gives a cut with no sample. "E-4:40" gives note 52, this sample
// and volume 40.
module_cell cell_of(const std::string& word, int sample)
{
    module_cell cell;
    if (word == ".")
        return cell;
    if (word == "off") {
        cell.note = 254;
        return cell;
    }
    // With no colon, substr takes the whole word as the note.
    const std::size_t colon = word.find(':');
    cell.note = note_number(word.substr(0, colon));
    cell.sample = sample;
    if (colon != std::string::npos)
        cell.volume = integer_of(word.substr(colon + 1), 0, 64);
    return cell;
}

class song_reader {
public:
    // `name` is read from the raw line because the name may hold spaces. Every other command must
    // use up exactly its words, or the check at the end throws.
    void run(std::istringstream& words, const std::string& command, const std::string& line)
    {
        if (command == "name") {
            // If nothing follows "name", find_first_not_of gives npos, min turns it into the
            // line's size, and the name is empty.
            const std::size_t start = line.find("name") + 4;
            module.name = line.substr(std::min(line.size(), line.find_first_not_of(' ', start)));
            return;
        }
        if (command == "speed")
            module.speed = integer_of(word(words), 1, 255);
        else if (command == "tempo")
            module.tempo = integer_of(word(words), 32, 255);
        else if (command == "channels")
            module.channels = integer_of(word(words), 1, 64);
        else if (command == "step")
            step = integer_of(word(words), 1, 64);
        else if (command == "sample")
            add_sample(words);
        else if (command == "pattern")
            start_pattern(word(words));
        else if (command == "voice")
            add_voice(words);
        else if (command == "order")
            for (std::string name; words >> name;)
                module.orders.push_back(pattern_number(name));
        else
            throw std::invalid_argument("unknown command '" + command + "'");
        std::string rest;
        if (words >> rest)
            throw std::invalid_argument("'" + rest + "' is one word too many");
    }

    // resize pads each row with empty cells up to `channels` and drops cells of higher channels.
    // The last channels line counts, wherever it stands.
    impulse_module finish()
    {
        for (module_pattern& pattern : module.patterns)
            for (auto& row : pattern.rows)
                row.resize(std::size_t(module.channels));
        return module;
    }

private:
    static std::string word(std::istringstream& words)
    {
        std::string w;
        if (!(words >> w))
            throw std::invalid_argument("a word is missing");
        return w;
    }

    // The optional third word is the volume, 64 when absent. The sample is numbered from 1, its
    // place after the push, as module_cell.sample counts.
    void add_sample(std::istringstream& words)
    {
        const std::string name = word(words);
        const waveform shape = waveform_named(word(words));
        std::string volume;
        const int v = words >> volume ? integer_of(volume, 0, 64) : 64;
        if (samples.count(name))
            throw std::invalid_argument("sample '" + name + "' given twice");
        module.samples.push_back(synthesised_sample(name, shape, v));
        samples[name] = int(module.samples.size());
    }

    void start_pattern(const std::string& name)
    {
        if (patterns.count(name))
            throw std::invalid_argument("pattern '" + name + "' given twice");
        // Pattern numbers count from 0, the index that orders hold.
        patterns[name] = int(module.patterns.size());
        // Every pattern starts at the 32-row minimum. Clearing `lengths` sends each channel back
        // to row 0, while `step` carries over.
        module.patterns.emplace_back().rows.resize(32);
        lengths.clear();
    }

    void add_voice(std::istringstream& words)
    {
        if (module.patterns.empty())
            throw std::invalid_argument("a voice before the first pattern");
        // Channels are given from 1 and stored from 0. The channel is not checked against
        // `channels` here.
        const int channel = integer_of(word(words), 1, 64) - 1;
        const std::string sample_name = word(words);
        const auto sample = samples.find(sample_name);
        if (sample == samples.end())
            throw std::invalid_argument("no sample '" + sample_name + "'");
        auto& rows = module.patterns.back().rows;
        // Taken by reference, so the advance in the loop is remembered for the channel's next
        // voice line.
        std::size_t& row = lengths[channel];
        // Each word, "." included, takes `step` rows. With step 2, "C-5 . E-5" writes rows 0, 2
        // and 4 and leaves the channel at row 6.
        for (std::string note; words >> note; row += std::size_t(step)) {
            if (row >= 200)
                throw std::invalid_argument("a pattern holds at most 200 rows");
            // The pattern grows to the current row plus one step, capped at 200. At row 30 with
            // step 4 it becomes 34 rows.
            if (rows.size() < row + std::size_t(step))
                rows.resize(std::min<std::size_t>(200, row + std::size_t(step)));
            if (rows[row].size() < std::size_t(channel + 1))
                rows[row].resize(std::size_t(channel + 1));
            rows[row][std::size_t(channel)] = cell_of(note, sample->second);
        }
    }

    // The lookup happens when the order line runs, so an order can name only patterns defined
    // above it.
    int pattern_number(const std::string& name) const
    {
        const auto found = patterns.find(name);
        if (found == patterns.end())
            throw std::invalid_argument("no pattern '" + name + "'");
        return found->second;
    }

    impulse_module module;
    int step = 1;
    std::map<std::string, int> samples;
    std::map<std::string, int> patterns;
    // The next row of each channel in the current pattern.
    std::map<int, std::size_t> lengths;
};

}

// Takes only three characters: an upper-case letter, then '-', '#' or 'b', then an octave digit.
int note_number(const std::string& word)
{
    static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                              {'G', 7}, {'A', 9}, {'B', 11}};
    const auto step = word.size() == 3 ? steps.find(word[0]) : steps.end();
    if (step == steps.end() || word[2] < '0' || word[2] > '9' ||
        (word[1] != '-' && word[1] != '#' && word[1] != 'b'))
        throw std::invalid_argument("'" + word + "' is no note");
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    // Octave times 12 plus the letter's step plus the accidental: Bb3 is 36 + 11 - 1 = 46.
    const int note = (word[2] - '0') * 12 + step->second + accidental;
    // This rejects the two ends that spill over: Cb0 gives -1 and B#9 gives 120.
    if (note < 0 || note > 119)
        throw std::invalid_argument("'" + word + "' is no note");
    return note;
}

impulse_module module_of_song(const std::string& text)
{
    song_reader reader;
    for_each_source_line(text, [&](const std::string& line) {
        std::istringstream words(line);
        std::string command;
        // Blank lines and lines whose first word starts with '#' are skipped.
        if (words >> command && command[0] != '#')
            reader.run(words, command, line);
    });
    impulse_module module = reader.finish();
    if (module.orders.empty())
        throw std::invalid_argument("a song needs an order line");
    return module;
}

}
