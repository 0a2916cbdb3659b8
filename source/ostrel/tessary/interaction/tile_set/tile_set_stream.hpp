#ifndef OSTREL_TESSARY_INTERACTION_TILE_SET_TILE_SET_STREAM_HPP
#define OSTREL_TESSARY_INTERACTION_TILE_SET_TILE_SET_STREAM_HPP

#include <istream>
#include <string>

namespace ostrel::tessary {

// Every count of a tile-set file is checked against the bytes that remain
// before anything is allocated for it, so a damaged or lying file costs no
// more memory than its own size.

// Throws ostrel::data_error describing the damage.
[[noreturn]] void throw_damaged(const std::string& description);

// Throws unless at least n bytes remain in the (seekable) stream; what names
// the data that would not fit.
void require_bytes(std::istream& in, long long n, const char* what);

}

#endif
