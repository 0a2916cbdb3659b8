// sound_write: synthesises a sound effect or writes a song.
//
//   sound_write SOURCE OUTPUT
//
// An OUTPUT ending in ".it" receives the Impulse Tracker module of a song
// (SOURCE in the form that module_of_song reads, see song_source.hpp); any
// other OUTPUT the Ogg Vorbis file of an effect (SOURCE in the form that
// sound_effect_of reads, see sound_effect.hpp).

#include <iostream>

#include "sound_write/ogg_vorbis.hpp"
#include "sound_write/song_source.hpp"
#include "sound_write/sound_effect.hpp"
#include "tool_files/tool_files.hpp"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: sound_write SOURCE OUTPUT\n";
        return 2;
    }
    using namespace ostrel::tools;
    return run_tool("sound_write", [&] {
        const std::string source = read_whole_file(argv[1]), output = argv[2];
        const bool song = output.size() >= 3 && output.compare(output.size() - 3, 3, ".it") == 0;
        if (song) {
            write_whole_file(output, write_impulse_module(module_of_song(source)));
        } else {
            const sound_effect effect = sound_effect_of(source);
            write_whole_file(output, encode_ogg_vorbis(synthesize(effect), effect.rate));
        }
    });
}
