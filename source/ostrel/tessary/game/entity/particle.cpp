/*
 * Provides particles whose behaviour all comes from named types in one shared table. A particle
 * stores its type by pointer and saves it by name, so loading looks the name up again. Each update
 * ages the particle, kills it at its type's frame count, and applies friction every fourth age,
 * gravity every step, and bounce when a move is blocked. Drawing uses the age both as the
 * animation frame and to pick a fade style.
 */
#include "ostrel/tessary/game/entity/particle.hpp"

#include <stdexcept>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/entity/clamped_int.hpp"
#include "ostrel/tessary/game/entity/particle_type.hpp"
#include "ostrel/tessary/game/entity/tile_image_size.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_style.hpp"
#include "ostrel/tessary/scripting/container_serialization.hpp"
#include "ostrel/tessary/util/singleton_helper.hpp"
#include "ostrel/tessary/util/step_count.hpp"

namespace ostrel::tessary {

namespace {

const particle_types& table()
{
    return *singleton_helper<particle_types>::get_ptr();
}

const particle_type& type_from_stream(deserializer& d)
{
    std::string name;
    d >> name;
    // The lookup's runtime_error becomes a stream error, so a bad save fails the load the same way
    // as other damaged data.
    try {
        return table().get(name);
    } catch (const std::runtime_error& e) {
        // The stream names a type that this game's data lacks.
        log_error(e.what());
        throw deserializer::error("illegal particle type");
    }
}

// A speed times num / den, truncating toward zero.
int scaled(long long speed, long long num, long long den)
{
    // Example: speed -7 with num 15 and den 16 gives -105 / 16 = -6.
    return clamped_int(speed * num / den);
}

}

particle::particle(const particle_type& type, int x, int y, int dx, int dy, ptr<entity> source)
    : entity(x, y, -1), type(&type), dx(dx), dy(dy), source(std::move(source))
{
}

particle::particle(deserializer& d) : entity(d), type(&type_from_stream(d))
{
    d >> dx >> dy >> age >> source;
    // The age counts up from 0.
    if (age < 0)
        throw deserializer::error("illegal particle age");
}

void particle::save(serializer& s) const
{
    entity::save(s);
    s << type->name << dx << dy << age << source;
}

void particle::update()
{
    // A particle saved in the step it ended comes back at its last age, its
    // type's frames, which may be the highest int.
    count_up(age);
    // The particle dies before it moves in its last step.
    if (age >= type->frames) {
        alive = false;
        return;
    }
    if (age % 4 == 0) {
        // Example: friction 2 turns a speed of 40 into 40 × 14 / 16 = 35.
        dx = scaled(dx, 16LL - type->friction, 16);
        dy = scaled(dy, 16LL - type->friction, 16);
    }
    dy = clamped_int(static_cast<long long>(dy) + type->gravity);
    // A blocked axis turns its own speed round; both keep bounce / 8.
    if (dx != 0 && subpixel_move_dir(2, dx) == 0) {
        // Example: with bounce 4, a blocked dx of 40 becomes -20 and dy is halved too.
        dx = scaled(-static_cast<long long>(dx), type->bounce, 8);
        dy = scaled(dy, type->bounce, 8);
    }
    if (dy != 0 && subpixel_move_dir(4, dy) == 0) {
        dx = scaled(dx, type->bounce, 8);
        dy = scaled(-static_cast<long long>(dy), type->bounce, 8);
    }
}

void particle::draw_subpixel(const game::view& view, int x, int y) const
{
    int style = 0;
    // The thresholds rise from fade_start to fade_quarter, so the latest one is tested first.
    if (age >= type->fade_quarter)
        style = tile_transparency_1;
    else if (age >= type->fade_half)
        style = tile_transparency_2;
    else if (age >= type->fade_start)
        style = tile_transparency_1 | tile_transparency_2;
    game::draw_subpixel_bitmap(view, type->appearance, x, y, age, style, 255);
}

int particle::get_z() const
{
    return type->z;
}

int particle::get_vis_width() const
{
    return tile_image_width(type->appearance);
}

int particle::get_vis_height() const
{
    return tile_image_height(type->appearance);
}

ptr<entity> create_particle(const std::string& name, int x, int y, int dx, int dy, ptr<entity> source)
{
    // The lookup throws before any particle is built.
    return ptr<entity>(new particle(table().get(name), x, y, dx, dy, std::move(source)));
}

}
