#ifndef OSTREL_TESSARY_GAME_INVENTORY_INVENTORY_HPP
#define OSTREL_TESSARY_GAME_INVENTORY_INVENTORY_HPP

#include <string>
#include <vector>

namespace ostrel::tessary {

class deserializer;
class serializer;

// What the heroine carries from level to level: per item of the table a
// count and whether it is worn, and a second ring slot, since two rings can
// be worn. Item arguments are item numbers of the table.
class Inventory {
public:
    struct Item {
        // At most 999; taking more than is carried makes it negative.
        int count = 0;
        // A ring in the second ring slot is worn too.
        bool equipped = false;
    };

    static constexpr int max_count = 999;

    // One empty entry per item of the table, which is read when needed.
    Inventory();

    // Adds n (negative to take away), the count capped at 999. An item worn
    // whose count falls to 0 or below is taken off first, with its script.
    void add(int item, int n);
    // Wears the item, taking off what its position holds: the "unequip"
    // script of the item taken off runs before the "equip" script of the
    // new one. A ring displaces the ring of the second slot instead, and
    // the worn ring moves there, still worn, without a script.
    void equip(int item);
    // Takes the item off and runs its "unequip" script.
    void unequip(int item);
    // Wears the item only when its position is free (or, for a ring, while
    // the second ring slot is); for a received item.
    void auto_equip(int item);
    // Runs the item's "use" script, true when it gives a true value; an
    // item without one is worn, or taken off unless it is a spell.
    bool use(int item);

    // The item worn at the position, -1 when none: the lowest item number of
    // that position that is worn, leaving out the second slot's ring; for
    // equip_second_ring, that ring.
    int get_equipped(int pos) const;
    // Its name, "" when none; valid for the whole run.
    const std::string& get_equipped_name(int pos) const;

    // The item's picture with its top-left corner at screen pixel (x, y);
    // nothing for an item without one.
    static void draw_item(int x, int y, int item, int frame);
    // Runs the inventory window until the player closes it.
    void menu();

    // Indexed by item number.
    std::vector<Item> items;

private:
    friend serializer& operator<<(serializer& s, const Inventory& inventory);
    friend deserializer& operator>>(deserializer& d, Inventory& inventory);

    // Item number of the ring in the second ring slot, -1 when it is empty.
    int second_ring = -1;
};

// The worn and carried items by name, then the second slot's ring by name.
serializer& operator<<(serializer& s, const Inventory& inventory);
// Replaces the inventory with the one the stream holds, without scripts. A
// name the table lacks, or a count above 999, is a damaged stream
// (deserializer::error) and leaves the inventory as it was.
deserializer& operator>>(deserializer& d, Inventory& inventory);

namespace game {

// The program's one inventory, made at the first call.
Inventory& get_inventory();

}

}

#endif
