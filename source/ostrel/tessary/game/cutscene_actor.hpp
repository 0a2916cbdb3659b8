#ifndef OSTREL_TESSARY_GAME_CUTSCENE_ACTOR_HPP
#define OSTREL_TESSARY_GAME_CUTSCENE_ACTOR_HPP

#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"

namespace ostrel::tessary::cutscene {

// An actor of a cutscene: an animated tile on the stage, moving by whole
// pixels each step. Its position is the top-left corner of the sprite. It
// lives only in a cutscene's object list and is never saved.
class Entity : public entity {
public:
    // At pixel (x, y), bound to no level flag, animation frame 0.
    Entity(int x, int y, int id, const TileSequenceId& appearance, int dx, int dy, int z);

    void draw_subpixel(const game::view& view, int x, int y) const override;
    // Moves by the velocity and animates one frame.
    void update() override;
    int get_z() const override { return z; }
    int get_x_offset() const override { return 0; }
    int get_y_offset() const override { return 0; }
    bool is_always_active() const override { return true; }

    void set_appearance(const TileSequenceId& a);

    // Where balloons point, in pixels from the position.
    int hot_x = 0;
    int hot_y = 0;
    // The number of the actor's name; several actors may share one.
    const int id;
    TileSequenceId appearance;
    // Pixels per step.
    int dx;
    int dy;
    int anim_frame = 0;
    const int z;
};

}

#endif
