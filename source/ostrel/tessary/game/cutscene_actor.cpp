/*
 * Each update moves an actor by its whole-pixel velocity and advances its animation one frame; a
 * change of appearance starts the new sequence at frame 0.
 */
#include "ostrel/tessary/game/cutscene_actor.hpp"

namespace ostrel::tessary::cutscene {

Entity::Entity(int x, int y, int id, const TileSequenceId& appearance, int dx, int dy, int z)
    : entity(x, y, -1), id(id), appearance(appearance), dx(dx), dy(dy), z(z)
{
}

void Entity::draw_subpixel(const game::view& view, int x, int y) const
{
    game::draw_subpixel_bitmap(view, appearance, x, y, anim_frame, 0, 255);
}

void Entity::update()
{
    // A velocity of (2, 0) moves the actor two pixels right every step.
    set_x(get_pixel_x() + dx);
    set_y(get_pixel_y() + dy);
    ++anim_frame;
}

void Entity::set_appearance(const TileSequenceId& a)
{
    appearance = a;
    anim_frame = 0;
}

}
