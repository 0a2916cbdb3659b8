/*
 * Runs a tile-art script and turns the result into a tile set or a BMP. words_of splits each line,
 * and art_reader::run handles the line's command: it sets the tile size, names colours, starts
 * images, draws on the newest image or adds animated tiles. The reader keeps named colours and
 * images and a cursor over the current line's words, which each argument reader advances. The size
 * must come before any image and an image before any drawing. finish fills in one tile per image
 * when no tile was given.
 */
#include "tile_art/art_script.hpp"

#include <cctype>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "ostrel/util/image/bmp_codec.hpp"
#include "pixel_art/text8x8.hpp"
#include "tool_files/tool_files.hpp"

namespace ostrel::tools {

namespace {

// The words of one line; a text in double quotes is one word, quotes
// removed.
std::vector<std::string> words_of(const std::string& line)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
        } else if (line[i] == '"') {
            // A quote only opens a word at its start; a quote inside an unquoted word stays part
            // of it. `""` gives an empty word.
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos)
                throw std::invalid_argument("text without its closing quote");
            words.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            std::size_t end = i;
            while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])))
                ++end;
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

// Exactly `size` hexadecimal digits.
std::optional<unsigned int> hex_number(const std::string& digits, std::size_t size)
{
    // With the length and digits checked first, stoul cannot throw. "ff8800" passes for size 6.
    if (digits.size() != size)
        return std::nullopt;
    for (const char c : digits)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    return static_cast<unsigned int>(std::stoul(digits, nullptr, 16));
}

// Parses the whole word as an int, with no range. Out-of-range text fails like any other bad word.
int whole_number(const std::string& w)
{
    std::size_t used = 0;
    int v = 0;
    try {
        v = std::stoi(w, &used);
    } catch (const std::logic_error&) {
    }
    if (used == 0 || used != w.size())
        throw std::invalid_argument("'" + w + "' is not a whole number");
    return v;
}

class art_reader {
public:
    explicit art_reader(const std::string& font) : font(font) {}

    // Each line replaces the word list and starts the cursor at 1, after the command. Any word
    // left over afterwards is an error.
    void run(const std::vector<std::string>& words)
    {
        this->words = words;
        next = 1;
        const std::string& command = words[0];
        if (command == "size") {
            // A tile_width of 0 marks a size not yet given.
            if (sheet.tile_width)
                throw std::invalid_argument("size given twice");
            sheet.tile_width = integer();
            sheet.tile_height = integer();
            if (sheet.tile_width < 1 || sheet.tile_height < 1)
                throw std::invalid_argument("the size must be positive");
        } else if (command == "colour") {
            const std::string name = word("a colour name");
            // colour() looks up names first, so a colour may be named after an earlier one, and
            // giving a name again overwrites it.
            colours[name] = colour();
        } else if (command == "key") {
            // Only the low 24 bits are kept; bmp_of uses this value for each pixel with a nonzero
            // top byte.
            sheet.key = colour() & 0xFFFFFF;
        } else if (command == "image") {
            if (!sheet.tile_width)
                throw std::invalid_argument("image before size");
            // The optional name maps to the image's number from 1, its place after the push.
            if (next < words.size())
                names[words[next++]] = sheet.images.size() + 1;
            sheet.images.emplace_back(sheet.tile_width, sheet.tile_height);
        } else if (command == "tile") {
            add_tile();
        } else {
            draw(command, current());
        }
        if (next != words.size())
            throw std::invalid_argument("'" + words[next] + "' is one word too many");
    }

    art_sheet finish()
    {
        if (!sheet.tile_width)
            throw std::invalid_argument("no size given");
        if (sheet.tiles.empty())
            for (std::size_t n = 1; n <= sheet.images.size(); ++n)
                sheet.tiles.push_back({static_cast<unsigned short>(n - 1), {static_cast<unsigned short>(n)}, 0});
        return sheet;
    }

private:
    // The argument words are read in command order, and the colour comes last unless noted.
    void draw(const std::string& command, canvas& image)
    {
        if (command == "fill") {
            image.fill_rect(0, 0, image.width(), image.height(), colour());
        } else if (command == "rect" || command == "frame") {
            const int x = integer(), y = integer(), w = integer(), h = integer();
            const unsigned int c = colour();
            if (command == "rect") {
                image.fill_rect(x, y, w, h, c);
            } else {
                // The frame is four 1-pixel strips: top and bottom full width, and the sides
                // between them with h - 2 rows, so the corners are drawn once. With w 4 and h 3,
                // the sides cover only row y + 1.
                image.fill_rect(x, y, w, 1, c);
                image.fill_rect(x, y + h - 1, w, 1, c);
                image.fill_rect(x, y + 1, 1, h - 2, c);
                image.fill_rect(x + w - 1, y + 1, 1, h - 2, c);
            }
        } else if (command == "gradient") {
            const int x = integer(), y = integer(), w = integer(), h = integer();
            // The top colour is read into its own variable first because the order in which call
            // arguments are evaluated is unspecified.
            const unsigned int top = colour();
            image.vertical_gradient(x, y, w, h, top, colour());
        } else if (command == "line") {
            const int x1 = integer(), y1 = integer(), x2 = integer(), y2 = integer();
            image.line(x1, y1, x2, y2, colour());
        } else if (command == "disc") {
            const double x = real(), y = real(), r = real();
            image.ellipse(x, y, r, r, colour());
        } else if (command == "ellipse") {
            const double x = real(), y = real(), rx = real(), ry = real();
            image.ellipse(x, y, rx, ry, colour());
        } else if (command == "capsule") {
            const double x1 = real(), y1 = real(), x2 = real(), y2 = real(), r = real();
            image.capsule(x1, y1, x2, y2, r, colour());
        } else if (command == "poly") {
            // Here the colour comes first, then x y pairs until the line ends. An odd count throws
            // at the missing y.
            const unsigned int c = colour();
            std::vector<std::pair<double, double>> corners;
            while (next < words.size()) {
                // x is read before the call for the same unspecified-order reason.
                const double x = real();
                corners.emplace_back(x, real());
            }
            image.polygon(corners, c);
        } else if (command == "speckle") {
            const int x = integer(), y = integer(), w = integer(), h = integer();
            const int seed = integer(), count = integer();
            image.speckle(x, y, w, h, static_cast<unsigned int>(seed), count, colour());
        } else if (command == "outline") {
            image.outline(colour());
        } else if (command == "mirror") {
            image.mirror();
        } else if (command == "flip") {
            image.flip();
        } else if (command == "copy") {
            const std::size_t n = image_number();
            // Image numbers count from 1 and the image being drawn is number size(), so only
            // smaller numbers pass.
            if (n >= sheet.images.size())
                throw std::invalid_argument("an image can copy only earlier images");
            const canvas source = sheet.images[n - 1];
            int dx = 0, dy = 0;
            // The offset is optional, but given one word the second must follow.
            if (next < words.size()) {
                dx = integer();
                dy = integer();
            }
            image.draw(source, dx, dy);
        } else if (command == "text" || command == "ctext") {
            const int x = command == "text" ? integer() : 0;
            const int y = integer(), scale = integer();
            const unsigned int c = colour();
            const std::string text = word("a text");
            // ctext centres with integer division: image width 32 and text width 20 give left 6.
            const int left = command == "text" ? x : (image.width() - text_width(font, scale, text)) / 2;
            draw_text(image, font, left, y, scale, c, text);
        } else {
            throw std::invalid_argument("unknown command '" + command + "'");
        }
    }

    // The tile takes the slot after the previous tile's, or 0, unless a word like "12:" sets it.
    // Each further word is a frame, REF[/MARKS][*COUNT]. "3/mf*4" adds image 3, mirrored and
    // flipped, four times.
    void add_tile()
    {
        tile_set_tile tile;
        tile.slot = sheet.tiles.empty() ? 0 : static_cast<unsigned short>(sheet.tiles.back().slot + 1);
        if (next < words.size() && words[next].back() == ':') {
            const std::string& slot_word = words[next++];
            const int slot = whole_number(slot_word.substr(0, slot_word.size() - 1));
            if (slot < 0 || slot > 0xFFFF)
                throw std::invalid_argument("tile slot outside 0 to 65535");
            tile.slot = static_cast<unsigned short>(slot);
        }
        while (next < words.size()) {
            const std::string frame = words[next++];
            const std::size_t star = frame.find('*');
            const std::size_t slash = frame.find('/');
            const std::size_t end = std::min(star, slash);
            // The reference ends at the first '/' or '*', or the word's end. It must name an image
            // defined earlier in the script.
            unsigned short entry = static_cast<unsigned short>(image_number(frame.substr(0, end)));
            const std::string marks = slash == std::string::npos ? "" : frame.substr(slash + 1, star - slash - 1);
            // Marks are XORed, so the same mark twice cancels out.
            for (const char mark : marks) {
                if (mark == 'm')
                    entry ^= frame_mirror;
                else if (mark == 'f')
                    entry ^= frame_flip;
                else if (mark == 't')
                    entry ^= frame_quarter_turn;
                else
                    throw std::invalid_argument("unknown frame mark in '" + frame + "'");
            }
            const int count = star == std::string::npos ? 1 : whole_number(frame.substr(star + 1));
            if (count < 1 || count > 1000)
                throw std::invalid_argument("frame count outside 1 to 1000 in '" + frame + "'");
            tile.frames.insert(tile.frames.end(), std::size_t(count), entry);
        }
        sheet.tiles.push_back(tile);
    }

    // Drawing commands always act on the newest image.
    canvas& current()
    {
        if (sheet.images.empty())
            throw std::invalid_argument("drawing before the first image");
        return sheet.images.back();
    }

    // Takes the cursor's word and advances. `what` names what was expected, for the error.
    std::string word(const std::string& what)
    {
        if (next >= words.size())
            throw std::invalid_argument("expected " + what);
        return words[next++];
    }

    int integer() { return whole_number(word("a number")); }

    double real()
    {
        const std::string w = word("a number");
        std::size_t used = 0;
        double v = 0;
        try {
            v = std::stod(w, &used);
        } catch (const std::logic_error&) {
        }
        if (used == 0 || used != w.size())
            throw std::invalid_argument("'" + w + "' is not a number");
        return v;
    }

    // Named colours come first, then "none", then RRGGBB with an optional @AA opacity, 255 when
    // absent. "ff0000@80" is red at opacity 0x80.
    unsigned int colour()
    {
        const std::string w = word("a colour");
        if (const auto named = colours.find(w); named != colours.end())
            return named->second;
        if (w == "none")
            return transparent_pixel;
        const std::size_t at = w.find('@');
        const auto rgb = hex_number(w.substr(0, at), 6);
        const auto opacity = at == std::string::npos ? std::optional<unsigned int>(255) : hex_number(w.substr(at + 1), 2);
        if (!rgb || !opacity)
            throw std::invalid_argument("'" + w + "' is no colour");
        return pixel_with_opacity(*rgb, static_cast<int>(*opacity));
    }

    std::size_t image_number() { return image_number(word("an image")); }

    // Image names come first, then a number from 1 to the count of images so far.
    std::size_t image_number(const std::string& ref) const
    {
        if (const auto named = names.find(ref); named != names.end())
            return named->second;
        std::size_t used = 0;
        unsigned long n = 0;
        try {
            n = std::stoul(ref, &used);
        } catch (const std::logic_error&) {
        }
        if (used == 0 || used != ref.size() || n < 1 || n > sheet.images.size())
            throw std::invalid_argument("no image '" + ref + "'");
        return n;
    }

    // Held by reference, so the font text must outlive the reader; run_art_script's argument does.
    const std::string& font;
    art_sheet sheet;
    std::map<std::string, unsigned int> colours;
    // Image names map to image numbers counted from 1.
    std::map<std::string, std::size_t> names;
    std::vector<std::string> words;
    // Index of the current line's next unread word.
    std::size_t next = 0;
};

}

art_sheet run_art_script(const std::string& script, const std::string& font)
{
    art_reader reader(font);
    for_each_source_line(script, [&](const std::string& line) {
        const std::vector<std::string> words = words_of(line);
        // Lines with no words, or whose first word starts with '#', are skipped.
        if (!words.empty() && words[0][0] != '#')
            reader.run(words);
    });
    return reader.finish();
}

// Images are copied in order as pixel arrays, so a tile frame's image number n means images[n -
// 1].
tile_set_description tile_set_of(const art_sheet& sheet)
{
    tile_set_description set;
    set.version = 1;
    set.tile_width = sheet.tile_width;
    set.tile_height = sheet.tile_height;
    for (const canvas& image : sheet.images)
        set.images.push_back(image.pixels());
    set.tiles = sheet.tiles;
    return set;
}

std::string bmp_of(const art_sheet& sheet)
{
    if (sheet.images.empty())
        throw std::invalid_argument("no image to write");
    // Only the first image becomes the BMP.
    const canvas& image = sheet.images.front();
    multi_array<unsigned int, 2> picture(box_from_dimensions(vec(image.width(), image.height())));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const unsigned int pixel = image.at(x, y);
            // Each pixel with a nonzero top byte is written as the key colour, and all others as
            // they are.
            picture[vec(x, y)] = pixel >> 24 ? sheet.key : pixel;
        }
    return encode_bmp(picture);
}

}
