#include "ostrel/tessary/game/entity/speech_bubble.hpp"

#include <algorithm>
#include <array>

#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/logical_screen.hpp"
#include "ostrel/tessary/font/font.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_cache.hpp"
#include "ostrel/tessary/scripting/container_serialization.hpp"
#include "ostrel/tessary/util/position_units.hpp"
#include "ostrel/tessary/util/step_count.hpp"

namespace ostrel::tessary {

namespace {

const int wrap_width = 304;
// The balloon's frame is laid out in cells of this many pixels.
const int cell = 8;

enum : int { mirrored = 0x40, flipped = 0x80, quarter_turn = 0x100 };

formatted_text lay_out(const std::string& text)
{
    return formatted_text(text, wrap_width, get_font("VeraSeBd.ttf", 16));
}

// The screen pixel that a bubble points to, from its speaker's place and
// its own offset. Both come from saved games and scripts and may be
// anything; a bubble pointing beyond this distance from the screen is off
// it anyway, and the tiles' drawing in 1/256 pixel stays inside the int
// range.
int pointed_pixel(int speaker_screen, int view, int offset, int speaker_offset)
{
    constexpr long long far_off_screen = 1 << 20;
    const long long at = static_cast<long long>(subpixel_to_pixel(static_cast<long long>(speaker_screen) - view))
                         + offset + speaker_offset;
    return static_cast<int>(std::clamp(at, -far_off_screen, far_off_screen));
}

// The tiles of the tile set "speech": 0 a corner, 1 an edge piece, 2 the
// tip of the tail, 3 its root. Empty when the set lacks one of them (the
// set logs that once).
std::array<boost::shared_ptr<Tile>, 4> balloon_tiles()
{
    std::array<boost::shared_ptr<Tile>, 4> tiles;
    for (int i = 0; i < 4; ++i) {
        tiles[i] = get_tile_set("speech")->get_tile(i);
        if (!tiles[i])
            return {};
    }
    return tiles;
}

// A black ground over the content (x, y, w, h), edges and corners around it
// and a tail by placement: bit 0 the content lies right of the speaker, bit
// 1 below it; any negative placement has no tail. Without all four tiles
// only the ground.
void draw_balloon(int x, int y, int w, int h, int placement)
{
    display::draw_bar(x, y, w, h, 0);
    const std::array<boost::shared_ptr<Tile>, 4> tiles = balloon_tiles();
    if (!tiles[0])
        return;
    const Tile& corner = *tiles[0];
    const Tile& edge = *tiles[1];
    // The last piece of each edge is moved back to end flush with the
    // content.
    for (int p = x; p < x + w; p += cell) {
        const int q = std::min(p, x + w - cell);
        edge.draw(q, y - cell, 0, 0, 255);
        edge.draw(q, y + h, 0, flipped, 255);
    }
    for (int p = y; p < y + h; p += cell) {
        const int q = std::min(p, y + h - cell);
        edge.draw(x - cell, q, 0, flipped | quarter_turn, 255);
        edge.draw(x + w, q, 0, quarter_turn, 255);
    }
    corner.draw(x - cell, y - cell, 0, 0, 255);
    corner.draw(x - cell, y + h, 0, flipped, 255);
    corner.draw(x + w, y + h, 0, flipped | mirrored, 255);
    corner.draw(x + w, y - cell, 0, mirrored, 255);
    if (placement < 0 || placement > 3)
        return;
    const bool right = placement & 1;
    const bool below = placement & 2;
    const int tail_x = right ? x : x + w - cell;
    const int style = (right ? 0 : mirrored) | (below ? flipped : 0);
    tiles[2]->draw(tail_x, below ? y - 2 * cell : y + h + cell, 0, style, 255);
    tiles[3]->draw(tail_x, below ? y - cell : y + h, 0, style, 255);
}

void remove_first(const speech_bubble* bubble)
{
    auto& list = game::objects().speech_bubbles;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [bubble](const boost::shared_ptr<speech_bubble>& b) { return b.get() == bubble; });
    if (found != list.end())
        list.erase(found);
}

}

speech_bubble::speech_bubble(ptr<entity> speaker, int x, int y, const std::string& text, int color,
                             bool auto_close, ptr<entity> notify_target, int notify_code,
                             const std::vector<std::string>& choices)
    : text(text), choices(choices), layout(lay_out(text)), speaker(std::move(speaker)),
      notify_target(std::move(notify_target)), notify_code(notify_code), x(x), y(y), color(color),
      auto_close(auto_close), choice_menu(choices, 0)
{
}

speech_bubble::speech_bubble(deserializer& d) : choice_menu(0)
{
    int highlighted = 0;
    d >> text >> speaker >> notify_target >> notify_code >> x >> y >> state >> counter >> color >> cancelled
        >> auto_close >> choices >> highlighted;
    if (state < typing || state > closing)
        throw deserializer::error("illegal speech bubble state");
    // A bubble without answers keeps the index 0 of its empty menu.
    if (highlighted < 0 || highlighted >= std::max<int>(1, static_cast<int>(choices.size())))
        throw deserializer::error("illegal speech bubble answer");
    layout = lay_out(text);
    choice_menu = menu(choices, highlighted);
}

void speech_bubble::save(serializer& s) const
{
    s << text << speaker << notify_target << notify_code << x << y << state << counter << color << cancelled
      << auto_close << choices << choice_menu.selected;
}

int speech_bubble::update()
{
    if (speaker && !speaker->alive)
        return -1;
    const int length = layout.get_char_count();
    switch (state) {
    case typing:
        if (Input::get(Input::menu)) {
            state = closing;
            cancelled = true;
            return 0;
        }
        if (Input::get(Input::fire))
            counter = length;
        if (counter < length && ++counter < length)
            return 0;
        // The whole text waits until every input is released, so that the
        // press that hurried it does not also close it.
        if (Input::get(Input::any_input)) {
            counter = length;
            return 0;
        }
        counter = 0;
        state = shown;
        return 0;
    case shown:
        // The later checks still run: an answer chosen in the same step
        // wins over the menu input.
        if (Input::get(Input::menu)) {
            cancelled = true;
            state = closing;
        }
        if (auto_close) {
            count_up(counter);
            if (counter >= 2 * length + 128)
                state = closing;
        }
        if (choices.empty()) {
            if (Input::get_strike(Input::any_input))
                state = closing;
        } else if (const int r = choice_menu.update()) {
            cancelled = r == -1;
            state = closing;
        }
        return 0;
    default:
        // Closing waits until every input is released, so that the closing
        // press does not reach the game.
        if (Input::get(Input::any_input))
            return 0;
        remove_first(this);
        if (notify_target)
            notify_target->notify(notify_code, cancelled ? -1 : choice_menu.selected);
        return 1;
    }
}

int speech_bubble::get_width() const
{
    if (choices.empty())
        return layout.get_width();
    return std::max(layout.get_width(), choice_menu.get_width());
}

int speech_bubble::get_height() const
{
    if (choices.empty())
        return layout.get_height();
    return layout.get_height() + choice_menu.get_height();
}

void speech_bubble::draw(const game::view& v) const
{
    const int w = get_width();
    const int h = get_height();
    int left = logical_screen::centre_x - w / 2;
    int top = logical_screen::centre_y - h / 2;
    int placement = -1;
    if (speaker) {
        const int ax = pointed_pixel(speaker->get_screen_x(v), v.x, x, speaker->get_speech_x_offset());
        const int ay = pointed_pixel(speaker->get_screen_y(v), v.y, y, speaker->get_speech_y_offset());
        // The content goes to the side of the screen's middle, and below the
        // speaker only where there is no room above.
        placement = 1;
        left = ax;
        if (ax > 319) {
            left = ax - w;
            placement = 0;
        }
        if (ay < h + 16) {
            top = ay + 16;
            placement += 2;
        } else {
            top = ay - h - 16;
        }
    }
    draw_balloon(left, top, w, h, placement);
    layout.draw(left, top, static_cast<unsigned int>(color) * 256 + 255, state == typing ? counter : -1);
    if (!choices.empty() && state != typing)
        choice_menu.draw(left, top + layout.get_height());
}

namespace game {

void update_speech_bubbles()
{
    // The copy keeps every bubble alive through its own update, also when
    // it leaves the list or a target's handler empties it.
    auto& open = objects().speech_bubbles;
    const std::vector<boost::shared_ptr<speech_bubble>> pass = open;
    for (const boost::shared_ptr<speech_bubble>& bubble : pass) {
        if (std::find(open.begin(), open.end(), bubble) == open.end())
            continue;
        if (bubble->update() == -1)
            remove_first(bubble.get());
    }
}

void draw_speech_bubbles(const view& v)
{
    for (const boost::shared_ptr<speech_bubble>& bubble : objects().speech_bubbles)
        bubble->draw(v);
}

void open_speech_bubble(const ptr<entity>& speaker, const std::string& text, int colour,
                        const ptr<entity>& notify_target, int notify_code, const std::vector<std::string>& choices)
{
    // Made before the open balloons go, so that a failure leaves them open.
    const boost::shared_ptr<speech_bubble> bubble(
        new speech_bubble(speaker, 0, 0, text, colour, false, notify_target, notify_code, choices));
    objects().speech_bubbles.clear();
    objects().speech_bubbles.push_back(bubble);
}

}

}
