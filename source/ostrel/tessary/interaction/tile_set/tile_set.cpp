/*
 * Loads a tile-set file into equal-sized images and a tile table, then draws those images. Both
 * constructors hand the bytes to read, which runs load and, on data_error, logs the damage and
 * empties the set, so a bad file gives an empty set rather than an exception. load checks each
 * count with require_bytes before it resizes anything, converts version-0 pixels, builds each Tile
 * from the stream and clears frames that name absent images. Every draw ends in
 * draw_subpixel_image_section, which turns the style into draw parameters and builds the glow
 * image at its first use.
 */
#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"

#include <sstream>
#include <stdexcept>
#include <utility>

#include <boost/exception/get_error_info.hpp>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/display/generate_aura.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_stream.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_style.hpp"
#include "ostrel/tessary/scripting/stream_primitives.hpp"
#include "ostrel/tessary/util/position_units.hpp"
#include "ostrel/util/assert.hpp"
#include "ostrel/util/exception.hpp"

namespace ostrel::tessary {

namespace {

// Far beyond any tile or sprite, and small enough that a width times a height
// and the glow image's size stay well inside an int.
constexpr int max_tile_side = 4096;

// Ring 0 touches the shape: opaque white, then each ring 16 steps more
// transparent, through yellow and orange to dark red.
const std::vector<unsigned int> glow_palette = {
    0x00FFFFFF, 0x10F0E0D0, 0x20E0C0A0, 0x30D0A070, 0x40C08040, 0x50B06010, 0x60A04000, 0x70902000,
    0x80800000, 0x90700000, 0xA0600000, 0xB0500000, 0xC0400000, 0xD0300000, 0xE0200000, 0xF0100000,
};

std::string file_name_of(const std::string& name)
{
    return "tilesets/" + name + ".tessary_tileset";
}

unsigned int stored_pixel(unsigned int word, int version)
{
    // Later versions store the engine word as it is, with the top byte holding transparency (255
    // minus opacity). In version 0, for example, 0x11223380 (opacity 0x80) becomes 0x7F112233.
    if (version > 0)
        return word;
    // Version 0 holds 0xRRGGBBAA with AA the opacity.
    return ((255 - (word & 0xFF)) << 24) | (word >> 8);
}

}

TileSet::TileSet(const std::string& name) : name(name)
{
    std::string bytes;
    try {
        // Only file_not_found is caught; returning then leaves every field at its default, so the
        // set is empty.
        data_files.read(file_name_of(name), bytes);
    } catch (const ostrel::file_not_found&) {
        log_error("Unable to find file '%s'.", file_name_of(name));
        return;
    }
    read(bytes);
}

TileSet::TileSet(const std::string& name, const std::string& file) : name(name)
{
    read(file);
}

void TileSet::read(const std::string& file)
{
    std::istringstream in(file);
    try {
        load(in);
    } catch (const ostrel::data_error& e) {
        const std::string* description = boost::get_error_info<error_description_info>(e);
        log_error("Damaged tile-set file '%s': %s; the set stays empty.", file_name_of(name),
                  description ? *description : std::string(e.what()));
        // A data_error can come after images or tiles were partly filled, so every field is reset
        // to leave the set wholly empty.
        tiles.clear();
        images.clear();
        tile_width = 0;
        tile_height = 0;
    }
}

void TileSet::load(std::istream& in)
{
    int version = 0;
    int image_count = 0;
    // The header is four 32-bit words: version, tile width, tile height and image count.
    require_bytes(in, 16, "header");
    ostrel::load(in, version);
    ostrel::load(in, tile_width);
    ostrel::load(in, tile_height);
    ostrel::load(in, image_count);
    if (tile_width < 0 || tile_height < 0 || tile_width > max_tile_side || tile_height > max_tile_side)
        throw_damaged("tile size " + std::to_string(tile_width) + "x" + std::to_string(tile_height)
                      + " out of range");
    // Computed in long long at 4 bytes per pixel. For example, 32x32 tiles need 4096 bytes each,
    // so 10 images need 40960 bytes before images.resize runs. Images with a zero side cannot be
    // measured by the bytes, so any image count with them is rejected.
    const long long image_bytes = 4LL * tile_width * tile_height;
    if (image_count < 0 || (image_count > 0 && image_bytes == 0))
        throw_damaged("image count " + std::to_string(image_count) + " for its tile size");
    require_bytes(in, image_bytes * image_count, "images");

    images.resize(image_count);
    // One word buffer serves every image. It is empty when there are no images, so an imageless
    // set allocates none.
    std::vector<unsigned int> words(image_count > 0 ? static_cast<std::size_t>(tile_width) * tile_height : 0);
    for (image_data& image : images) {
        for (unsigned int& word : words)
            ostrel::load(in, word);
        pixory::bitmap picture(tile_width, tile_height);
        for (int y = 0; y < tile_height; ++y) {
            unsigned int* row = picture[y];
            for (int x = 0; x < tile_width; ++x)
                row[x] = stored_pixel(words[x + y * tile_width], version);
        }
        // Only the picture is set; bitmaps[1] stays empty until generate_radiance.
        image.bitmaps[0] = bitmap(picture);
    }

    // The smallest record: a frame count, and in version 1 a slot number
    // before it and the reserved byte after it.
    const int min_record = version > 0 ? 7 : 4;
    int tile_count = 0;
    require_bytes(in, 4, "tile count");
    ostrel::load(in, tile_count);
    if (tile_count < 0)
        throw_damaged("negative tile count");
    // min_record is a lower bound per record, so counts that the remaining bytes cannot hold fail
    // before tiles.resize. Version 1 checks again at each record.
    require_bytes(in, static_cast<long long>(min_record) * tile_count, "tile records");
    tiles.resize(tile_count);
    for (int i = 0; i < tile_count; ++i) {
        // Version 0 stores tiles in order. Version 1 gives each record a 16-bit slot, so the table
        // may have empty gaps and holds at most 65536 entries.
        int slot = i;
        if (version > 0) {
            require_bytes(in, min_record, "tile records");
            unsigned short number = 0;
            ostrel::load(in, number);
            slot = number;
        }
        // A slot beyond the table grows it; a later record for a slot
        // replaces the earlier one.
        if (static_cast<std::size_t>(slot) >= tiles.size())
            tiles.resize(slot + 1);
        // The Tile constructor reads the rest of its record from the stream.
        boost::shared_ptr<Tile> tile(new Tile(this, in, version));
        clear_missing_images(*tile, slot);
        tiles[slot] = tile;
    }
}

void TileSet::clear_missing_images(Tile& tile, int slot) const
{
    bool reported = false;
    for (unsigned short& entry : tile.frames) {
        // Image numbers are 1-based, with 0 for no image, so a number equal to images.size() is
        // valid. With 3 images, an entry naming image 4 is cleared to 0 along with its other bits.
        const unsigned int image = entry & frame_image_mask;
        if (image <= images.size())
            continue;
        // Only the first bad frame of each tile is logged.
        if (!reported)
            log_error("Tile %d of tileset %s names image %d of %d; such frames show nothing.", slot, name,
                      image, images.size());
        reported = true;
        entry = 0;
    }
}

boost::shared_ptr<Tile> TileSet::get_tile(int n) const
{
    // Asked for again at every frame by maps and unresolved references, so
    // each message is logged once per tile number.
    if (static_cast<unsigned int>(n) >= tiles.size()) {
        // A negative n wraps to a large unsigned value in the test above, so it lands here too.
        // insert returns false for a number already reported.
        if (reported_tiles.insert(n).second)
            log_error("Attempted to access out-of-bounds tile: %s:%d", name, n);
        // Drawn as nothing, as the message says: a damaged or missing set
        // must not end the frame.
        return boost::shared_ptr<Tile>();
    }
    const boost::shared_ptr<Tile>& tile = tiles[n];
    // An empty slot is returned as it is after its own once-only message. Both messages share
    // reported_tiles, because the table does not change after load.
    if (!tile && reported_tiles.insert(n).second)
        log_error("Attempted to access missing tile: %s:%d", name, n);
    return tile;
}

int TileSet::get_image_alpha_at(int n, int x, int y) const
{
    // n is 1-based and image 0 draws nothing, hence images[n - 1] and an alpha of 0 for n of 0 or
    // below.
    if (x < 0 || x >= tile_width || y < 0 || y >= tile_height || n <= 0)
        return 0;
    OSTREL_ASSERT(unsigned(n) <= this->images.size());
    const pixory::bitmap& picture = images[n - 1].bitmaps[0].image;
    OSTREL_ASSERT(picture.get_width() > unsigned(x) && picture.get_height() > unsigned(y));
    // The top byte holds transparency, so a top byte of 0x7F gives opacity 128.
    return 255 - static_cast<int>(picture[y][x] >> 24);
}

void TileSet::generate_radiance(int n) const
{
    OSTREL_ASSERT(n >= 0 && unsigned(n) < this->images.size());
    bitmap& glow = images[n].bitmaps[1];
    // Built once per image and kept in the mutable images, so later glow draws reuse it.
    if (!glow.image)
        glow = generate_aura(images[n].bitmaps[0], glow_palette);
}


void TileSet::draw_subpixel_image_section(int x, int y, int n, int style, int src_x, int src_y, int src_w,
                                          int src_h, unsigned char alpha) const
{
    if (n < 1)
        return;
    // Image numbers from files were checked at load; others come from code.
    OSTREL_ASSERT(unsigned(n) <= this->images.size());
    // The only place image draws read the global style from any active tile_style_modifier.
    const tile_draw_parameters p =
        tile_draw_parameters_for(static_cast<unsigned int>(style) | tile_style_modifier::get_current(), alpha);
    if (p.glow)
        generate_radiance(n - 1);
    // In glow mode, the same position and section address the larger glow image.
    images[n - 1].bitmaps[p.glow ? 1 : 0].draw_subpixel_section(x, y, src_x, src_y, src_w, src_h, p.flags,
                                                                 p.alpha, p.mul, p.grey, p.add);
}

void TileSet::draw_image_section(int x, int y, int n, int style, int src_x, int src_y, int src_w, int src_h,
                                 unsigned char alpha) const
{
    // Every pixel value is scaled to 1/256 pixel for the subpixel form.
    draw_subpixel_image_section(pixel_to_subpixel(x), pixel_to_subpixel(y), n, style, pixel_to_subpixel(src_x),
                                pixel_to_subpixel(src_y), pixel_to_subpixel(src_w), pixel_to_subpixel(src_h), alpha);
}

void TileSet::draw_subpixel_image(int x, int y, int n, int style, unsigned char alpha) const
{
    int w = pixel_to_subpixel(tile_width);
    int h = pixel_to_subpixel(tile_height);
    // The section is measured in the image as drawn, so a quarter turn swaps its sides: 32x16
    // tiles give a section 16 wide and 32 high.
    if (style & tile_quarter_turn)
        std::swap(w, h);
    draw_subpixel_image_section(x, y, n, style, 0, 0, w, h, alpha);
}

void TileSet::draw_image(int x, int y, int n, int style, unsigned char alpha) const
{
    draw_subpixel_image(pixel_to_subpixel(x), pixel_to_subpixel(y), n, style, alpha);
}

}
