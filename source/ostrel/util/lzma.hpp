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
// The same for a stream of `in_size` bytes at `in`, such as an entry of an
// archive in memory, with the size the caller expects (0: the header's).
// Every size is checked before the output is allocated, and the output then
// grows only as far as the stream really decodes.
void lzma_decompress(char const* in, std::size_t in_size, std::string& out, std::uint64_t expected_size);

// Replaces `out` by the LZMA-Alone stream of `in`.
void lzma_compress(std::string const& in, std::string& out);
std::string lzma_compress(std::string const& in);

}

#endif
