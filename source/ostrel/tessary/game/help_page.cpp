#include "ostrel/tessary/game/help_page.hpp"

#include "ostrel/tessary/display/logical_screen.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

const char* const help_font = "VeraSeBd.ttf";
const int help_font_size = 16;

const unsigned int title_colour = 0xFFFFFFFF;
const unsigned int text_colour = 0xFFFF00FF;

// The words that name a key code's input, or null for a letter that is no
// key code.
struct key_code {
    char letter;
    const char* words;
    int input;
};

const key_code key_codes[] = {
    {'r', "right key", Input::right},   {'l', "left key", Input::left},
    {'u', "up key", Input::up},         {'d', "down key", Input::down},
    {'j', "jump key", Input::jump},     {'f', "fire key", Input::fire},
    {'s', "status key", Input::inventory}, {'m', "menu key", Input::menu},
};

// "$" and a letter become the name of the key bound now, in braces; an
// unknown letter and a last lone "$" are dropped.
std::string expand_key_codes(const std::string& text)
{
    std::string out;
    std::string::size_type i = 0;
    for (;;) {
        const std::string::size_type dollar = text.find('$', i);
        out.append(text, i, dollar == std::string::npos ? std::string::npos : dollar - i);
        if (dollar == std::string::npos || dollar + 1 == text.size())
            return out;
        for (const key_code& k : key_codes)
            if (k.letter == text[dollar + 1])
                out += std::string("{") + k.words + " (" + Input::get_key_name(k.input) + ")}";
        i = dollar + 2;
    }
}

}

std::string color_help_text(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        out += c;
        if (c == '{')
            out += "00ffff:";
    }
    return out;
}

HelpPage::HelpPage() : page_font(get_font(help_font, help_font_size))
{
}

void HelpPage::set_title(const std::string& text)
{
    title.emplace(text, logical_screen::width, page_font);
}

void HelpPage::add_text(const std::string& text, int x, int y, int width)
{
    texts.push_back({HelpText(color_help_text(expand_key_codes(text)), width, page_font), x, y});
}

void HelpPage::add_pic(const std::string& tile_set, int index, int x, int y)
{
    pics.push_back({TileSequenceId(tile_set, index, 0), x, y});
}

void HelpPage::draw() const
{
    if (title)
        title->draw(logical_screen::centre_x - title->get_width() / 2, 16, title_colour, -1);
    for (const Text& t : texts) {
        OSTREL_ASSERT(t.x + t.data.get_width() < logical_screen::width);
        t.data.draw(t.x, t.y, text_colour, -1);
    }
    // A picture whose tile set lacks the tile shows nothing; the set has
    // logged it once.
    for (const Pic& p : pics)
        p.tile.draw(p.x, p.y, 0, 0, 255);
}

}
