// Reads arbitrary bytes as the configuration file: what is read is written
// back in a form that reads and writes the same again. Then the program's
// own settings take the file's values, and every reader of them (display,
// controller, keyboard and joystick bindings, audio switches, chapter) runs
// over them.

#include <stdlib.h>

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>

#include "ostrel/tessary/base/config_file.hpp"
#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/display/display_settings.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/input_bindings.hpp"
#include "ostrel/tessary/main/max_chapter.hpp"
#include "ostrel/tessary/sound/sound_system.hpp"
#include "pixory/display_settings.hpp"

using namespace ostrel::tessary;

namespace {

std::string fuzz_file;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

std::string file_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct program_section {
    const char* name;
    std::vector<std::string> keys;
};

std::vector<program_section> program_sections()
{
    std::vector<program_section> sections = {
        {"display", {"driver", "open_gl", "scale", "target", "show_fps"}},
        {"audio", {"effects", "music"}},
        {"general", {"max_chapter", "controller"}},
        {"keyboard", {}},
        {"joystick", {}},
    };
    for (int n = 0; n < Input::primary_inputs; ++n)
        sections[3].keys.push_back(input_names[n]);
    for (int j = 0; j < button_inputs; ++j)
        sections[4].keys.push_back(input_names[Input::fire + j]);
    return sections;
}

// The file read and written again, with the program's sections asked for.
std::string read_and_write(config_file& config)
{
    for (const program_section& section : program_sections())
        config.get_section(section.name);
    config.write();
    return file_text(fuzz_file);
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Memory-backed when it can be: every setting rewrites the file and
    // syncs it to the disk.
    char folder[] = "/dev/shm/lantrix_fuzzer_XXXXXX";
    char fallback[] = "/tmp/lantrix_fuzzer_XXXXXX";
    const char* user_dir = mkdtemp(folder);
    if (!user_dir)
        user_dir = mkdtemp(fallback);
    if (!user_dir)
        std::abort();
    set_user_dir(user_dir);
    // The folder lives in memory: it goes with the run.
    std::atexit([] { boost::filesystem::remove_all(get_user_dir()); });
    fuzz_file = get_user_file("fuzz_config");
    // Key names come from SDL's keyboard tables, which its video sets up.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::ofstream(fuzz_file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    config_file first(fuzz_file);
    const std::string written = read_and_write(first);
    config_file second(fuzz_file);
    check(read_and_write(second) == written);

    // Each setting rewrites the program's file: only those that change.
    for (const program_section& section : program_sections()) {
        ConfigSection& program = get_config_section(section.name);
        for (const std::string& key : section.keys) {
            const std::string value = first.get_section(section.name).get(key);
            if (program.get(key) != value)
                program.set(key, value);
        }
    }
    pixory::display_settings display(640, 480);
    load_display_settings(display);
    check(display.scale >= 1 && display.scale <= 4);
    Input::open();
    Input::close();
    read_audio_config();
    const int chapter = get_max_chapter();
    check(chapter >= 0 && chapter <= 8);
    return 0;
}
