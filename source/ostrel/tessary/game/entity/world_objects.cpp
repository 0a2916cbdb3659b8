#include "ostrel/tessary/game/entity/world_objects.hpp"

#include "ostrel/tessary/game/entity/entity.hpp"

namespace ostrel::tessary::game {

std::vector<ptr<entity>> get_collidable_objects_in(int left, int top, int right, int bottom)
{
    return installed_services().get().get_collidable_objects_in(left, top, right, bottom);
}

std::vector<ptr<entity>> get_subpixel_collidable_objects_in(int left, int top, int right, int bottom)
{
    return installed_services().get().get_subpixel_collidable_objects_in(left, top, right, bottom);
}

std::vector<ptr<entity>> get_subpixel_collidable_walls_in(int left, int top, int right, int bottom)
{
    return installed_services().get().get_subpixel_collidable_walls_in(left, top, right, bottom);
}

ptr<entity> get_player()
{
    return installed_services().get().get_player();
}

std::vector<ptr<entity>> get_objects()
{
    return installed_services().get().get_objects();
}

void add_object(ptr<entity> e)
{
    installed_services().get().add_object(e);
}

}
