// The readers of plain texts, chosen by the first byte (modulo 3): 0, the
// normalisation of every text file to UTF-8 with LF line ends; 1, the version
// text from "version.txt"; 2, formatted text with its colour markup, laid
// out in a font whose metrics vary from character to character, the next
// two bytes giving the width to wrap to.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "ostrel/tessary/font/formatted_text.hpp"
#include "ostrel/tessary/main/version_string.hpp"
#include "ostrel/util/exception.hpp"
#include "ostrel/util/utf8.hpp"
#include "support/fuzzer_log_folder.hpp"

using namespace ostrel::tessary;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// A store holding only "version.txt".
class version_store : public ostrel::filesystem::archive {
public:
    explicit version_store(std::string bytes) : bytes(std::move(bytes)) {}

    void read(std::string const& name, std::string& out, std::uint64_t max_size) override
    {
        if (name != "version.txt")
            BOOST_THROW_EXCEPTION(ostrel::file_not_found(name));
        ostrel::filesystem::check_file_size(name, bytes.size(), max_size);
        out = bytes;
    }
    bool exists(std::string const& name) const override { return name == "version.txt"; }
    std::vector<std::string> list_files(std::string const&) const override { return {"version.txt"}; }

private:
    std::string bytes;
};

// Characters of all widths, some reaching left of the pen, some without ink.
class varied_font : public font {
public:
    int get_ascent() const override { return 7; }
    int get_descent() const override { return 2; }
    int get_line_skip() const override { return 10; }

protected:
    void generate_glyph(int c, glyph& g) const override
    {
        g.x_offset = c % 5 - 2;
        g.y_offset = -7;
        g.advance = c % 11;
        if (c % 7 != 0)
            g.image = bitmap(pixory::bitmap(unsigned(c % 7), 1));
    }
};

void normalise(const std::string& bytes)
{
    try {
        const std::string text = ostrel::as_utf8(bytes);
        check(text.find('\r') == std::string::npos);
    } catch (const ostrel::data_error&) {
        // UTF-16 with an unpaired surrogate or a non-character.
    }
}

void read_version(const std::string& bytes)
{
    version_store store(bytes);
    try {
        std::string text = ostrel::as_utf8(bytes);
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        // The whole text, or as much of it as the title screen shows.
        const std::string version = read_version_text(store);
        check(text.compare(0, version.size(), version) == 0 && version.size() <= max_version_length
              && (version == text || text.size() > max_version_length));
    } catch (const ostrel::data_error&) {
    }
}

void lay_out(const std::string& bytes)
{
    static const boost::shared_ptr<font> f = boost::make_shared<varied_font>();
    if (bytes.size() < 2)
        return;
    const int wrap_width = static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8;
    const std::string text = bytes.substr(2);
    const formatted_text formatted(text, wrap_width, f);
    check(formatted.get_char_count() >= 0 && std::size_t(formatted.get_char_count()) <= text.size());
    check(formatted.get_height() >= 0 && formatted.get_width() >= 0);
    for (const formatted_text::line& line : formatted.get_lines())
        for (const formatted_text::fragment& fragment : line)
            check(!fragment.text.empty() && fragment.text.find('\n') == std::string::npos);
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        normalise(bytes);
        break;
    case 1:
        read_version(bytes);
        break;
    default:
        lay_out(bytes);
        break;
    }
    return 0;
}
