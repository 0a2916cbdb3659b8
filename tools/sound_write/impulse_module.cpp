/*
 * Writes an Impulse Tracker module (IMPM). check validates every count and cell first. The output
 * is then laid out in order: the 192-byte header, the order list ending in 255, tables of 32-bit
 * offsets to each sample header and each pattern, the 80-byte sample headers as zeros, the packed
 * patterns, and then each sample's data. Sample headers are filled in last because each one
 * records where its data starts, and that is known only after the patterns are in.
 */
#include "sound_write/impulse_module.hpp"

#include <algorithm>
#include <stdexcept>

namespace ostrel::tools {

namespace {

// The put helpers overwrite bytes already in out, least significant byte first, and never grow it.
void put8(std::string& out, std::size_t at, int value)
{
    out[at] = static_cast<char>(value & 0xFF);
}

void put16(std::string& out, std::size_t at, unsigned int value)
{
    put8(out, at, int(value & 0xFF));
    put8(out, at + 1, int(value >> 8 & 0xFF));
}

void put32(std::string& out, std::size_t at, std::size_t value)
{
    put16(out, at, unsigned(value & 0xFFFF));
    put16(out, at + 2, unsigned(value >> 16 & 0xFFFF));
}

void put_text(std::string& out, std::size_t at, const std::string& text, std::size_t room)
{
    // Replaces at most room characters with the same number, so the size is unchanged. A longer
    // text is cut, and a shorter one leaves the zeros after it.
    out.replace(at, std::min(text.size(), room), text, 0, std::min(text.size(), room));
}

void check(const impulse_module& module)
{
    if (module.channels < 1 || module.channels > 64)
        throw std::invalid_argument("a module has 1 to 64 channels");
    if (module.samples.empty() || module.samples.size() > 99)
        throw std::invalid_argument("a module has 1 to 99 samples");
    if (module.patterns.empty() || module.patterns.size() > 200)
        throw std::invalid_argument("a module has 1 to 200 patterns");
    if (module.orders.empty() || module.orders.size() > 255)
        throw std::invalid_argument("a module plays 1 to 255 orders");
    for (const int order : module.orders)
        if (order < 0 || std::size_t(order) >= module.patterns.size())
            throw std::invalid_argument("an order names no pattern");
    for (const module_sample& sample : module.samples)
        if (sample.data.empty() || sample.volume < 0 || sample.volume > 64 || sample.c5_speed < 1)
            throw std::invalid_argument("sample '" + sample.name + "' is empty or out of range");
    for (const module_pattern& pattern : module.patterns) {
        if (pattern.rows.size() < 32 || pattern.rows.size() > 200)
            throw std::invalid_argument("a pattern has 32 to 200 rows");
        for (const auto& row : pattern.rows) {
            if (row.size() != std::size_t(module.channels))
                throw std::invalid_argument("a pattern row holds a cell per channel");
            // A note is -1 for none, 0 to 119, or 254. Sample 0 means none, and higher numbers
            // count samples from 1. A volume of -1 means none.
            for (const module_cell& cell : row)
                if (cell.note < -1 || (cell.note > 119 && cell.note != 254) || cell.sample < 0 ||
                    std::size_t(cell.sample) > module.samples.size() || cell.volume < -1 || cell.volume > 64)
                    throw std::invalid_argument("a pattern cell is out of range");
        }
    }
}

// A pattern in the packed form: per row, each channel with something in it
// as its number | 0x80, a mask of what follows (1 note, 2 sample, 4 volume)
// and those bytes; 0 ends the row.
std::string packed(const module_pattern& pattern)
{
    std::string data;
    for (const auto& row : pattern.rows) {
        for (std::size_t channel = 0; channel < row.size(); ++channel) {
            const module_cell& cell = row[channel];
            // Example: channel index 1 with note 60, sample 0 and volume 32 gives mask 5 and the
            // bytes 0x82, 0x05, 60, 32. A row with nothing set is a lone 0.
            const int mask = (cell.note >= 0 ? 1 : 0) | (cell.sample > 0 ? 2 : 0) | (cell.volume >= 0 ? 4 : 0);
            if (!mask)
                continue;
            data += static_cast<char>((channel + 1) | 0x80);
            data += static_cast<char>(mask);
            if (mask & 1)
                data += static_cast<char>(cell.note);
            if (mask & 2)
                data += static_cast<char>(cell.sample);
            if (mask & 4)
                data += static_cast<char>(cell.volume);
        }
        data += '\0';
    }
    return data;
}

}

std::string write_impulse_module(const impulse_module& module)
{
    check(module);
    const std::size_t header = 192, sample_header = 80;
    // One more than the orders, for the closing 255.
    const std::size_t order_count = module.orders.size() + 1;
    const std::size_t samples = module.samples.size(), patterns = module.patterns.size();
    // Sized for the header, the order list and both offset tables; everything after that is
    // appended.
    std::string it(header + order_count + 4 * samples + 4 * patterns, '\0');

    put_text(it, 0, "IMPM", 4);
    put_text(it, 4, module.name, 25);
    put16(it, 32, unsigned(order_count));
    // The instrument count is 0.
    put16(it, 34, 0);
    put16(it, 36, unsigned(samples));
    put16(it, 38, unsigned(patterns));
    put16(it, 40, 0x0214);  // made with
    put16(it, 42, 0x0200);  // compatible with
    put16(it, 44, 0x0009);  // stereo, linear slides
    put8(it, 48, 128);      // global volume
    put8(it, 49, 48);       // mixing volume
    put8(it, 50, module.speed);
    put8(it, 51, module.tempo);
    put8(it, 52, 128);  // separation
    for (int c = 0; c < 64; ++c) {
        // Channels beyond the module's are switched off.
        put8(it, std::size_t(64 + c), c < module.channels ? 32 : 32 | 128);
        // Every channel's volume is 64.
        put8(it, std::size_t(128 + c), 64);
    }
    for (std::size_t i = 0; i < module.orders.size(); ++i)
        put8(it, header + i, module.orders[i]);
    put8(it, header + module.orders.size(), 255);  // end of song

    // The offset tables start right after the order list, with the samples' table first.
    const std::size_t sample_offsets = header + order_count, pattern_offsets = sample_offsets + 4 * samples;
    std::vector<std::size_t> sample_headers;
    for (std::size_t i = 0; i < samples; ++i) {
        sample_headers.push_back(it.size());
        // Each sample header's position is fixed here, before any pattern is appended.
        put32(it, sample_offsets + 4 * i, it.size());
        it.append(sample_header, '\0');
    }
    for (std::size_t i = 0; i < patterns; ++i) {
        const std::string data = packed(module.patterns[i]);
        put32(it, pattern_offsets + 4 * i, it.size());
        std::string pattern_header(8, '\0');
        // The 8-byte pattern header holds the packed length and the row count; its other 4 bytes
        // stay zero.
        put16(pattern_header, 0, unsigned(data.size()));
        put16(pattern_header, 2, unsigned(module.patterns[i].rows.size()));
        it += pattern_header + data;
    }
    for (std::size_t i = 0; i < samples; ++i) {
        const module_sample& sample = module.samples[i];
        const std::size_t at = sample_headers[i];
        put_text(it, at, "IMPS", 4);
        put_text(it, at + 4, sample.name, 12);
        put8(it, at + 17, 64);                            // global volume
        put8(it, at + 18, sample.looped ? 0x11 : 0x01);  // present, looped
        put8(it, at + 19, sample.volume);
        put_text(it, at + 20, sample.name, 25);
        put8(it, at + 46, 0x01);  // signed samples
        put8(it, at + 47, 32);    // default pan, not applied
        put32(it, at + 48, sample.data.size());
        put32(it, at + 52, 0);
        // A looped sample loops over its whole length, from 0 to its end.
        put32(it, at + 56, sample.looped ? sample.data.size() : 0);
        put32(it, at + 60, std::size_t(sample.c5_speed));
        // The data starts at the output's current end, where the next line appends it.
        put32(it, at + 72, it.size());
        it.append(reinterpret_cast<const char*>(sample.data.data()), sample.data.size());
    }
    return it;
}

}
