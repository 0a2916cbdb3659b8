/*
 * Implements the entity base. Positions are kept in 1/8 pixel and copied to the previous position
 * at each step, so drawing can interpolate between the two in 1/256 pixel. Construction binds the
 * entity to a level flag and sets it. Scripts read the position and flag, and run a few actions,
 * through call_method and set_attribute; any unknown identifier falls to object. Saving writes
 * only the current position, and loading puts it in both the current and the previous one.
 */
#include "ostrel/tessary/game/entity/entity.hpp"

#include <typeinfo>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/entity/speech_bubble.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/scripting/common_identifiers.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "ostrel/tessary/scripting/value.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/tessary/util/position_units.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

// A still coordinate is drawn on its nearest whole pixel (halves upward); a
// moving one between its two positions by the step fraction f, rounded to
// the nearest 1/256 pixel. Wide arithmetic keeps positions near the ends of
// the int range from overflowing.
int interpolated(int previous, int current, int f)
{
    // For example, a still entity at 12 eighths (1.5 pixels) adds 4, lands on pixel 2, and is
    // drawn at 512.
    if (previous == current)
        return static_cast<int>(
            pixel_to_subpixel(eighth_to_pixel(static_cast<long long>(current) + eighths_per_pixel / 2)));
    OSTREL_ASSERT(f >= 0 && f <= 256);
    const long long a = eighth_to_subpixel(static_cast<long long>(previous));
    const long long b = eighth_to_subpixel(static_cast<long long>(current));
    // For example, moving from 0 to 8 eighths at f = 128 gives a = 0 and b = 256, and (128 * 256 +
    // 128) >> 8 = 128, half a pixel; the +128 rounds to the nearest value.
    return static_cast<int>(a + ((f * (b - a) + 128) >> 8));
}

}

entity::entity(int x, int y, int flag_id)
    : x(pixel_to_eighth(x)), y(pixel_to_eighth(y)), prev_x(this->x), prev_y(this->y), flag_id(flag_id)
{
    // Runs after flag_id is initialised, since set_flag reads it.
    set_flag(true);
}

entity::entity(deserializer& d) : object(d), x(0), y(0)
{
    // Only one position is stored. It becomes both the previous and the current one, so the first
    // frame after loading draws the entity still.
    d >> prev_x >> prev_y >> flag_id;
    x = prev_x;
    y = prev_y;
}

void entity::save(serializer& s) const
{
    object::save(s);
    s << x << y << flag_id;
}

value entity::call_method(identifier id, const std::vector<value>& args)
{
    switch (id.index()) {
    case id_x:
        return get_pixel_x();
    case id_y:
        return get_pixel_y();
    case id_die:
        alive = false;
        return 0;
    case id_left:
        return get_left();
    case id_top:
        return get_top();
    case id_right:
        return get_right();
    case id_bottom:
        return get_bottom();
    case id_flag_id:
        return flag_id;
    case id_flag:
        return get_flag() ? 1 : 0;
    case id_deactivate:
        deactivate();
        return 0;
    case id_alignment:
        return get_alignment();
    case id_class_name:
        return value("");
    case id_speak:
        speak(args);
        return 0;
    default:
        return object::call_method(id, args);
    }
}

void entity::set_attribute(identifier id, value v)
{
    switch (id.index()) {
    case id_x:
        set_x(v.to_int());
        break;
    case id_y:
        set_y(v.to_int());
        break;
    case id_flag_id:
        set_flag_id(v.to_int());
        break;
    case id_flag:
        // An object counts as true; an integer when it is not 0.
        set_flag(!v.is_int() || v.to_int() != 0);
        break;
    default:
        object::set_attribute(id, v);
    }
}

void entity::speak(const std::vector<value>& args)
{
    // Everything is converted before the open balloons go, so that a failed
    // conversion leaves them open.
    ptr<entity> target;
    int code = 0;
    // With fewer than four arguments there is no notify target and the code stays 0; a third
    // argument on its own is ignored.
    if (args.size() >= 4) {
        // The cast gives null when the object is not an entity, so the balloon then has no target.
        target = ptr<entity>(dynamic_cast<entity*>(args[2].to_object_ptr().get()));
        code = args[3].to_int();
    }
    std::vector<std::string> choices;
    // Arguments from the fifth on are the answers, in order.
    for (std::size_t i = 4; i < args.size(); ++i)
        choices.push_back(args[i].to_string());
    // With fewer than two arguments the open balloons are only closed, and none is opened.
    if (args.size() >= 2)
        game::open_speech_bubble(ptr<entity>(this), args[0].to_string(), args[1].to_int(), target, code, choices);
    else
        game::objects().speech_bubbles.clear();
}

boost::shared_ptr<Sound> entity::get_music() const
{
    return nullptr;
}

void entity::deactivate()
{
    set_flag(false);
    alive = false;
}

int entity::get_screen_x(const game::view& view) const
{
    return interpolated(prev_x, x, view.fraction);
}

int entity::get_screen_y(const game::view& view) const
{
    return interpolated(prev_y, y, view.fraction);
}

void entity::set_flag(bool on)
{
    if (flag_id >= 0)
        game::set_level_flag(flag_id, on);
}

bool entity::get_flag() const
{
    return flag_id >= 0 && game::get_level_flag(flag_id);
}

void entity::set_flag_id(int id)
{
    flag_id = id;
    set_flag(true);
}

void entity::play_sound(const boost::shared_ptr<Sound>& sound, int volume) const
{
    // The sound must not be null; the assertion checks this before it reaches the game.
    OSTREL_ASSERT(!!sound);
    game::play_sound_at(sound, get_pixel_x(), get_pixel_y(), volume);
}

void entity::draw_subpixel_interpolated(const game::view& view) const
{
    const int sx = get_screen_x(view);
    const int sy = get_screen_y(view);
    try {
        // The visual offsets move the point from the anchor to the visual box's top-left corner,
        // converted to 1/256 pixel.
        draw_subpixel(view, sx - pixel_to_subpixel(get_vis_x_offset()),
                      sy - pixel_to_subpixel(get_vis_y_offset()));
    } catch (...) {
        // The logged name is that of the dynamic class.
        log_error("Exception in %s::draw_subpixel...", typeid(*this).name());
    }
}

}
