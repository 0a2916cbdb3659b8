#include "ostrel/util/lzma.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <boost/format.hpp>
#include <lzma.h>

#include "ostrel/util/assert.hpp"
#include "ostrel/util/exception.hpp"

namespace ostrel {

namespace {

const std::size_t header_size = 13;
const std::size_t properties_size = 5;

// At best an LZMA coder spends about 0.3 bits on a 273-byte repeat, a ratio
// of a little over 7000; nothing decodes to more than this many bytes per
// stored byte.
const std::uint64_t max_expansion = 8192;

// The first output buffer: what data of ordinary compression ratios decodes
// to, so that it is seldom grown.
const std::uint64_t first_output_size = 64 * 1024;
const std::uint64_t typical_expansion = 16;

// The largest dictionary a decoder keeps from one stream to the next.
const std::uint32_t kept_dictionary_size = 1 << 20;

// The result codes of the classic LZMA library interface, which callers and
// logs know; liblzma's own codes are mapped onto them.
enum lzmalib_code {
    error_data = 1,
    error_mem = 2,
    error_unsupported = 4,
    error_param = 5,
    error_input_eof = 6
};

[[noreturn]] void fail(const std::string& message)
{
    BOOST_THROW_EXCEPTION(data_error() << error_description_info(message));
}

[[noreturn]] void fail(lzma_ret result)
{
    int code = error_data;
    switch (result) {
    case LZMA_MEM_ERROR:
    case LZMA_MEMLIMIT_ERROR: code = error_mem; break;
    case LZMA_OPTIONS_ERROR: code = error_unsupported; break;
    case LZMA_PROG_ERROR: code = error_param; break;
    // Only decoding stalls: the encoder's output grows as needed.
    case LZMA_BUF_ERROR: code = error_input_eof; break;
    default: break;
    }
    fail((boost::format("LZMA error: %d") % code).str());
}

[[noreturn]] void fail_incorrect_size()
{
    fail("LZMA error: compressed stream contains incorrect size data.");
}

std::uint32_t read_u32(const char* bytes)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return v;
}

void write_u32(std::string& bytes, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

const std::uint8_t* as_bytes(const char* s) { return reinterpret_cast<const std::uint8_t*>(s); }
const std::uint8_t* as_bytes(const std::string& s) { return as_bytes(s.data()); }
std::uint8_t* as_bytes(std::string& s) { return reinterpret_cast<std::uint8_t*>(&s[0]); }

struct free_deleter {
    void operator()(void* p) const { std::free(p); }
};

class coder {
public:
    coder() = default;
    coder(const coder&) = delete;
    coder& operator=(const coder&) = delete;
    ~coder() { lzma_end(&stream); }
    lzma_stream stream = LZMA_STREAM_INIT;
};

}

void lzma_decompress(std::string const& in, std::string& out)
{
    lzma_decompress(in.data(), in.size(), out, out.size());
}

struct lzma_decoder::state {
    coder c;
};

lzma_decoder::lzma_decoder() : kept(std::make_unique<state>())
{
}

lzma_decoder::~lzma_decoder() = default;

std::uint64_t lzma_claimed_size(char const* in, std::size_t in_size)
{
    return in_size < header_size ? 0 : read_u32(in + 5);
}

void lzma_decompress(char const* in, std::size_t in_size, std::string& out, std::uint64_t expected_size)
{
    lzma_decoder().decompress(in, in_size, out, expected_size);
}

void lzma_decoder::decompress(char const* in, std::size_t in_size, std::string& out, std::uint64_t expected_size)
{
    if (in_size < header_size)
        fail("LZMA error: compressed stream too short to contain header.");
    const std::uint32_t size = read_u32(in + 5);
    // Every size check comes before the output is allocated.
    if (expected_size != 0 && expected_size != size)
        fail_incorrect_size();
    if (read_u32(in + 9) != 0)
        fail_incorrect_size();
    if (size > in_size * max_expansion)
        fail_incorrect_size();

    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_ret result = lzma_properties_decode(&filters[0], nullptr, as_bytes(in), properties_size);
    if (result != LZMA_OK)
        fail(result);
    std::unique_ptr<lzma_options_lzma, free_deleter> options(static_cast<lzma_options_lzma*>(filters[0].options));
    // The dictionary never needs to be larger than the whole output. The
    // decoder reserves all of it up front but touches only what it decodes.
    options->dict_size = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(options->dict_size, std::max<std::uint64_t>(size, LZMA_DICT_SIZE_MIN)));
    // The known size ends the stream; there is no end marker.
    filters[0].id = LZMA_FILTER_LZMA1EXT;
    options->ext_flags = 0;
    options->ext_size_low = size;
    options->ext_size_high = 0;

    // A coder with a large dictionary is not kept, so that one large entry
    // does not hold its memory for as long as the decoder lives.
    coder unkept;
    lzma_stream& stream = options->dict_size <= kept_dictionary_size ? kept->c.stream : unkept.stream;
    result = lzma_raw_decoder(&stream, filters);
    if (result != LZMA_OK)
        fail(result);
    stream.next_in = as_bytes(in) + header_size;
    stream.avail_in = in_size - header_size;
    // The output grows with what the stream really produces, so a header
    // that claims gigabytes over damaged data fails before they are taken.
    out.resize(std::min<std::uint64_t>(size, first_output_size + in_size * typical_expansion));
    stream.next_out = as_bytes(out);
    stream.avail_out = out.size();
    while ((result = lzma_code(&stream, LZMA_FINISH)) == LZMA_OK) {
        if (stream.avail_out == 0) {
            const std::size_t used = out.size();
            out.resize(std::min<std::uint64_t>(size, std::uint64_t(used) * 2));
            stream.next_out = as_bytes(out) + used;
            stream.avail_out = out.size() - used;
        }
    }
    if (result != LZMA_STREAM_END)
        fail(result);
    if (stream.avail_in != 0)
        fail("LZMA error: incomplete stream consumed.");
    // The stream ends only at its known size, so a short output cannot end
    // successfully.
    OSTREL_ASSERT(stream.total_out == size && out.size() == size);
}

std::string lzma_decompress(std::string const& in)
{
    std::string out;
    lzma_decompress(in, out);
    return out;
}

void lzma_compress(std::string const& in, std::string& out)
{
    if (in.size() > UINT32_MAX)
        fail(LZMA_PROG_ERROR);
    std::uint32_t n = static_cast<std::uint32_t>(in.size());

    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, 5))
        fail(LZMA_OPTIONS_ERROR);
    // A dictionary larger than the input holds nothing more and only costs
    // memory, in the encoder and in every decoder after it.
    std::uint32_t dict_size = LZMA_DICT_SIZE_MIN;
    while (dict_size < n && dict_size < (1u << 24))
        dict_size <<= 1;
    options.dict_size = dict_size;
    options.lc = 3;
    options.lp = 0;
    options.pb = 2;
    options.nice_len = 32;
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

    out.assign(header_size + n + n / 32 + 64, '\0');
    lzma_ret result = lzma_properties_encode(&filters[0], as_bytes(out));
    if (result != LZMA_OK)
        fail(result);
    write_u32(out, 5, n);

    // No end marker: the size in the header ends the stream.
    filters[0].id = LZMA_FILTER_LZMA1EXT;
    options.ext_flags = 0;
    options.ext_size_low = n;
    options.ext_size_high = 0;
    coder c;
    result = lzma_raw_encoder(&c.stream, filters);
    if (result != LZMA_OK)
        fail(result);
    c.stream.next_in = as_bytes(in);
    c.stream.avail_in = in.size();
    c.stream.next_out = as_bytes(out) + header_size;
    c.stream.avail_out = out.size() - header_size;
    // Incompressible data grows a little; the output grows with it.
    while ((result = lzma_code(&c.stream, LZMA_FINISH)) == LZMA_OK) {
        if (c.stream.avail_out == 0) {
            std::size_t used = out.size();
            out.resize(used + used / 2);
            c.stream.next_out = as_bytes(out) + used;
            c.stream.avail_out = out.size() - used;
        }
    }
    if (result != LZMA_STREAM_END)
        fail(result);
    out.resize(header_size + c.stream.total_out);
}

std::string lzma_compress(std::string const& in)
{
    std::string out;
    lzma_compress(in, out);
    return out;
}

}
