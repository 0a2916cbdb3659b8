/*
 * Resolves item names to table numbers, logging each missing name once. named_item caches the
 * result of find_item in mutable fields, so its first call of any method reads the table and later
 * calls reuse the number, -1 included.
 */
#include "ostrel/tessary/game/inventory/named_item.hpp"

#include <set>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"

namespace ostrel::tessary {

int find_item(const std::string& name)
{
    static std::set<std::string> reported;
    const int n = get_item_data().find_or_none(name);
    // insert().second is true only the first time a name is stored, so repeated lookups of the
    // same missing name stay silent.
    if (n < 0 && reported.insert(name).second)
        log_error("Illegal item name: '%s'", name);
    return n;
}

int named_item::number() const
{
    if (!resolved) {
        num = find_item(name);
        resolved = true;
    }
    return num;
}

int named_item::count_in(const Inventory& inventory) const
{
    return number() < 0 ? 0 : inventory.items[number()].count;
}

bool named_item::is_equipped_in(const Inventory& inventory) const
{
    return number() >= 0 && inventory.items[number()].equipped;
}

void named_item::add_to(Inventory& inventory, int n) const
{
    if (number() >= 0)
        inventory.add(number(), n);
}

}
