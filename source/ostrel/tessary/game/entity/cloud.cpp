/*
 * A gas cloud that lives a time set by its size and, every 8th step in its middle span, hurts each
 * collider whose position lies in its box. It can be saved and restored through the serializable
 * type.
 */
#include "ostrel/tessary/game/entity/cloud.hpp"

#include <algorithm>

#include "ostrel/tessary/game/entity/damage_type.hpp"
#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializable_class.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "ostrel/tessary/util/position_units.hpp"

namespace ostrel::tessary {

namespace {

// The size sets the width and the lifetime: a saved cloud beyond this bound
// is damaged.
constexpr int max_size = 1024;

class cloud : public entity {
public:
    // Clamping keeps the width and lifetime small, and it makes every new cloud pass the check
    // that loading applies.
    cloud(int x, int y, int size) : entity(x, y, -1), size(std::clamp(size, 0, max_size)) {}

    explicit cloud(deserializer& d) : entity(d)
    {
        // Read in the order `save` writes: timer first, then size.
        d >> timer >> size;
        // A cloud saved in the step it ended holds its last timer.
        if (size < 0 || size > max_size || timer < 0 || timer > lifetime())
            throw deserializer::error("illegal cloud");
    }

    void save(serializer& s) const override
    {
        entity::save(s);
        s << timer << size;
    }

    void update() override
    {
        // For example size 0 gives a lifetime of 64 steps, so the cloud ends on step 64; size 1
        // gives 96.
        if (++timer >= lifetime()) {
            alive = false;
            return;
        }
        // With size 1 the hits fall on steps 32, 40, 48, 56 and 64; with size 0 only step 32 hits.
        if (timer < 32 || timer > 32 * size + 32 || timer % 8 != 0)
            return;
        // The position decides, not the box: alignment plays no part.
        for (const ptr<entity>& e : get_colliders())
            if (e->get_pixel_x() >= get_left() && e->get_pixel_x() < get_right() && e->get_pixel_y() >= get_top()
                && e->get_pixel_y() < get_bottom())
                e->take_damage(2, damage_gas);
    }

    void draw_subpixel(const game::view& view, int x, int y) const override
    {
        game::draw_subpixel_bar(view, x, y, pixel_to_subpixel(get_width()), pixel_to_subpixel(get_height()),
                                0x0000FF80);
    }

    int get_z() const override { return 32; }
    // Size 0 gives 64 pixels, size 1024 gives 16448.
    int get_width() const override { return 16 * size + 64; }
    int get_height() const override { return 64; }
    // Others do not collide with the cloud; it finds its victims through `get_colliders` itself.
    bool is_collidable() const override { return false; }

private:
    int lifetime() const { return 32 * size + 64; }

    // Steps lived.
    int timer = 0;
    int size;
};

}

void create_cloud(int x, int y, int size)
{
    game::add_object(ptr<entity>(new cloud(x, y, size)));
}

serializable_type cloud_type()
{
    return serializable_type::of<cloud>();
}

}
