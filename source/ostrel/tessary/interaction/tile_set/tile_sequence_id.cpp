/*
 * Resolves a tile reference from its text or stored form and draws through it. Both constructors
 * fold one-character marks into the style word through apply_mark; the token form also accepts
 * bracketed words before the number. get looks the tile up in the cached set and keeps it in seq,
 * which every draw reuses, ORing its own style into the caller's.
 */
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"

#include "ostrel/tessary/interaction/tile_set/tile_set_cache.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_style.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "ostrel/tessary/scripting/token_scanner.hpp"

namespace ostrel::tessary {

namespace {

// The style effect of a one-character mark, or false for another character.
bool apply_mark(char mark, int& style)
{
    // Mirror and flip toggle, so two "-" marks cancel; "!" and "*" only set bits, so repeating
    // them changes nothing.
    switch (mark) {
    case '!': style |= tile_transparency_2; return true;
    case '-': style ^= tile_mirror; return true;
    case '+': style ^= tile_flip; return true;
    // The black silhouette, when no other colour-mode bit is set.
    case '*': style |= 5; return true;
    default: return false;
    }
}

}

TileSequenceId::TileSequenceId(token_scanner& s) : tileset(s.accept_name())
{
    // Marks and bracketed words may come in any order and number; the first token that is neither
    // must be the tile number.
    for (;;) {
        if (!s.at_end() && s->type == token::SYMBOL && s->text.size() == 1
            && apply_mark(s->text[0], style)) {
            ++s;
        } else if (s.token_is_symbol("[")) {
            ++s;
            // Any name is accepted inside the brackets. For example, "items [mono] + 3" sets
            // tile_mono, toggles flip and reads index 3.
            const std::string word = s.accept_name();
            s.accept_symbol("]");
            if (word == "additive")
                style |= tile_additive;
            else if (word == "mono")
                style |= tile_mono;
        } else {
            break;
        }
    }
    // A "-" before the number was taken as a mark, so the number read here
    // is never negative.
    index = s.accept_int();
}

TileSequenceId::TileSequenceId(const std::string& name, int index, int style)
    : tileset(name), index(index), style(style)
{
    // Marks come off the end only, last first: "walls+-" becomes "walls" with mirror and flip each
    // toggled once. The member is named explicitly because the parameter shadows it.
    while (!tileset.empty() && apply_mark(tileset.back(), this->style))
        tileset.pop_back();
}

Tile* TileSequenceId::get() const
{
    // A null result leaves seq empty, so an empty slot is looked up again at every call.
    if (!seq)
        seq = get_tile_set(tileset)->get_tile(index);
    return seq.get();
}

void TileSequenceId::draw(int x, int y, int frame, int style, unsigned char alpha) const
{
    // ORing lets the reference add style bits to the caller's, but never clear them.
    if (const Tile* tile = get())
        tile->draw(x, y, frame, style | this->style, alpha);
}

void TileSequenceId::draw_subpixel(int x, int y, int frame, int style, unsigned char alpha) const
{
    if (const Tile* tile = get())
        tile->draw_subpixel(x, y, frame, style | this->style, alpha);
}

void TileSequenceId::draw_section(int x, int y, int frame, int style, int src_x, int src_y, int src_w,
                                  int src_h, unsigned char alpha) const
{
    if (const Tile* tile = get())
        tile->draw_section(x, y, frame, style | this->style, src_x, src_y, src_w, src_h, alpha);
}

void TileSequenceId::draw_subpixel_section(int x, int y, int frame, int style, int src_x, int src_y,
                                           int src_w, int src_h, unsigned char alpha) const
{
    if (const Tile* tile = get())
        tile->draw_subpixel_section(x, y, frame, style | this->style, src_x, src_y, src_w, src_h, alpha);
}

serializer& operator<<(serializer& out, const TileSequenceId& r)
{
    // Written in the order operator>> reads it back.
    return out << r.tileset << r.index;
}

deserializer& operator>>(deserializer& in, TileSequenceId& r)
{
    in >> r.tileset >> r.index;
    // A tile looked up before would belong to the old name and number.
    r.seq.reset();
    return in;
}

}
