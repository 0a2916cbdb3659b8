/*
 * Writes the serialization stream: the header from the constructor, then integers as signed
 * LEB128, strings as a length and bytes, values as an object reference plus an integer, and
 * objects by number. write_object_ptr numbers each new object from 1 in order of first mention and
 * records it before calling its save, so a reference back to an object still being written becomes
 * its number and a cycle ends there. Object records nest through object_nesting, which bounds the
 * depth to what the reader accepts. A failure is logged once per enclosing object and then
 * rethrown unchanged.
 */
#include "ostrel/tessary/scripting/serializer.hpp"

#include <cstdint>
#include <stdexcept>

#include "ostrel/tessary/scripting/script_log.hpp"
#include "ostrel/tessary/scripting/stream_format.hpp"
#include "ostrel/tessary/scripting/value.hpp"

namespace ostrel::tessary {

namespace {

// Shortest signed LEB128: seven bits a byte, least significant first, bit 7
// set on every byte but the last, bit 6 of the last byte the sign.
void write_integer(std::string& out, std::int64_t v)
{
    if (v >= 0) {
        // Continues until v fits in the last byte's six value bits with the sign bit clear. For
        // example, 300 writes 0xAC then 0x02.
        while (v > 63) {
            out.push_back(static_cast<char>((v & 0x7F) | 0x80));
            v >>= 7;
        }
        out.push_back(static_cast<char>(v));
    } else {
        // The right shift keeps the sign. For example, -1 writes only 0x7F, and -65 writes 0xBF
        // then 0x7F.
        while (v < -64) {
            out.push_back(static_cast<char>((v & 0x7F) | 0x80));
            v >>= 7;
        }
        // At this point v is in [-64, -1], so its low six bits are the value bits and 0x40 adds
        // the sign bit.
        out.push_back(static_cast<char>((v & 0x3F) | 0x40));
    }
}

}

serializer::serializer(std::string& out, const std::string& id) : out(out)
{
    // assign discards anything already in out, so the stream always begins with the header.
    out.assign(project_id_string, project_id_length);
    const unsigned version = stream_version();
    // Shifts by 24, 16, 8 and 0, writing the version's bytes most significant first.
    for (int shift = 24; shift >= 0; shift -= 8)
        write_byte(static_cast<unsigned char>(version >> shift));
    *this << id;
}

void serializer::write_bytes(unsigned char const* data, int n)
{
    out.append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(n));
}

// long is 32 bits in the stream, whatever the host's long is.
serializer& serializer::operator<<(unsigned long v)
{
    // Wider values are cut to their low 32 bits first; an unsigned long of 2^32+5 writes 5.
    write_integer(out, static_cast<std::uint32_t>(v));
    return *this;
}

serializer& serializer::operator<<(long v)
{
    // The signed case is cut the same way, to its low 32 bits, and keeps the sign of the result.
    write_integer(out, static_cast<std::int32_t>(v));
    return *this;
}

serializer& serializer::operator<<(unsigned int v)
{
    write_integer(out, v);
    return *this;
}

serializer& serializer::operator<<(int v)
{
    write_integer(out, v);
    return *this;
}

serializer& serializer::operator<<(unsigned short v)
{
    write_integer(out, v);
    return *this;
}

serializer& serializer::operator<<(short v)
{
    write_integer(out, v);
    return *this;
}

serializer& serializer::operator<<(bool v)
{
    write_byte(v ? 1 : 0);
    return *this;
}

serializer& serializer::operator<<(char v)
{
    write_byte(static_cast<unsigned char>(v));
    return *this;
}

serializer& serializer::operator<<(unsigned char v)
{
    write_byte(v);
    return *this;
}

serializer& serializer::operator<<(const std::string& s)
{
    *this << static_cast<unsigned long>(s.size());
    out.append(s);
    return *this;
}

serializer& serializer::operator<<(const value& v)
{
    try {
        // The object reference comes first; only an int value adds its number after it.
        write_object_ptr(v.to_object_ptr());
        if (v.is_int())
            *this << v.to_int();
    } catch (...) {
        try {
            log_script_error<value>("Error occurered while serializing value %s", v);
        } catch (...) {
            // The original failure is the one to report.
        }
        throw;
    }
    return *this;
}

void serializer::write_object_ptr(const ptr<object>& p)
{
    // Null is written as 0, which is why object numbers start at 1.
    if (!p) {
        *this << 0u;
        return;
    }
    auto known = codes.find(p.get());
    if (known != codes.end()) {
        *this << known->second;
        return;
    }
    objects.push_back(p);
    // The number is the object's position in objects, counted from 1.
    unsigned code = static_cast<unsigned>(objects.size());
    // The object is registered before save runs, so an object reached again from inside its own
    // record is written only as this number.
    codes.emplace(p.get(), code);
    *this << code;
    try {
        // Only the writing of a record takes a level; a repeated object writes just its number and
        // takes none.
        object_nesting<std::runtime_error> level(depth, "Objects nested too deeply to serialize");
        p->save(*this);
    } catch (...) {
        // One line per enclosing object, innermost first.
        try {
            log_script_error<std::string>("Error occurred while serializing object %s", p->to_string());
        } catch (...) {
            // The original failure is the one to report.
        }
        throw;
    }
}

}
