#ifndef OSTREL_UTIL_UTF8_HPP
#define OSTREL_UTIL_UTF8_HPP

#include <string>

namespace ostrel {

// The text of a data file as UTF-8 with line feeds as the only line ends: a
// UTF-8 byte-order mark is dropped, UTF-16 with a mark is converted, invalid
// UTF-8 is reported once ("Invalid utf8") but kept, CR LF and lone CR become LF.
// UTF-16 with an unpaired surrogate or U+FFFE/U+FFFF raises data_error
// ("Invalid UTF-16" or "Invalid code point").
std::string as_utf8(const std::string& bytes);

// Each wide character taken as a code point.
std::string as_utf8(const std::wstring& text);

// One wide character per code point; invalid UTF-8 raises utf8-cpp's error.
std::wstring utf8_to_wstring(const std::string& text);

}

#endif
