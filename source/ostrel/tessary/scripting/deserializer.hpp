#ifndef OSTREL_TESSARY_SCRIPTING_DESERIALIZER_HPP
#define OSTREL_TESSARY_SCRIPTING_DESERIALIZER_HPP

#include <exception>
#include <string>
#include <vector>

#include "ostrel/tessary/scripting/object.hpp"
#include "ostrel/tessary/scripting/ptr.hpp"

namespace ostrel::tessary {

class value;

// Reads a serialization stream back, read by read, in the order in which the
// serializer wrote it. Objects are built through the class registry at their
// first mention and shared at every later one, so the graph comes back with
// its sharing and cycles. Every failure is a deserializer::error; nothing a
// damaged stream claims is allocated before the stream is seen to hold it.
class deserializer {
public:
    // The one failure of stream reading; what() is one of a few fixed texts.
    class error : public std::exception {
    public:
        explicit error(char const* message) : message(message) {}
        char const* what() const noexcept override { return message; }

    private:
        char const* message;
    };

    static constexpr char past_end_message[] = "deserialization past end of stream";

    // Checks the header: the project id, a version of at most the registered
    // one, and the stream id, which must equal id. The stream must outlive the reader.
    deserializer(const std::string& stream, const std::string& id);
    // The reader keeps a reference to the stream, so a temporary will not do.
    deserializer(std::string&& stream, const std::string& id) = delete;
    deserializer(const deserializer&) = delete;
    deserializer& operator=(const deserializer&) = delete;

    unsigned char read_byte();
    void read_bytes(unsigned char* destination, int n);

    deserializer& operator>>(unsigned long& v);
    deserializer& operator>>(long& v);
    deserializer& operator>>(unsigned int& v);
    deserializer& operator>>(int& v);
    deserializer& operator>>(unsigned short& v);
    deserializer& operator>>(short& v);
    deserializer& operator>>(bool& v);
    deserializer& operator>>(char& v);
    deserializer& operator>>(unsigned char& v);
    deserializer& operator>>(std::string& s);
    deserializer& operator>>(value& v);

    // Null, an object read before, or a new object built from its record.
    ptr<object> read_object_ptr();

    // Called by the loading constructor of object only: puts the new object
    // into the slot reserved for it.
    void register_object(const ptr<object>& p);

    // Every object built so far, in the order of their codes, those of
    // failed loading constructors included: all that a reader must reach to
    // break the cycles a stream may build.
    const std::vector<ptr<object>>& objects_read() const { return objects; }

    // The number of bytes not read yet. Every element of a container takes at
    // least one byte, so no honest count exceeds it.
    unsigned remaining() const { return static_cast<unsigned>(stream.size()) - position; }

    // The stream's version, 0 to the registered one: loaders read it to tell
    // which fields an older stream holds.
    int version = 0;

private:
    const std::string& stream;
    unsigned position = 0;
    std::vector<ptr<object>> objects;
    int depth = 0;
};

}

#endif
