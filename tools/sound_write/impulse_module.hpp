#ifndef TOOLS_SOUND_WRITE_IMPULSE_MODULE_HPP
#define TOOLS_SOUND_WRITE_IMPULSE_MODULE_HPP

#include <string>
#include <vector>

namespace ostrel::tools {

// An Impulse Tracker module whose notes name samples directly (no
// instruments): 8-bit signed samples, patterns of up to 64 channels.
struct module_sample {
    std::string name;
    std::vector<signed char> data;
    bool looped = false;
    // Samples per second at which the sample plays the note C-5.
    int c5_speed = 8363;
    // 0 to 64.
    int volume = 64;
};

// One note of a pattern. `note` 0 to 119 (C-0 to B-9), 254 cuts the
// channel's note, -1 is no note; `sample` counts from 1, 0 for none;
// `volume` 0 to 64, -1 for none.
struct module_cell {
    int note = -1;
    int sample = 0;
    int volume = -1;
};

struct module_pattern {
    // 32 to 200 rows, each holding a cell per channel of the module.
    std::vector<std::vector<module_cell>> rows;
};

struct impulse_module {
    std::string name;
    int speed = 6;
    int tempo = 125;
    int channels = 1;
    std::vector<module_sample> samples;
    std::vector<module_pattern> patterns;
    // Pattern numbers in playing order.
    std::vector<int> orders;
};

// The bytes of the ".it" file: header, orders, sample headers, packed
// patterns and sample data, little-endian. Throws std::invalid_argument for a
// module outside the limits above.
std::string write_impulse_module(const impulse_module& module);

}

#endif
