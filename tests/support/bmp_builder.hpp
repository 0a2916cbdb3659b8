#ifndef LANTRIX_TESTS_SUPPORT_BMP_BUILDER_HPP
#define LANTRIX_TESTS_SUPPORT_BMP_BUILDER_HPP

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ostrel/util/binary_io.hpp"

namespace lantrix_test {

// Writes BMP files field by field, so that tests can make every kind the
// reader meets, well-formed or not. Rows are given as their pixel bytes in
// file order and padded to four bytes here.
struct bmp_builder {
    unsigned int header_size = 40;
    int width = 0;
    int height = 0;
    unsigned short bit_count = 24;
    unsigned int compression = 0;
    unsigned int colour_count = 0;
    // Written after the header when not empty.
    std::vector<unsigned int> masks;
    // Three bytes per entry after a 12-byte header, four otherwise.
    std::vector<unsigned int> palette;
    std::vector<std::string> rows;
    // Computed from what precedes the pixels when left 0.
    unsigned int pixel_offset = 0;

    std::string bytes() const
    {
        const bool core = header_size == 12;
        const unsigned int offset = pixel_offset != 0 ? pixel_offset
            : 14 + header_size + 4 * unsigned(masks.size())
                  + (core ? 3 : 4) * unsigned(palette.size());
        std::ostringstream out;
        out.write("BM", 2);
        ostrel::save(out, 0u); // file size, which readers ignore
        ostrel::save(out, 0u);
        ostrel::save(out, offset);
        ostrel::save(out, header_size);
        if (core) {
            ostrel::save(out, static_cast<unsigned short>(width));
            ostrel::save(out, static_cast<unsigned short>(height));
            ostrel::save(out, static_cast<unsigned short>(1));
            ostrel::save(out, bit_count);
        } else {
            ostrel::save(out, width);
            ostrel::save(out, height);
            ostrel::save(out, static_cast<unsigned short>(1));
            ostrel::save(out, bit_count);
            ostrel::save(out, compression);
            for (int i = 0; i < 3; ++i)
                ostrel::save(out, 0u); // image size and resolutions
            ostrel::save(out, colour_count);
            ostrel::save(out, 0u);
            for (unsigned int i = 40; i < header_size; ++i)
                out.put('\0');
        }
        for (unsigned int mask : masks)
            ostrel::save(out, mask);
        for (unsigned int entry : palette)
            for (int i = 0; i < (core ? 3 : 4); ++i)
                out.put(static_cast<char>((entry >> (8 * i)) & 0xFF));
        std::string data = out.str();
        data.resize(std::max<std::size_t>(data.size(), offset), '\0');
        for (std::string row : rows) {
            row.resize((row.size() + 3) / 4 * 4, '\0');
            data += row;
        }
        return data;
    }
};

}

#endif
