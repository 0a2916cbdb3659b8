/*
 * Reads back the serializer's stream. The header is a project id, a four-byte version and an id
 * string; after it come LEB128 integers, length-prefixed strings and object records. Every read
 * goes through read_byte or read_bytes, which refuse to pass the end. Objects are numbered by
 * first appearance: code 0 is null, a code up to the table size refers back to a loaded object,
 * and the next code loads a new one, whose slot register_object must fill.
 */
#include "ostrel/tessary/scripting/deserializer.hpp"

#include <cstdint>
#include <cstring>
#include <typeinfo>

#include "ostrel/tessary/scripting/serializable_class.hpp"
#include "ostrel/tessary/scripting/stream_format.hpp"
#include "ostrel/tessary/scripting/value.hpp"

namespace ostrel::tessary {

namespace {

// Signed LEB128 into 32 bits: bits beyond the 32nd are dropped, a number of
// up to four bytes is sign-extended, and a five-byte one gives its 32 bits
// as they are.
std::uint32_t read_integer(deserializer& d)
{
    std::uint32_t result = 0;
    unsigned shift = 0;
    unsigned char b;
    do {
        b = d.read_byte();
        // Bytes from the sixth on are still consumed, so the position stays right, but they add no
        // bits.
        if (shift < 32)
            result |= std::uint32_t(b & 0x7F) << shift;
        shift += 7;
    } while (b & 0x80);
    // The single byte 0x7F gives shift 7 with bit 6 set, so the high bits fill in and the result
    // is -1; with five bytes the shift reaches 35 and nothing is extended.
    if ((b & 0x40) && shift <= 31)
        result |= ~std::uint32_t(0) << shift;
    return result;
}

}

deserializer::deserializer(const std::string& stream, const std::string& id) : stream(stream)
{
    unsigned char project_id[project_id_length];
    read_bytes(project_id, project_id_length);
    if (std::memcmp(project_id, project_id_string, project_id_length) != 0)
        throw error("missing serialization header");
    std::uint32_t v = 0;
    // The version is four raw bytes, most significant first, not a LEB128 number.
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | read_byte();
    version = static_cast<int>(v);
    // Older versions are accepted and kept in version; only a newer one is refused.
    if (v > stream_version())
        throw error("illegal serialization version");
    std::string stream_id;
    *this >> stream_id;
    if (stream_id != id)
        throw error("serialization id mismatch");
}

unsigned char deserializer::read_byte()
{
    if (position >= stream.size())
        throw error(past_end_message);
    return static_cast<unsigned char>(stream[position++]);
}

void deserializer::read_bytes(unsigned char* destination, int n)
{
    // The check runs before the copy, so a short stream throws with nothing copied; a negative n
    // is refused as well.
    if (n < 0 || static_cast<unsigned>(n) > remaining())
        throw error(past_end_message);
    std::memcpy(destination, stream.data() + position, static_cast<std::size_t>(n));
    position += static_cast<unsigned>(n);
}

// long is 32 bits in the stream: the signed form sign-extends, the unsigned
// one does not.
deserializer& deserializer::operator>>(unsigned long& v)
{
    v = read_integer(*this);
    return *this;
}

deserializer& deserializer::operator>>(long& v)
{
    v = static_cast<std::int32_t>(read_integer(*this));
    return *this;
}

deserializer& deserializer::operator>>(unsigned int& v)
{
    v = read_integer(*this);
    return *this;
}

deserializer& deserializer::operator>>(int& v)
{
    v = static_cast<std::int32_t>(read_integer(*this));
    return *this;
}

deserializer& deserializer::operator>>(unsigned short& v)
{
    v = static_cast<unsigned short>(read_integer(*this));
    return *this;
}

deserializer& deserializer::operator>>(short& v)
{
    v = static_cast<short>(read_integer(*this));
    return *this;
}

deserializer& deserializer::operator>>(bool& v)
{
    v = read_byte() != 0;
    return *this;
}

deserializer& deserializer::operator>>(char& v)
{
    v = static_cast<char>(read_byte());
    return *this;
}

deserializer& deserializer::operator>>(unsigned char& v)
{
    v = read_byte();
    return *this;
}

deserializer& deserializer::operator>>(std::string& s)
{
    int length;
    *this >> length;
    // A negative length, or one beyond the stream, is damage: refused before
    // anything is allocated for it.
    if (length < 0 || static_cast<unsigned>(length) > remaining())
        throw error(past_end_message);
    s.assign(stream, position, static_cast<std::size_t>(length));
    position += static_cast<unsigned>(length);
    return *this;
}

deserializer& deserializer::operator>>(value& v)
{
    // A value starts with an object code; when that is 0 an int follows, so an integer takes at
    // least two bytes.
    ptr<object> p = read_object_ptr();
    if (p) {
        v = value(std::move(p));
    } else {
        int n;
        *this >> n;
        v = value(n);
    }
    return *this;
}

ptr<object> deserializer::read_object_ptr()
{
    int code;
    *this >> code;
    if (code == 0)
        return ptr<object>();
    // Codes are one-based: code 1 is objects[0]. A negative code wraps to a huge i and is refused
    // below.
    unsigned i = static_cast<unsigned>(code) - 1;
    if (i < objects.size()) {
        const ptr<object>& known = objects[i];
        // A plain object in the table is what is left of one whose loading
        // constructor failed; it is never handed out.
        if (const object* o = known.get(); o && typeid(*o) == typeid(object))
            throw error("illegal object code");
        return known;
    }
    // Only the next unused number may bring in a new object; skipping ahead is damage.
    if (i > objects.size())
        throw error("illegal object code");
    object_nesting<error> level(depth, "object records nested too deeply");
    // The slot is reserved before loading, so objects nested in this record take the following
    // numbers.
    objects.emplace_back();
    ptr<object> loaded = load_object(*this);
    OSTREL_ASSERT(objects[i] == loaded);
    return loaded;
}

void deserializer::register_object(const ptr<object>& p)
{
    // Only the most recently reserved slot is filled, and only while it is still empty.
    OSTREL_ASSERT(p && !objects.empty() && !objects.back());
    objects.back() = p;
}

}
