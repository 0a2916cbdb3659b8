#ifndef OSTREL_TESSARY_SCRIPTING_SERIALIZER_HPP
#define OSTREL_TESSARY_SCRIPTING_SERIALIZER_HPP

#include <string>
#include <unordered_map>
#include <vector>

#include "ostrel/tessary/scripting/object.hpp"
#include "ostrel/tessary/scripting/ptr.hpp"

namespace ostrel::tessary {

class value;

// Writes a serialization stream into a string: the header, then the caller's
// writes in order. Integers are signed LEB128 in their shortest form (the
// unsigned types too, as non-negative numbers; long is 32 bits), strings are
// a length and the raw bytes, and an object is written in full at its first
// mention and as its number afterwards, so sharing and cycles survive.
class serializer {
public:
    // Replaces the content of out with the header: "lantrix_saga", the
    // version as four big-endian bytes, and the stream id as a string.
    serializer(std::string& out, const std::string& id);
    serializer(const serializer&) = delete;
    serializer& operator=(const serializer&) = delete;

    void write_byte(unsigned char b) { out.push_back(static_cast<char>(b)); }
    void write_bytes(unsigned char const* data, int n);

    serializer& operator<<(unsigned long v);
    serializer& operator<<(long v);
    serializer& operator<<(unsigned int v);
    serializer& operator<<(int v);
    serializer& operator<<(unsigned short v);
    serializer& operator<<(short v);
    serializer& operator<<(bool v);
    serializer& operator<<(char v);
    serializer& operator<<(unsigned char v);
    serializer& operator<<(const std::string& s);
    // A literal is a string, not a pointer turned into a bool.
    serializer& operator<<(const char* s) { return *this << std::string(s); }
    serializer& operator<<(const value& v);

    // 0 for null; the object's number when it was written before; otherwise
    // the next number followed by the object's record, which its save writes.
    void write_object_ptr(const ptr<object>& p);

private:
    std::string& out;
    // Keeps every written object alive, so no other object can take its
    // address while the stream is being written.
    std::vector<ptr<object>> objects;
    // Each written object's number, by address; writes the same numbers as a
    // search of the table would.
    std::unordered_map<const object*, unsigned> codes;
    int depth = 0;
};

}

#endif
