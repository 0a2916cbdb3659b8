// Decodes arbitrary bytes as an LZMA-Alone stream, once sized by its own
// header and once with an expected size taken from the input.

#include <cstddef>
#include <cstdint>
#include <string>

#include "ostrel/util/exception.hpp"
#include "ostrel/util/lzma.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string in(reinterpret_cast<const char*>(data), size);
    try {
        ostrel::lzma_decompress(in);
    } catch (const ostrel::data_error&) {
    }
    if (size > 5) {
        std::string out(data[5] | (data[6 % size] & 0x0F) << 8, '\0');
        try {
            ostrel::lzma_decompress(in, out);
        } catch (const ostrel::data_error&) {
        }
    }
    return 0;
}
