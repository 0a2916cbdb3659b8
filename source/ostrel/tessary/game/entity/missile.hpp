#ifndef OSTREL_TESSARY_GAME_ENTITY_MISSILE_HPP
#define OSTREL_TESSARY_GAME_ENTITY_MISSILE_HPP

#include <string>

#include "ostrel/tessary/game/entity/entity.hpp"

namespace ostrel::tessary {

struct MissileType;

// A projectile of a type from "missiles.txt": it flies straight or, with
// gravity, on an arc, ends at the first wall it cannot move into at all,
// and ends in the step in which it hurts something. It spares colliders of
// its own non-zero alignment and those that do not block its damage type.
class Missile : public entity {
public:
    // At pixel (x, y) with a speed in pixels per step. A type name that the
    // table lacks raises std::runtime_error "Illegal missile name: '" +
    // name + "'". The caller adds the missile to the game.
    Missile(const std::string& type_name, int x, int y, int dx, int dy, int alignment);
    // A type that this game's data lacks is a damaged stream.
    explicit Missile(deserializer& d);

    void save(serializer& s) const override;
    void draw_subpixel(const game::view& view, int x, int y) const override;
    void update() override;
    bool is_restricted_to_underwater() const override;
    int get_z() const override { return 20; }
    int get_width() const override;
    int get_height() const override;
    int get_corner_cutoff() const override { return 4; }
    int get_x_offset() const override;
    int get_y_offset() const override;
    bool is_collidable() const override { return false; }
    int get_alignment() const override { return alignment; }

    // Moves the missile by a launch offset in pixels, right then down;
    // whether both moves were complete.
    bool init_move(int offset_x, int offset_y);
    // Ends the missile at once, as a hit would.
    void explode() { alive = false; }

    // 1/4 pixel per step; positive right and down.
    int vx = 0;
    int vy = 0;
    // The type's position in the table.
    int type = 0;
    int alignment = 0;

private:
    const MissileType& get_type() const;
    // A rotating type turns its box while it flies more up or down than
    // across.
    bool flies_vertically() const;
};

// Whether "missiles.txt" defines a type of that name.
bool has_missile_type(const std::string& type_name);

// Launches a missile from pixel (x, y) moved by the offset in pixels; it is
// added to the game only when that move is free, and the result tells
// whether it was. Raises as the constructor does.
bool fire_missile(const std::string& type_name, int x, int y, int dx, int dy, int offset_x, int offset_y,
                  int alignment);

}

#endif
