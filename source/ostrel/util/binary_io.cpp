/*
 * Strings are read as a four-byte length, then up to 4096 bytes at a time; a length of 0 just
 * leaves the string empty.
 */
#include "ostrel/util/binary_io.hpp"

#include <algorithm>

namespace ostrel {

void load(std::istream& in, std::string& v)
{
    std::uint32_t remaining = binary_io_detail::read_le<4>(in);
    v.clear();
    char chunk[4096];
    while (remaining > 0 && in) {
        std::streamsize wanted = std::min<std::uint32_t>(remaining, sizeof chunk);
        in.read(chunk, wanted);
        std::streamsize got = in.gcount();
        v.append(chunk, static_cast<std::size_t>(got));
        remaining -= static_cast<std::uint32_t>(got);
        // A length of 10000 on a 5000-byte stream reads 4096 bytes, then 904, then stops here with
        // 5000 bytes.
        if (got < wanted)
            break;
    }
}

}
