// Reads arbitrary bytes as a mini map: the first two bytes give the length
// of the rooms' text, which follows them, and the rest is the picture. Every
// room that is kept lies inside the picture.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ostrel/tessary/game/mini_map/mini_map.hpp"
#include "ostrel/util/exception.hpp"
#include "support/fuzzer_log_folder.hpp"

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t text_size = std::min<std::size_t>(data[0] | data[1] << 8, bytes.size());
    try {
        const ostrel::tessary::mini_map m =
            ostrel::tessary::read_mini_map("fuzz", bytes.substr(text_size), bytes.substr(0, text_size));
        for (const ostrel::tessary::mini_map::room& room : m.room_list) {
            const pixory::bitmap& image = room.normal_bitmap.image;
            check(image.get_width() == room.current_bitmap.image.get_width());
            check(image.get_width() == 0 ||
                  (room.room_x >= 0 && room.room_y >= 0 && room.room_x + int(image.get_width()) <= m.picture_width));
        }
    } catch (const ostrel::data_error&) {
        // A picture that does not decode.
    }
    return 0;
}
