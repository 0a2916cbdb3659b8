#ifndef OSTREL_UTIL_LZMA_HPP
#define OSTREL_UTIL_LZMA_HPP

// LZMA-Alone streams, held whole in memory: a 13-byte header (5 coder
// property bytes, the uncompressed size as a 64-bit little-endian number whose
// high half is always 0) and the LZMA-coded data without an end marker.
// Every failure throws ostrel::data_error with its message attached as
// error_description_info.

#include <cstddef>
#include <cstdint>
#include <memory>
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

// The size that the header of the stream of `in_size` bytes at `in` claims
// for the decoded bytes; 0 for a stream too short to hold a header.
std::uint64_t lzma_claimed_size(char const* in, std::size_t in_size);

// Decodes stream after stream as lzma_decompress does, keeping the coder's
// memory from one to the next: setting a coder up costs more than decoding
// a small entry.
class lzma_decoder {
public:
    lzma_decoder();
    lzma_decoder(const lzma_decoder&) = delete;
    lzma_decoder& operator=(const lzma_decoder&) = delete;
    ~lzma_decoder();

    void decompress(char const* in, std::size_t in_size, std::string& out, std::uint64_t expected_size);

private:
    struct state;
    std::unique_ptr<state> kept;
};

// Replaces `out` by the LZMA-Alone stream of `in`.
void lzma_compress(std::string const& in, std::string& out);
std::string lzma_compress(std::string const& in);

}

#endif
