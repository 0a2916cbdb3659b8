#ifndef TOOLS_FONT_WRITE_FONT8X8_SOURCE_HPP
#define TOOLS_FONT_WRITE_FONT8X8_SOURCE_HPP

#include <string>

namespace ostrel::tools {

// The 2048 bytes of an 8x8 font file from its text form: lines
//
//   glyph C ROW...
//
// where C is one character (or "space") and each ROW, from the top, holds up
// to 8 columns from the left, "X" lit and "." dark; rows and columns left out
// are dark. Lines starting with "#" and blank lines are skipped. In the file
// byte c * 8 + r is row r of character c, bit k its column k. Characters
// without a glyph line stay blank. Throws std::invalid_argument naming the
// line for anything else, a character given twice included.
std::string font8x8_from_glyphs(const std::string& text);

}

#endif
