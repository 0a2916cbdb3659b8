#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"

namespace ostrel::tessary {

serializer& operator<<(serializer& s, const Inventory& inventory)
{
    int carried = 0;
    for (const Inventory::Item& i : inventory.items)
        if (i.count != 0)
            ++carried;
    s << carried;
    // An item worn while none is carried is not written, and so is not worn
    // after loading.
    for (int n = 0; n < static_cast<int>(inventory.items.size()); ++n)
        if (inventory.items[n].count != 0)
            s << get_item_type(n).name << inventory.items[n].count << inventory.items[n].equipped;
    return s << (inventory.second_ring < 0 ? std::string() : get_item_type(inventory.second_ring).name);
}

deserializer& operator>>(deserializer& d, Inventory& inventory)
{
    // Read into a fresh inventory, so that a damaged stream changes nothing.
    Inventory loaded;
    int carried = 0;
    d >> carried;
    if (carried < 0)
        throw deserializer::error("negative number of items");
    for (int i = 0; i < carried; ++i) {
        std::string name;
        d >> name;
        Inventory::Item& item = loaded.items[item_name_in_stream(name)];
        d >> item.count >> item.equipped;
        // Negative counts are the game's own; counts above 999 never are.
        if (item.count > Inventory::max_count)
            throw deserializer::error("item count above 999");
    }
    std::string second_ring;
    d >> second_ring;
    loaded.second_ring = second_ring.empty() ? -1 : item_name_in_stream(second_ring);
    inventory = loaded;
    return d;
}

}
