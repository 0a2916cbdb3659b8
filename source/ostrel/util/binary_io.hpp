#ifndef OSTREL_UTIL_BINARY_IO_HPP
#define OSTREL_UTIL_BINARY_IO_HPP

// The little-endian, fixed-width encoding of the program's own binary files:
// one byte for characters and bool, two for short, four for int and long
// (always 32-bit, whatever the host's long is), strings as a four-byte length
// and the bytes. Nothing here tests the stream: callers look at its state.

#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>

namespace ostrel {

namespace binary_io_detail {

template <int Bytes>
void write_le(std::ostream& out, std::uint32_t v)
{
    for (int i = 0; i < Bytes; ++i)
        out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A short read leaves the missing bytes zero, never uninitialised.
template <int Bytes>
std::uint32_t read_le(std::istream& in)
{
    unsigned char bytes[Bytes] = {};
    in.read(reinterpret_cast<char*>(bytes), Bytes);
    std::uint32_t v = 0;
    for (int i = 0; i < Bytes; ++i)
        v |= std::uint32_t(bytes[i]) << (8 * i);
    return v;
}

inline unsigned char read_byte(std::istream& in)
{
    std::istream::int_type c = in.get();
    return c == std::istream::traits_type::eof() ? 0 : static_cast<unsigned char>(c);
}

}

inline void save(std::ostream& out, const unsigned char& v) { out.put(static_cast<char>(v)); }
inline void save(std::ostream& out, const char& v) { out.put(v); }
inline void save(std::ostream& out, const signed char& v) { out.put(static_cast<char>(v)); }
inline void save(std::ostream& out, const bool& v) { out.put(v ? 1 : 0); }
inline void save(std::ostream& out, const short& v) { binary_io_detail::write_le<2>(out, static_cast<std::uint16_t>(v)); }
inline void save(std::ostream& out, const unsigned short& v) { binary_io_detail::write_le<2>(out, v); }
inline void save(std::ostream& out, const int& v) { binary_io_detail::write_le<4>(out, static_cast<std::uint32_t>(v)); }
inline void save(std::ostream& out, const unsigned int& v) { binary_io_detail::write_le<4>(out, v); }
inline void save(std::ostream& out, const long& v) { binary_io_detail::write_le<4>(out, static_cast<std::uint32_t>(v)); }
inline void save(std::ostream& out, const unsigned long& v) { binary_io_detail::write_le<4>(out, static_cast<std::uint32_t>(v)); }

inline void save(std::ostream& out, const std::string& v)
{
    binary_io_detail::write_le<4>(out, static_cast<std::uint32_t>(v.size()));
    out.write(v.data(), static_cast<std::streamsize>(v.size()));
}

inline void load(std::istream& in, unsigned char& v) { v = binary_io_detail::read_byte(in); }
inline void load(std::istream& in, char& v) { v = static_cast<char>(binary_io_detail::read_byte(in)); }
inline void load(std::istream& in, signed char& v) { v = static_cast<signed char>(binary_io_detail::read_byte(in)); }
inline void load(std::istream& in, bool& v) { v = binary_io_detail::read_byte(in) != 0; }
inline void load(std::istream& in, short& v) { v = static_cast<short>(binary_io_detail::read_le<2>(in)); }
inline void load(std::istream& in, unsigned short& v) { v = static_cast<unsigned short>(binary_io_detail::read_le<2>(in)); }
inline void load(std::istream& in, int& v) { v = static_cast<std::int32_t>(binary_io_detail::read_le<4>(in)); }
inline void load(std::istream& in, unsigned int& v) { v = binary_io_detail::read_le<4>(in); }
inline void load(std::istream& in, long& v) { v = static_cast<std::int32_t>(binary_io_detail::read_le<4>(in)); }
inline void load(std::istream& in, unsigned long& v) { v = binary_io_detail::read_le<4>(in); }

inline void load(std::istream& in, float& v)
{
    std::uint32_t bits = binary_io_detail::read_le<4>(in);
    static_assert(sizeof bits == sizeof v, "float must be 32 bits");
    std::memcpy(&v, &bits, sizeof v);
}

// Reads in bounded chunks and stops where the stream ends, so a length field
// that claims more than the stream holds neither loops nor over-allocates.
void load(std::istream& in, std::string& v);

}

#endif
