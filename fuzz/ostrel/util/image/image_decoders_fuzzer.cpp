// Any input to the image decoders either decodes to an image that holds its
// pixels or is rejected with ostrel::parse_error. Built with libFuzzer in the
// clang configuration, and with g++ under tests/fuzz, whose driver feeds it
// deterministic mutations of seed images.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ostrel/util/exception.hpp"
#include "ostrel/util/image/bitmap_codec.hpp"
#include "ostrel/util/image/bmp_codec.hpp"

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool holds_its_pixels(const ostrel::multi_array<unsigned int, 2>& image)
{
    const ostrel::vector<int, 2> d = image.get_dimensions();
    return d[0] >= 0 && d[1] >= 0 && image.data.size() == std::size_t(d[0]) * std::size_t(d[1]);
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        const ostrel::multi_array<unsigned int, 2> image = ostrel::decode_bitmap(bytes);
        check(holds_its_pixels(image));
        // The format has one encoding of each image.
        check(ostrel::encode_bitmap(image) == bytes);
    } catch (const ostrel::parse_error&) {
    }
    try {
        const ostrel::multi_array<unsigned int, 2> image = ostrel::decode_bmp(bytes);
        check(holds_its_pixels(image));
        // Small images go round the writer unchanged: the reader leaves the
        // top byte of every word zero. The writer loops over the rows, and a
        // picture without columns may have billions of them.
        const ostrel::vector<int, 2> d = image.get_dimensions();
        if (image.data.size() <= 4096 && d[0] <= 4096 && d[1] <= 4096)
            check(ostrel::decode_bmp(ostrel::encode_bmp(image)).data == image.data);
    } catch (const ostrel::parse_error&) {
    }
    return 0;
}
