#include "ostrel/tessary/game/entity/fire_attack.hpp"

#include "ostrel/tessary/game/entity/damage_type.hpp"
#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializable_class.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/tessary/util/position_units.hpp"

namespace ostrel::tessary {

namespace {

const TileSequenceId fire_attack_pic("inferno", 0, 0);

// A flame grows by a rising speed up to this height, then slows down.
constexpr int growth_height = 64;
// The age at which a flame places the next one of its wall.
constexpr int spread_age = 12;
// No flame grows beyond 121 pixels or lives beyond 84 steps; a saved one
// outside these generous bounds is damaged, before its size overflows a
// drawing or its age a step.
constexpr int max_saved_size = 1024;
constexpr int max_saved_age = 1 << 16;

class FireAttack : public entity {
public:
    FireAttack(int x, int y, int dir) : entity(x, y, -1), dir(dir) {}

    explicit FireAttack(deserializer& d) : entity(d)
    {
        // Height and speed stand before the direction in the stream.
        d >> height >> speed >> dir >> age;
        if (dir < 0 || dir > 7)
            throw deserializer::error("illegal fire attack direction");
        if (height < -max_saved_size || height > max_saved_size || speed < -max_saved_size
            || speed > max_saved_size || age < 0 || age > max_saved_age)
            throw deserializer::error("illegal fire attack size");
    }

    void save(serializer& s) const override
    {
        entity::save(s);
        s << height << speed << dir << age;
    }

    void update() override;
    void draw_subpixel(const game::view& view, int x, int y) const override;

    int get_z() const override { return 19; }
    int get_width() const override { return 32; }
    int get_height() const override { return height; }
    int get_corner_cutoff() const override { return 16; }
    // The bottom row stays on the anchor's row while the flame grows.
    int get_y_offset() const override { return height - 1; }
    bool is_collidable() const override { return false; }

private:
    // One step of growing or sinking; false when the flame ended.
    bool grow();

    int dir;
    // Pixels.
    int height = 1;
    // Pixels per growth step, signed.
    int speed = 1;
    int age = 0;
};

bool FireAttack::grow()
{
    if (speed > 0 && subpixel_check_move_dir(0, pixel_to_eighth(speed)) < pixel_to_eighth(speed))
        speed = -speed;
    // Exclusive: a flame that rose past the growth height this step starts
    // slowing down only at its next growth step.
    if (height <= growth_height) {
        ++speed;
        if (speed == 0)
            return false;
        height += speed;
    } else {
        --speed;
        height += speed;
    }
    return height > 0;
}

void FireAttack::update()
{
    ++age;
    if (age == spread_age)
        launch_fire_attack(get_pixel_x(), get_pixel_y(), dir);
    if (age % 2 == 0 && !grow()) {
        alive = false;
        return;
    }
    if (game::get_frame() % 8 == 0)
        for (const ptr<entity>& e : get_colliders())
            e->take_damage(10, damage_fire);
}

void FireAttack::draw_subpixel(const game::view& view, int x, int y) const
{
    // The top rows of the sprite, as many as the flame is high.
    if (height >= 0)
        game::draw_subpixel_bitmap_section(view, fire_attack_pic, x, y, age, 0, 0, 0, pixel_to_subpixel(32),
                                           pixel_to_subpixel(height), 255);
}

}

bool launch_fire_attack(int x, int y, int dir)
{
    const ptr<entity> flame(new FireAttack(x, y, dir));
    // Added before it moves: a flame that cannot stand still goes with the
    // step's dead objects.
    game::add_object(flame);
    const int leap = pixel_to_eighth(32);
    if (flame->subpixel_move_dir(dir, leap) == leap && flame->subpixel_check_move_dir(4, 1) == 0) {
        flame->play_sound(get_sound("rumble"), 255);
        return true;
    }
    flame->alive = false;
    return false;
}

bool is_fire_attack_burning()
{
    for (const ptr<entity>& e : game::get_objects())
        if (dynamic_cast<const FireAttack*>(e.get()))
            return true;
    return false;
}

serializable_type fire_attack_type()
{
    return serializable_type::of<FireAttack>();
}

}
