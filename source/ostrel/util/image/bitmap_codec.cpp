/*
 * Reads and writes the library's own bitmap format through binary load and save calls on a string
 * stream. Decoding checks the magic, version and extents, then confirms that the remaining data
 * covers every pixel before allocating. It loads the pixels in the array's storage order and
 * rejects trailing bytes.
 */
#include "ostrel/util/image/bitmap_codec.hpp"

#include <cstdint>
#include <sstream>

#include "ostrel/util/bin_istream.hpp"
#include "ostrel/util/binary_io.hpp"

namespace ostrel {

namespace {

const char magic[] = "Morvanel bitmap";
const std::size_t magic_length = sizeof magic - 1;
const int max_extent = 65535;

}

multi_array<unsigned int, 2> decode_bitmap(const std::string& data)
{
    std::istringstream stream(data);
    bin_istream in(stream);

    // A short file leaves the unread bytes zero, so the comparison with the magic fails.
    char read_magic[magic_length] = {};
    stream.read(read_magic, magic_length);
    if (std::string(read_magic, magic_length) != magic || stream.get() != 0)
        in.fail("Not a morvanel bitmap.");

    unsigned int version = 0;
    load(stream, version);
    if (version != 0)
        in.fail("Unsupported bitmap version.");

    int width = 0;
    int height = 0;
    load(stream, width);
    load(stream, height);
    if (!stream)
        in.fail("Truncated bitmap header.");
    if (width < 0 || width > max_extent || height < 0 || height > max_extent)
        in.fail("Unreasonably large bitmap.");

    // The header alone can claim four gigabytes of pixels: make sure the data
    // holds them before allocating.
    const std::uint64_t pixel_bytes = std::uint64_t(width) * std::uint64_t(height) * 4;
    // The stream is known to be good here, so tellg is a real offset; a 2 by 3 image needs 24 more
    // bytes.
    if (data.size() - static_cast<std::size_t>(stream.tellg()) < pixel_bytes)
        in.fail("Truncated bitmap pixel data.");

    multi_array<unsigned int, 2> image(box_from_dimensions(vec(width, height)));
    for (unsigned int& pixel : image.data)
        load(stream, pixel);

    // Every pixel has been read, so only the end of the data may follow.
    if (stream.get() != std::istringstream::traits_type::eof())
        in.fail("Extra data past end of bitmap.");
    return image;
}

std::string encode_bitmap(const multi_array<unsigned int, 2>& image)
{
    std::ostringstream out;
    out.write(magic, magic_length);
    out.put('\0');
    save(out, 0u);
    const vector<int, 2> dimensions = image.get_dimensions();
    save(out, dimensions[0]);
    save(out, dimensions[1]);
    for (unsigned int pixel : image.data)
        save(out, pixel);
    return out.str();
}

}
