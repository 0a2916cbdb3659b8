/*
 * Decodes BMP files by reading the file and DIB headers into bmp_header, skipping any three colour
 * masks and reading the palette. It then checks the claimed dimensions against the bytes present
 * before allocating, and converts each padded row to words. Groups of reads are followed by a
 * stream check that turns a short file into a failure. Encoding writes a fixed 54-byte header and
 * 24-bit rows from the bottom up.
 */
#include "ostrel/util/image/bmp_codec.hpp"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "ostrel/util/bin_istream.hpp"
#include "ostrel/util/binary_io.hpp"

namespace ostrel {

namespace {

// These are the sizes of the BMP file header and of the two DIB header layouts that select how the
// rest is parsed.
const unsigned int file_header_size = 14;
const unsigned int core_header_size = 12;
const unsigned int info_header_size = 40;
const unsigned int max_palette_size = 256;

// Holds only the fields the decoder uses; core headers leave compression and colour_count zero.
struct bmp_header {
    unsigned int pixel_offset = 0;
    unsigned int header_size = 0;
    int width = 0;
    int height = 0;
    unsigned short bit_count = 0;
    unsigned int compression = 0;
    unsigned int colour_count = 0;
};

// A load that ran out of data leaves the stream failed, so one check covers a whole group of
// reads.
void require_unfailed(const bin_istream& in)
{
    if (!in.stream())
        in.fail("Truncated BMP file.");
}

bmp_header read_header(const bin_istream& in)
{
    std::istream& stream = in.stream();
    char marker[2] = {};
    stream.read(marker, 2);
    if (marker[0] != 'B' || marker[1] != 'M')
        in.fail("Missing bmp file marker.");

    bmp_header header;
    unsigned int ignored32 = 0;
    unsigned short ignored16 = 0;
    load(stream, ignored32); // file size
    load(stream, ignored32); // reserved
    load(stream, header.pixel_offset);
    load(stream, header.header_size);
    // The core header stores width and height as unsigned 16-bit values, so they are never
    // negative and such images always decode bottom-up.
    if (header.header_size == core_header_size) {
        unsigned short width = 0;
        unsigned short height = 0;
        load(stream, width);
        load(stream, height);
        load(stream, ignored16); // planes
        load(stream, header.bit_count);
        header.width = width;
        header.height = height;
    } else {
        // Larger headers are read as far as their first 40 bytes.
        load(stream, header.width);
        load(stream, header.height);
        load(stream, ignored16); // planes
        load(stream, header.bit_count);
        load(stream, header.compression);
        load(stream, ignored32); // image size
        load(stream, ignored32); // horizontal resolution
        load(stream, ignored32); // vertical resolution
        load(stream, header.colour_count);
        load(stream, ignored32); // important colours
    }
    require_unfailed(in);
    // Compression 0 is plain pixels and 3 adds bit-field masks to them; these are the only two
    // layouts decoded.
    if (header.compression != 0 && header.compression != 3)
        in.fail("Compressed BMP files not supported.");
    // Height may be negative, meaning top-down rows; width may not.
    if (header.width < 0)
        in.fail("Negative BMP width.");
    // Bit count 0 belongs to embedded JPEG or PNG data; it would also make
    // any pixel count need no data at all.
    if (header.bit_count == 0)
        in.fail("Unsupported BMP bit count.");
    return header;
}

bool has_bit_masks(const bmp_header& header)
{
    // Masks are taken to sit between the header and the pixels when compression is 3 or when a gap
    // follows the header. For example, a 40-byte header with pixels at 66 rather than 54 leaves 12
    // bytes, read as three masks for 15, 16 or 32 bits.
    const bool masks_follow = header.compression == 3
        || std::uint64_t(header.pixel_offset) != std::uint64_t(header.header_size) + file_header_size;
    return masks_follow
        && (header.bit_count == 15 || header.bit_count == 16 || header.bit_count == 32);
}

// Entries are 0x??RRGGBB; four-byte entries keep their reserved byte on top.
std::vector<unsigned int> read_palette(const bin_istream& in, const bmp_header& header)
{
    // A zero count means the full palette for 8 bits or fewer: 256 entries for 8 bits, 16 for 4.
    // Wider pixels with a zero count read no palette.
    unsigned int count = header.colour_count;
    if (header.bit_count <= 8 && count == 0)
        count = 1u << header.bit_count;
    if (count > max_palette_size)
        in.fail("Too many colours in BMP palette.");

    // Core palettes store B, G, R; info palettes add a fourth byte, which stays zero for core
    // entries.
    const std::size_t entry_size = header.header_size == core_header_size ? 3 : 4;
    std::vector<unsigned int> palette;
    palette.reserve(count);
    for (unsigned int i = 0; i < count; ++i) {
        unsigned char entry[4] = {};
        in.stream().read(reinterpret_cast<char*>(entry), static_cast<std::streamsize>(entry_size));
        palette.push_back(unsigned(entry[3]) << 24 | unsigned(entry[2]) << 16
                          | unsigned(entry[1]) << 8 | entry[0]);
    }
    require_unfailed(in);
    return palette;
}

std::uint64_t row_stride(std::uint64_t width, unsigned int bit_count)
{
    // 15-bit pixels take two bytes like 16-bit ones.
    const std::uint64_t bits = bit_count == 15 ? 16 : bit_count;
    // Bits per row are rounded up to whole 32-bit words and given in bytes: width 5 at 24 bits is
    // 120 bits, and (120 + 31) / 32 = 4 words, which is 16 bytes.
    return (width * bits + 31) / 32 * 4;
}

unsigned int little_endian(const unsigned char* bytes, int count)
{
    unsigned int word = 0;
    for (int i = 0; i < count; ++i)
        word |= unsigned(bytes[i]) << (8 * i);
    return word;
}

unsigned int decode_pixel(const bin_istream& in, const unsigned char* row, int x,
                          unsigned int bit_count, const std::vector<unsigned int>& palette)
{
    switch (bit_count) {
    case 8: {
        const unsigned int index = row[x];
        if (index >= palette.size())
            in.fail("BMP palette index out of range.");
        return palette[index] & 0xFFFFFFu;
    }
    case 15:
    case 16:
        return little_endian(row + 2 * x, 2);
    case 24:
        return little_endian(row + 3 * x, 3);
    case 32:
        return little_endian(row + 4 * x, 4) & 0xFFFFFFu;
    // 1- and 4-bit pixels, among others, reach this case and decode as black.
    default:
        return 0;
    }
}

}

multi_array<unsigned int, 2> decode_bmp(const std::string& data)
{
    std::istringstream stream(data);
    bin_istream in(stream);

    const bmp_header header = read_header(in);
    if (has_bit_masks(header)) {
        unsigned int ignored = 0;
        for (int i = 0; i < 3; ++i)
            load(stream, ignored);
        require_unfailed(in);
    }
    const std::vector<unsigned int> palette = read_palette(in, header);

    // A positive height stores the bottom row first. Sizes are checked in
    // 64 bits against the data present before anything is allocated.
    const std::int64_t rows = std::llabs(std::int64_t(header.height));
    // Taking llabs in 64 bits keeps a height of INT_MIN from overflowing; its magnitude exceeds
    // INT_MAX, so it is refused.
    if (rows > INT_MAX || std::int64_t(header.width) * rows > INT_MAX)
        in.fail("BMP image too large.");
    // With the pixel count within 31 bits this product cannot overflow.
    const std::uint64_t stride = row_stride(std::uint64_t(header.width), header.bit_count);
    // The first test keeps the subtraction from wrapping when the pixel offset lies past the data.
    if (header.pixel_offset > data.size() || stride * std::uint64_t(rows) > data.size() - header.pixel_offset)
        in.fail("Truncated BMP file.");

    multi_array<unsigned int, 2> image(box_from_dimensions(vec(header.width, int(rows))));
    // Pixels start at the offset the header gives, not where the palette ended.
    stream.seekg(header.pixel_offset);
    // Without rows the stride was checked against nothing.
    std::vector<unsigned char> row(rows > 0 ? stride : 0);
    // Rows without pixels need no reading, however many the header claims.
    for (int r = 0; header.width > 0 && r < rows; ++r) {
        stream.read(reinterpret_cast<char*>(row.data()), static_cast<std::streamsize>(stride));
        // With height 3, the first row read (r = 0) lands at y = 2.
        const int y = header.height > 0 ? int(rows) - 1 - r : r;
        for (int x = 0; x < header.width; ++x)
            image[vec(x, y)] = decode_pixel(in, row.data(), x, header.bit_count, palette);
    }
    return image;
}

std::string encode_bmp(const multi_array<unsigned int, 2>& image)
{
    const vector<int, 2> dimensions = image.get_dimensions();
    const int width = dimensions[0];
    const int height = dimensions[1];
    const unsigned int stride = static_cast<unsigned int>(row_stride(unsigned(width), 24));
    const unsigned int pixel_bytes = stride * unsigned(height);
    const unsigned int pixel_offset = file_header_size + info_header_size;

    std::ostringstream out;
    out.write("BM", 2);
    save(out, pixel_offset + pixel_bytes);
    save(out, 0u);
    save(out, pixel_offset);
    save(out, info_header_size);
    save(out, width);
    save(out, height);
    save(out, static_cast<unsigned short>(1)); // planes
    save(out, static_cast<unsigned short>(24));
    save(out, 0u); // uncompressed
    save(out, pixel_bytes);
    save(out, 2835); // 72 dots per inch, in dots per metre
    save(out, 2835);
    save(out, 0u); // colour count
    save(out, 0u); // important colours

    const vector<int, 2> origin = image.get_bounds().min_corner;
    // Rows go out bottom first, matching the positive height written above; x and y are offsets
    // from the minimum corner of the bounds.
    for (int y = height - 1; y >= 0; --y) {
        unsigned int written = 0;
        for (int x = 0; x < width; ++x, written += 3) {
            const unsigned int pixel = image[origin + vec(x, y)];
            out.put(static_cast<char>(pixel & 0xFF));
            out.put(static_cast<char>((pixel >> 8) & 0xFF));
            out.put(static_cast<char>((pixel >> 16) & 0xFF));
        }
        // Pads each row to the stride with zeros: width 5 writes 15 bytes, then one pad byte.
        for (; written < stride; ++written)
            out.put('\0');
    }
    return out.str();
}

}
