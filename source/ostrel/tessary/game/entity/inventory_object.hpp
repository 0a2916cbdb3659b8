#ifndef OSTREL_TESSARY_GAME_ENTITY_INVENTORY_OBJECT_HPP
#define OSTREL_TESSARY_GAME_ENTITY_INVENTORY_OBJECT_HPP

#include <string>

#include "ostrel/tessary/game/entity/entity.hpp"

namespace ostrel::tessary {

// An item lying in a level: a number of one item that falls, bounces, slides
// until it stops and goes into the inventory, with a chime, when the player
// touches it. Its box is the size of the item's picture.
class InventoryObject : public entity {
public:
    // At pixel (x, y), bound to the level flag (-1 for none), `count` of the
    // named item, with speeds in quarter pixels per step. A name the item
    // table lacks raises std::runtime_error "Illegal item name: '" + name +
    // "'" before the level flag is touched.
    InventoryObject(int x, int y, int flag_id, const std::string& name, int count, int vx, int vy);
    // A name the item table lacks is a damaged stream.
    explicit InventoryObject(deserializer& d);

    // After the entity's fields: the item's name, the count and the speeds.
    void save(serializer& s) const override;
    void draw_subpixel(const game::view& view, int x, int y) const override;
    // Moves sideways, falls, moves down, then is collected when it touches
    // the player.
    void update() override;
    int get_z() const override { return 8; }
    // The image size of the picture's tile set; an item without one has the
    // entity's default size (logged once per item).
    int get_width() const override;
    int get_height() const override;

    // Quarter pixels per step; gravity makes vy at most 64.
    int vx;
    int vy;
    int item;
    int count;

private:
    InventoryObject(int item, int x, int y, int flag_id, int count, int vx, int vy);
};

}

#endif
