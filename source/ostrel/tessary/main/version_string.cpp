/*
 * Reads and caches the version text from the data archives. The text is trimmed and cut to a
 * bounded length at a UTF-8 character boundary.
 */
#include "ostrel/tessary/main/version_string.hpp"

#include "ostrel/tessary/base/data_files.hpp"

namespace ostrel::tessary {

const std::string& get_version_string()
{
    static std::string version;
    // An empty file is read again on every call.
    if (version.empty())
        version = read_version_text(data_files);
    return version;
}

std::string read_version_text(ostrel::filesystem::archive& store)
{
    std::string text = store.read_text("version.txt");
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    if (text.size() > max_version_length) {
        // Cut before a whole character, never inside one.
        std::size_t end = max_version_length;
        // Bytes of the form 10xxxxxx continue a character. Example: a three-byte character at
        // bytes 98 to 100 moves the cut from 100 back to 98.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        text.resize(end);
    }
    return text;
}

}
