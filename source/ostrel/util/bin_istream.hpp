#ifndef OSTREL_UTIL_BIN_ISTREAM_HPP
#define OSTREL_UTIL_BIN_ISTREAM_HPP

#include <istream>
#include <string>

namespace ostrel {

// A reader over a binary input stream held by reference, for decoders that
// report malformed data as parse errors at the current stream position.
class bin_istream {
public:
    explicit bin_istream(std::istream& in) : in(in) {}

    std::istream& stream() const { return in; }

    // Throws ostrel::parse_error carrying the stream position (-1 once the
    // stream has failed) and the message.
    [[noreturn]] void fail(const std::string& message) const;

private:
    std::istream& in;
};

}

#endif
