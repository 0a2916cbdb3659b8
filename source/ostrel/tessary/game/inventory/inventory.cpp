/*
 * Keeps a count and a worn flag per item for the shared inventory, and runs each item's equip,
 * unequip and use scripts. equip and add call unequip so that each position holds one worn item,
 * apart from the second ring slot, which get_equipped reports separately.
 */
#include "ostrel/tessary/game/inventory/inventory.hpp"

#include <algorithm>

#include "ostrel/tessary/game/entity/clamped_int.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/game/level/generic_scripting.hpp"
#include "ostrel/tessary/scripting/operators.hpp"

namespace ostrel::tessary {

namespace {

// Item scripts run without an own object, with the argument 0.
value run_item_script(const Script& script)
{
    GenericExecutionContext context(ptr<object>(), value(0));
    return script(context, {});
}

void run_handler(const Script& script)
{
    // An item without a handler script runs nothing.
    if (!script.empty())
        run_item_script(script);
}

}

Inventory::Inventory() : items(get_item_data().size())
{
}

void Inventory::add(int item, int n)
{
    // Counts and amounts come from scripts: summed wide, then capped at 999
    // and kept inside the int range below.
    const long long sum = static_cast<long long>(items[item].count) + n;
    // The item is taken off before its count changes, so its unequip script sees the old count.
    if (sum <= 0 && items[item].equipped)
        unequip(item);
    items[item].count = clamped_int(std::min<long long>(sum, Inventory::max_count));
}

void Inventory::equip(int item)
{
    const int pos = get_item_type(item).equip_pos;
    const int occupant = get_equipped(pos);
    if (occupant >= 0) {
        if (pos == equip_ring) {
            if (second_ring >= 0)
                unequip(second_ring);
            // With ring A worn and ring B chosen, any ring already in the second slot is taken
            // off. A then moves to the second slot, still worn, and B becomes the first ring.
            second_ring = occupant;
        } else {
            unequip(occupant);
        }
    }
    items[item].equipped = true;
    run_handler(get_item_type(item).on_equip);
}

void Inventory::unequip(int item)
{
    if (second_ring == item)
        second_ring = -1;
    items[item].equipped = false;
    run_handler(get_item_type(item).on_unequip);
}

void Inventory::auto_equip(int item)
{
    const int pos = get_item_type(item).equip_pos;
    if (pos == equip_none)
        return;
    // A ring is worn when either slot is empty; equip then moves any first ring to the second
    // slot.
    if (get_equipped(pos) < 0 || (pos == equip_ring && second_ring < 0))
        equip(item);
}

bool Inventory::use(int item)
{
    const ItemType& type = get_item_type(item);
    // A use script decides alone: the item is neither worn nor taken off.
    if (!type.on_use.empty())
        return is_true(run_item_script(type.on_use));
    if (type.equip_pos == equip_none)
        return false;
    if (!items[item].equipped)
        equip(item);
    else if (type.equip_pos != equip_spell)
        unequip(item);
    // One spell always stays chosen: a worn spell is not taken off.
    return false;
}

int Inventory::get_equipped(int pos) const
{
    if (pos == equip_second_ring)
        return second_ring;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (items[i].equipped && i != second_ring && get_item_type(i).equip_pos == pos)
            return i;
    return -1;
}

const std::string& Inventory::get_equipped_name(int pos) const
{
    // The returned reference stays valid because the empty name is static.
    static const std::string none;
    const int item = get_equipped(pos);
    return item < 0 ? none : get_item_type(item).name;
}

void Inventory::draw_item(int x, int y, int item, int frame)
{
    if (get_item_tile(item))
        get_item_type(item).appearance.draw(x, y, frame, 0, 255);
}

namespace game {

Inventory& get_inventory()
{
    static Inventory inventory;
    return inventory;
}

}

}
