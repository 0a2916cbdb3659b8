// Reads arbitrary bytes as a tile-set file: a damaged file gives an empty
// set, and a set that loads has images of its tile size, no more image bytes
// than the file holds, and tiles whose entries name only its own images.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"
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
    using ostrel::tessary::TileSet;
    const TileSet set("fuzz", std::string(reinterpret_cast<const char*>(data), size));
    const std::size_t pixels = std::size_t(set.tile_width) * std::size_t(set.tile_height);
    check(set.images.size() * pixels * 4 <= size);
    for (const TileSet::image_data& image : set.images)
        check(image.bitmaps[0].image.get_width() == unsigned(set.tile_width)
              && image.bitmaps[0].image.get_height() == unsigned(set.tile_height));
    // Straight through the table: asking for every empty slot would log each.
    for (const boost::shared_ptr<ostrel::tessary::Tile>& tile : set.tiles) {
        if (!tile)
            continue;
        check(tile->owner == &set);
        for (const unsigned short entry : tile->frames)
            check((entry & ostrel::tessary::frame_image_mask) <= set.images.size());
        for (int frame = -1; frame < 3; ++frame)
            check(tile->get_alpha_at(set.tile_width - 1, 0, frame) <= 255);
    }
    check(!set.get_tile(int(set.tiles.size())));
    // The glow of small images only: it scans the enlarged image 16 times.
    if (!set.images.empty() && pixels <= 64 * 64) {
        set.generate_radiance(0);
        check(set.images[0].bitmaps[1].image.get_width() == unsigned(set.tile_width) + 32);
    }
    return 0;
}
