#ifndef OSTREL_TESSARY_GAME_INVENTORY_NAMED_ITEM_HPP
#define OSTREL_TESSARY_GAME_INVENTORY_NAMED_ITEM_HPP

#include <string>
#include <utility>

namespace ostrel::tessary {

class Inventory;

// The number of the item of that name, or -1 when the table lacks it: code
// and area files that name items go on without them. Each missing name is
// logged once, as "Illegal item name: '" + name + "'".
int find_item(const std::string& name);

// An item that the code names ("GOLD_COIN", "RING_SPEED"), looked up at its
// first use and then known. An item the table lacks counts 0, is never worn
// and takes nothing.
class named_item {
public:
    explicit named_item(std::string name) : name(std::move(name)) {}

    // -1 when the table lacks the item.
    int number() const;
    int count_in(const Inventory& inventory) const;
    bool is_equipped_in(const Inventory& inventory) const;
    // Inventory::add, when the table has the item.
    void add_to(Inventory& inventory, int n) const;

private:
    std::string name;
    // Before the first lookup the table may not have been read.
    mutable bool resolved = false;
    mutable int num = -1;
};

}

#endif
