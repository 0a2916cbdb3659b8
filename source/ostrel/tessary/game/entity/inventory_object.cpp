#include "ostrel/tessary/game/entity/inventory_object.hpp"

#include <map>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/entity/clamped_int.hpp"
#include "ostrel/tessary/game/entity/tile_image_size.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "ostrel/tessary/sound/sound.hpp"

namespace ostrel::tessary {

namespace {

struct pickup_size {
    int width;
    int height;
};

// Asked at every collision query, so worked out once per item.
const pickup_size& size_of(int item)
{
    static std::map<int, pickup_size> sizes;
    auto found = sizes.find(item);
    if (found == sizes.end()) {
        const ItemType& type = get_item_type(item);
        pickup_size size{tile_image_width(type.appearance), tile_image_height(type.appearance)};
        // A box of no size could never be collected.
        if (size.width <= 0 || size.height <= 0) {
            log_error("Item '%s' has no picture size; its pickups are 32 by 32 pixels", type.name);
            size = {32, 32};
        }
        found = sizes.emplace(item, size).first;
    }
    return found->second;
}

int item_from_stream(deserializer& d)
{
    std::string name;
    d >> name;
    return item_name_in_stream(name);
}

}

InventoryObject::InventoryObject(int x, int y, int flag_id, const std::string& name, int count, int vx, int vy)
    : InventoryObject(item_name_to_num(name), x, y, flag_id, count, vx, vy)
{
}

InventoryObject::InventoryObject(int item, int x, int y, int flag_id, int count, int vx, int vy)
    : entity(x, y, flag_id), vx(vx), vy(vy), item(item), count(count)
{
}

InventoryObject::InventoryObject(deserializer& d) : entity(d), item(item_from_stream(d))
{
    d >> count >> vx >> vy;
}

void InventoryObject::save(serializer& s) const
{
    entity::save(s);
    s << get_item_type(item).name << count << vx << vy;
}

void InventoryObject::update()
{
    // Speeds from scripts may be anything: the distances are made wide.
    if (subpixel_move_dir(2, clamped_int(2LL * vx)) == 0)
        vx = 0;
    if (vy <= 63)
        ++vy;
    // Only a move blocked at once bounces; one cut short bounces next step.
    if (vy != 0 && subpixel_move_dir(4, clamped_int(2LL * vy)) == 0) {
        if (vy > 0) {
            vy = -(vy >> 1);
            if (vy >= -3)
                vx = 0;
        } else {
            vy = 0;
        }
    }
    const ptr<entity> player = game::get_player();
    if (alive && player && check_collision(*this, *player)) {
        play_sound(get_sound("chimehi"), 255);
        // Not deactivate: the level flag stays set, so that the map code
        // does not make the item again.
        alive = false;
        Inventory& inventory = game::get_inventory();
        inventory.add(item, count);
        inventory.auto_equip(item);
    }
}

void InventoryObject::draw_subpixel(const game::view& view, int x, int y) const
{
    if (get_item_tile(item))
        game::draw_subpixel_bitmap(view, get_item_type(item).appearance, x, y, game::get_frame(), 0, 255);
}

int InventoryObject::get_width() const
{
    return size_of(item).width;
}

int InventoryObject::get_height() const
{
    return size_of(item).height;
}

}
