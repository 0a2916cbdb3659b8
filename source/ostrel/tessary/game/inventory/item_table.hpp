#ifndef OSTREL_TESSARY_GAME_INVENTORY_ITEM_TABLE_HPP
#define OSTREL_TESSARY_GAME_INVENTORY_ITEM_TABLE_HPP

#include <map>
#include <string>
#include <vector>

#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "ostrel/tessary/scripting/script.hpp"

namespace ostrel::tessary {

class token_scanner;

// Where an item is worn. The second ring slot never comes from the item
// file: the inventory names its slot by it.
enum equip_position : int {
    equip_none = -1,
    equip_spell = 0,
    equip_medallion = 1,
    equip_ring = 2,
    equip_second_ring = 3,
    equip_neck = 4,
};

// One item of "items.txt".
struct ItemType {
    // Reads the definition's property lines; a faulty line is logged and
    // skipped, and what it set before the fault stays.
    ItemType(const std::string& name, token_scanner& block);

    std::string name;
    // Empty (no tile-set name) for an item without a picture.
    TileSequenceId appearance;
    // The description under the grid of the item windows.
    std::string text;
    // The price in "GOLD_COIN"; -1 for an item that is neither bought nor
    // sold.
    int value = -1;
    int equip_pos = equip_none;
    // Without code when the file gives no handler.
    Script on_use;
    Script on_equip;
    Script on_unequip;
};

// The items of "items.txt" in the order of their definitions; an item's
// position is its number.
class item_data {
public:
    // Reads "items.txt"; a missing file raises ostrel::file_not_found.
    item_data();
    // Reads the table from its text.
    explicit item_data(const std::string& text);

    // The number of the item of that name; any other name raises
    // std::runtime_error "Illegal item name: '" + name + "'".
    int find(const std::string& name) const;
    // The same with -1 for a name the table lacks.
    int find_or_none(const std::string& name) const;
    // Item number n, 0 <= n < size().
    const ItemType& get(int n) const;
    int size() const { return static_cast<int>(types.size()); }
    // Drops the tiles that the items' pictures have resolved.
    void forget_tiles() const;

private:
    std::vector<ItemType> types;
    std::map<std::string, int> index;
};

// The program's table, read at the first call and kept for the run.
const item_data& get_item_data();
// Lookups in that table.
int item_name_to_num(const std::string& name);
const ItemType& get_item_type(int n);
TileSequenceId get_item_seq(const std::string& name);

// The number of an item that a saved game names; a name the table lacks is
// logged and makes the stream a damaged one (deserializer::error).
int item_name_in_stream(const std::string& name);

// The tile of item n's picture; null for an item without one and for a
// tile that its set lacks (which the set logs). Every drawing of an item's
// picture asks here first: the table forgets the tiles it resolved when SDL
// shuts down, as the tile-set cache that holds them empties.
const Tile* get_item_tile(int n);

}

#endif
