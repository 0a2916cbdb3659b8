/*
 * Builds the bytes of a tile-set file and the pieces that feed it. cut_images slices a decoded
 * picture into images, parse_frame_list turns frame text into entries, and write_tile_set writes
 * the header, the images and the tile records. The version decides two things: how
 * tile_set_file_word stores each pixel, and whether a record carries its slot and reserved byte.
 */
#include "tile_set_write/tile_set_writer.hpp"

#include <cctype>
#include <sstream>
#include <stdexcept>

#include "ostrel/util/binary_io.hpp"

namespace ostrel::tools {

std::string write_tile_set(const tile_set_description& set)
{
    // Every image must have exactly this many pixels. The check runs while writing, so a bad image
    // throws and no bytes are returned.
    const std::size_t pixels = std::size_t(set.tile_width) * std::size_t(set.tile_height);
    std::ostringstream out;
    save(out, set.version);
    save(out, set.tile_width);
    save(out, set.tile_height);
    save(out, static_cast<int>(set.images.size()));
    for (const std::vector<unsigned int>& image : set.images) {
        if (image.size() != pixels)
            throw std::invalid_argument("image of " + std::to_string(image.size()) + " pixels in a set of "
                                        + std::to_string(pixels) + "-pixel tiles");
        for (const unsigned int pixel : image)
            save(out, tile_set_file_word(pixel, set.version));
    }
    save(out, static_cast<int>(set.tiles.size()));
    for (const tile_set_tile& tile : set.tiles) {
        // A version-0 record holds only the frame count and the frames.
        if (set.version > 0)
            save(out, tile.slot);
        save(out, static_cast<int>(tile.frames.size()));
        for (const unsigned short entry : tile.frames)
            save(out, entry);
        if (set.version > 0)
            save(out, tile.reserved);
    }
    return out.str();
}

unsigned int tile_set_file_word(unsigned int pixel, int version)
{
    if (version > 0)
        return pixel;
    // With 32-bit unsigned int, the shift drops TT and the low byte gets the opacity. For example,
    // opaque 0x00112233 becomes 0x112233FF, and fully transparent 0xFF000000 becomes 0.
    return (pixel << 8) | (255 - (pixel >> 24));
}

std::vector<std::vector<unsigned int>> cut_images(const multi_array<unsigned int, 2>& picture, int w,
                                                  int h, std::optional<unsigned int> key)
{
    if (w < 1 || h < 1)
        throw std::invalid_argument("tile size below 1 pixel");
    const auto size = picture.get_dimensions();
    // Picture indices start at the bounds' min corner, so every read adds this origin.
    const auto origin = picture.get_bounds().min_corner;
    std::vector<std::vector<unsigned int>> images;
    // The loops advance only while a whole image still fits. A 40 x 20 picture with 16 x 16 images
    // gives 2 images; the 8-pixel strip on the right and the 4-pixel strip at the bottom are
    // dropped.
    for (int top = 0; top + h <= size[1]; top += h)
        for (int left = 0; left + w <= size[0]; left += w) {
            std::vector<unsigned int>& image = images.emplace_back();
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Masking off the top byte makes each colour opaque. The key is compared with
                    // this masked value.
                    const unsigned int colour =
                        picture[vec(origin[0] + left + x, origin[1] + top + y)] & 0xFFFFFF;
                    image.push_back(key && colour == *key ? 0xFF000000 : colour);
                }
        }
    return images;
}

std::vector<unsigned short> parse_frame_list(const std::string& text)
{
    std::vector<unsigned short> frames;
    std::istringstream items(text);
    std::string item;
    // Empty text yields no items. An empty item, as in "1,,2", makes std::stoul throw, and that
    // throw becomes the error below.
    while (std::getline(items, item, ',')) {
        std::size_t end = 0;
        unsigned long image = 0;
        try {
            image = std::stoul(item, &end);
        } catch (const std::logic_error&) {
            throw std::invalid_argument("frame '" + item + "' does not start with an image number");
        }
        // std::stoul skips leading blanks and accepts a sign, so the first-character test is what
        // rejects " 3", "+3" and "-1". 8191 is the largest value that fits the 13 bits below the
        // mark bits.
        if (image > 0x1FFF || !std::isdigit(static_cast<unsigned char>(item[0])))
            throw std::invalid_argument("image number of frame '" + item + "' is not 0 to 8191");
        unsigned short entry = static_cast<unsigned short>(image);
        // Every character after the number must be a mark. A repeated mark just sets the same bit
        // again.
        for (; end < item.size(); ++end) {
            switch (item[end]) {
            case 'm': entry |= frame_mirror; break;
            case 'f': entry |= frame_flip; break;
            case 't': entry |= frame_quarter_turn; break;
            default: throw std::invalid_argument("frame '" + item + "' has an unknown mark");
            }
        }
        frames.push_back(entry);
    }
    return frames;
}

}
