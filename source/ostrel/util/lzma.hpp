#ifndef OSTREL_UTIL_LZMA_HPP
#define OSTREL_UTIL_LZMA_HPP

// LZMA-Alone streams, held whole in memory: a 13-byte header (5 coder
// property bytes, the uncompressed size as a 64-bit little-endian number whose
// high half is always 0) and the LZMA-coded data without an end marker.
// Every failure throws ostrel::data_error with its message attached as
// error_description_info.

#include <cstddef>
#include <cstdint>
#include <string>

namespace ostrel {

// Decodes `in` into `out`. An empty `out` is sized from the header; a
// non-empty one gives the size the caller expects, which the header must
// agree with.
void lzma_decompress(std::string const& in, std::string& out);
std::string lzma_decompress(std::string const& in);
// The same for a stream of `in_size` bytes at `in`, such as an entry inside
// a mapped archive, without copying it first.
void lzma_decompress(char const* in, std::size_t in_size, std::string& out);

// Replaces `out` by the LZMA-Alone stream of `in`.
void lzma_compress(std::string const& in, std::string& out);
std::string lzma_compress(std::string const& in);

// Refuses, as "compressed stream contains incorrect size data", a decoded size
// that no LZMA stream of `stored_size` bytes can produce. Lets readers check a
// claimed size before they allocate for it.
void lzma_check_decoded_size(std::uint64_t stored_size, std::uint64_t size);

}

#endif
