#ifndef TOOLS_SOUND_WRITE_OGG_VORBIS_HPP
#define TOOLS_SOUND_WRITE_OGG_VORBIS_HPP

#include <string>
#include <vector>

namespace ostrel::tools {

// An Ogg Vorbis file of mono samples (-1 to 1) at `rate` samples per second.
// Throws std::invalid_argument for a rate outside 8000 to 48000, and
// std::runtime_error when the encoder refuses its settings.
std::string encode_ogg_vorbis(const std::vector<float>& samples, int rate);

}

#endif
