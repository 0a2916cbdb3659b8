#ifndef OSTREL_TESSARY_GAME_ENTITY_CORPSE_HPP
#define OSTREL_TESSARY_GAME_ENTITY_CORPSE_HPP

#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"

namespace ostrel::tessary {

// A body left in a level: one sprite, animated with the game's frame, that
// slides to a halt, falls, slides off slopes and edges, and floats up in
// water. It hurts nothing and nothing hurts it.
class Corpse : public entity {
public:
    // At pixel (x, y) bound to the level flag `flag_id` (none when
    // negative), moving by (dx, dy) quarter pixels a step; the caller adds
    // it to the game.
    Corpse(int x, int y, int dx, int dy, const TileSequenceId& seq, int flag_id);
    explicit Corpse(deserializer& d);

    // The entity part, the speeds, then the sprite's tile set and tile (its
    // style is not kept).
    void save(serializer& s) const override;
    void draw_subpixel(const game::view& view, int x, int y) const override;
    void update() override;
    // The size of the sprite's tile.
    int get_width() const override;
    int get_height() const override;

    TileSequenceId sequence;
    // Quarter pixels (2 subpixels) per step; right and down are positive.
    int dx;
    int dy;
};

}

#endif
