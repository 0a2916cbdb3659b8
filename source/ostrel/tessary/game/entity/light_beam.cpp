#include "ostrel/tessary/game/entity/light_beam.hpp"

#include <stdexcept>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/entity/damage_type.hpp"
#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/game/entity/missile.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializable_class.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "ostrel/tessary/util/position_units.hpp"

namespace ostrel::tessary {

namespace {

enum beam_type : int { light_beam = 0, fire_beam = 1 };

// By type × 2 + (vertical ? 1 : 0).
const TileSequenceId beam_pics[4] = {
    TileSequenceId("light_beam", 0, 0),
    TileSequenceId("light_beam", 1, 0),
    TileSequenceId("fire_beam", 0, 0),
    TileSequenceId("fire_beam", 1, 0),
};

// Pixels: the length at launch, the most a beam grows in a step, and the
// length of one drawn piece, which is also the beam's thickness.
constexpr int start_length = 16;
constexpr int max_growth = 32;
constexpr int piece = 16;

bool is_vertical(int dir)
{
    return dir == 0 || dir == 4;
}

class Beam : public entity {
public:
    Beam(int x, int y, int type, int dir) : entity(x, y, -1), type(type), dir(dir), vertical(is_vertical(dir)) {}

    explicit Beam(deserializer& d) : entity(d)
    {
        d >> type >> dir >> age >> length;
        if (type != light_beam && type != fire_beam)
            throw deserializer::error("illegal beam type");
        if (dir != 0 && dir != 2 && dir != 4 && dir != 6)
            throw deserializer::error("illegal beam direction");
        // A beam saved in the step it ended comes back and ends at its next
        // step; it grows at most 32 pixels a step, past the map's edge too.
        if (age < 0 || age > life() || length < start_length || length > start_length + max_growth * age)
            throw deserializer::error("illegal beam length");
        vertical = is_vertical(dir);
    }

    void save(serializer& s) const override
    {
        entity::save(s);
        s << type << dir << age << length;
    }

    void update() override;
    void draw_subpixel(const game::view& view, int x, int y) const override;

    int get_z() const override { return 21; }
    int get_width() const override { return vertical ? piece : length; }
    int get_height() const override { return vertical ? length : piece; }
    // Centred across its axis on the origin, reaching `length` from it.
    int get_x_offset() const override { return vertical ? piece / 2 : dir == 2 ? 0 : length; }
    int get_y_offset() const override { return !vertical ? piece / 2 : dir == 4 ? 0 : length; }
    bool is_collidable() const override { return false; }

private:
    int life() const { return type == light_beam ? 64 : 32; }
    // The steps before a beam starts to hurt.
    int harmless_age() const { return type == light_beam ? 16 : 8; }
    void throw_spark() const;

    int type;
    int dir;
    int age = 0;
    // Pixels from the origin.
    int length = start_length;
    // Follows from `dir`; not saved.
    bool vertical;
};

void Beam::update()
{
    ++age;
    if (age >= life()) {
        alive = false;
        return;
    }
    const int advance = subpixel_check_move_dir(dir, pixel_to_eighth(32));
    length += eighth_to_pixel(advance);
    if (game::get_frame() % 8 != 0 || age <= harmless_age())
        return;
    if (type == light_beam && dir == 4 && advance == 0)
        throw_spark();
    for (const ptr<entity>& e : get_colliders()) {
        if (type == light_beam)
            e->take_damage(10, damage_light);
        else
            e->take_damage(8, damage_fire);
    }
}

void Beam::throw_spark() const
{
    // Data without the spark leaves the beam sparkless, said once a run.
    static bool reported = false;
    try {
        const ptr<entity> spark(new Missile("LIGHT_SPARK", get_pixel_x(), get_pixel_y() - get_y_offset() + get_height(),
                                            game::rand(13) - 6, -6, 0));
        game::add_object(spark);
    } catch (const std::runtime_error& e) {
        if (!reported)
            log_error(e.what());
        reported = true;
    }
}

void Beam::draw_subpixel(const game::view& view, int x, int y) const
{
    const TileSequenceId& pic = beam_pics[type * 2 + (vertical ? 1 : 0)];
    const auto draw = [&](int along) {
        const int at = pixel_to_subpixel(along);
        game::draw_subpixel_bitmap(view, pic, vertical ? x : x + at, vertical ? y + at : y, age, 0, 255);
    };
    int along = 0;
    draw(along);
    while (along + piece <= length - piece) {
        along += piece;
        draw(along);
    }
    // The last piece ends flush with the beam, over its neighbour.
    if (along + piece != length)
        draw(length - piece);
}

}

void launch_beam(int x, int y, int type, int dir)
{
    game::add_object(ptr<entity>(new Beam(x, y, type, dir)));
}

void launch_light_beam(int x, int y, int dir)
{
    launch_beam(x, y, light_beam, dir);
}

void launch_fire_beam(int x, int y, int dir)
{
    launch_beam(x, y, fire_beam, dir);
}

serializable_type beam_type()
{
    return serializable_type::of<Beam>();
}

}
