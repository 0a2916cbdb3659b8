#include "ostrel/tessary/game/spell_slot.hpp"

#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/game/inventory/named_item.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"

namespace ostrel::tessary::game::detail {

void draw_spell_slot(int frame)
{
    constexpr int x = 16;
    constexpr int y = 48;
    const Inventory& inventory = get_inventory();
    const int spell = inventory.get_equipped(equip_spell);
    if (spell >= 0)
        Inventory::draw_item(x, y, spell, frame);
    // Looked up once: the frame asks at every drawing.
    static const named_item collar("COLLAR_SPELL_SUPPRESSION");
    // Made anew at each drawing rather than kept: a kept reference would
    // hold a tile of the tile-set cache past SDL's shut-down.
    if (collar.is_equipped_in(inventory))
        TileSequenceId("misc16x16", 5, 0).draw(x, y, 0, 0, 255);
}

}
