/*
 * Picks the heroine's chapter record and turns her move, look and cast states into the layered
 * sprites drawn for her: body, hand glow and fire beam. get_bitmap_descs picks a body tile from
 * the record's row for move_state. It then places the glow and the beam at the hand point that
 * get_cast_rel_xy gives, shifted up when she is crouched. Glow and beam frames run on magic_timer,
 * so they start over whenever a cast state resets it. draw_subpixel draws the creature and then,
 * while select is held outside a cast, the grid of owned magic items around her.
 */
#include "ostrel/tessary/game/entity/player_appearance.hpp"

#include "ostrel/tessary/game/entity/player.hpp"
#include "ostrel/tessary/game/entity/player_underwater.hpp"
#include "ostrel/tessary/game/entity/spell_grid.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_style.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

// Rows follow the move_state_value order, one per state from standing to landing. Index 0 is the
// young record; index 1 is used once "chapter" is above 1.
const player_appearance appearances[] = {
    {32,
     48,
     {
         {"young_quenna_stand", {8, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3}},
         {"young_quenna_walk", {0, 1, 2, 2, 3, 4, 5, 5, 0, 1, 2, 2}},
         {"young_quenna_down", {0, 1, 2, 2, 3, 4, 5, 5, 0, 1, 2, 2}},
         {"young_quenna_up", {0, 1, 2, 2, 3, 4, 5, 5, 0, 1, 2, 2}},
         {"young_quenna_jump", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}},
         {"young_quenna_fall", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}},
         {"young_quenna_stand", {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3}},
         {"young_quenna_crouch", {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3}},
         {"young_quenna_crouch", {6, 7, 7, 7, 6, 7, 7, 7, 6, 7, 7, 7}},
         {"young_quenna_crouch", {4, 5, 5, 5, 4, 5, 5, 5, 4, 5, 5, 5}},
         {"young_quenna_land", {0, 1, 2, 2, 3, 4, 5, 5, 0, 1, 2, 2}},
     }},
    {32,
     56,
     {
         {"strale_quenna_stand", {8, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3}},
         {"strale_quenna_walk", {0, 1, 2, 2, 3, 4, 5, 5, 0, 1, 2, 2}},
         {"strale_quenna_down", {0, 1, 2, 2, 3, 4, 5, 5, 0, 1, 2, 2}},
         {"strale_quenna_up", {0, 1, 2, 2, 3, 4, 5, 5, 0, 1, 2, 2}},
         {"strale_quenna_jump", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
         {"strale_quenna_fall", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
         {"strale_quenna_stand", {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3}},
         {"strale_quenna_crouch", {0, 3, 6, 7, 0, 3, 6, 7, 0, 3, 6, 7}},
         {"strale_quenna_crouch", {2, 5, 5, 5, 2, 5, 5, 5, 2, 5, 5, 5}},
         {"strale_quenna_crouch", {1, 4, 4, 4, 1, 4, 4, 4, 1, 4, 4, 4}},
         {"strale_quenna_land", {0, 1, 2, 2, 3, 4, 5, 5, 0, 1, 2, 2}},
     }},
};

// The glow in her hand by element: ice, lightning, fire.
const char* const magic_names[] = {"ice_magic", "electric_magic", "fire_magic"};

// The fire beam's body: horizontal, then vertical. Looked up at each draw,
// as the lightning's pieces are.
TileSequenceId beam_pic(bool vertical)
{
    return TileSequenceId("fire_beam", vertical ? 1 : 0, 0);
}

// Only her body layer is built with tinted true; the glow, the beam head and the beam body all
// pass false.
bitmap_desc layer(const TileSequenceId& sequence, int x, int y, int frame, bool tinted)
{
    bitmap_desc d;
    d.sequence = sequence;
    d.x = x;
    d.y = y;
    d.frame = frame;
    d.tinted = tinted;
    return d;
}

// 0 plain, 1 charging or charged, 2 and 3 the casting poses.
int pose_of(const Player& p)
{
    switch (p.cast_state) {
    case Player::charging:
    case Player::charged:
        return 1;
    case Player::casting:
        // The first casting pose covers magic_timer 0 to 3 and the second pose covers 4 on, while
        // the glow lasts through 4.
        return p.magic_timer <= 3 ? 2 : 3;
    default:
        return 0;
    }
}

}

const player_appearance& get_player_appearance()
{
    // Any chapter value of 1 or less, including 0 and negatives, selects the young record.
    return appearances[game::var("chapter") > 1 ? 1 : 0];
}

std::vector<bitmap_desc> Player::get_bitmap_descs() const
{
    // Crouched, her frame starts 32 pixels lower and the sprites are drawn
    // 32 higher in it, so they keep their place on the screen.
    const int top = move_state == crouched ? -32 : 0;
    // move_state indexes the record's 11 rows; the deserializer's range check keeps loaded values
    // inside them.
    OSTREL_ASSERT(move_state >= 0 && move_state < 11);
    const player_animation& body = get_player_appearance().animations[move_state];
    unsigned int style = 0;
    if (game::var("player_stealth") != 0)
        style |= tile_transparency_2;
    if (game::var("player_power") != 0)
        style |= 7;
    // look_state 3 uses the ahead tiles. For example, looking down (2) in the second casting pose
    // gives tile index 2 * 4 + 3 = 11.
    const int tile = body.tiles[(look_state % 3) * 4 + pose_of(*this)];
    // Standing up and crouching play from their first frame.
    const int frame = move_state == standing_up || move_state == crouching ? anim_counter : game::get_frame();
    std::vector<bitmap_desc> descs{layer(TileSequenceId(body.tile_set, tile, static_cast<int>(style)), 0, top,
                                         frame, true)};
    const int hand_x = get_cast_rel_xy(true);
    const int hand_y = top + get_cast_rel_xy(false);
    // The glow shows while she is charging or charged, and for the first five casting steps,
    // magic_timer 0 to 4.
    if (cast_state == charging || cast_state == charged || (cast_state == casting && magic_timer <= 4))
        add_magic_bitmap_descs(descs, hand_x - 16, hand_y - 16);
    // Water puts the beam's flames out; it still burns.
    if (cast_state == casting && spell == 5 && !is_player_underwater(*this))
        add_fire_beam_bitmap_descs(descs, hand_x, hand_y);
    return descs;
}

void Player::add_magic_bitmap_descs(std::vector<bitmap_desc>& descs, int x, int y) const
{
    const bool is_charging = cast_state == charging;
    // Shadow has its own set: tile 0 while charging, 1 after. The others pick their element by
    // spell % 3, with tile 0 while charging, then 1 for ice and 2 for every other spell. A charged
    // lightning therefore shows electric_magic tile 2, and its frame, magic_timer, restarts each
    // time the cast state changes.
    const TileSequenceId glow = spell == 6 ? TileSequenceId("shadow_magic", is_charging ? 0 : 1, 0)
                                           : TileSequenceId(magic_names[spell % 3],
                                                            is_charging ? 0 : spell == 0 ? 1 : 2, 0);
    descs.push_back(layer(glow, x, y, magic_timer, false));
}

void Player::add_fire_beam_bitmap_descs(std::vector<bitmap_desc>& descs, int x, int y) const
{
    // The head at her hand, then the body from the hand along the beam.
    int along_x = 0;
    int along_y = 0;
    int start_x = x;
    int start_y = y;
    // Looking up, the head is flipped, and the body starts beam_length above the hand and runs
    // down to it.
    if (look_state == 1) {
        TileSequenceId head("fire_magic", 4, static_cast<int>(tile_flip));
        descs.push_back(layer(head, x - 16, y, magic_timer, false));
        start_x = x - 8;
        start_y = y - beam_length;
        along_y = 1;
    } else if (look_state == 2) {
        descs.push_back(layer(TileSequenceId("fire_magic", 4, 0), x - 16, y - 32, magic_timer, false));
        start_x = x - 8;
        along_y = 1;
    } else {
        descs.push_back(layer(TileSequenceId("fire_magic", 3, 0), x - 32, y - 16, magic_timer, false));
        start_y = y - 8;
        along_x = 1;
    }
    const TileSequenceId& body = beam_pic(along_y != 0);
    const auto segment = [&](int offset) {
        descs.push_back(layer(body, start_x + along_x * offset, start_y + along_y * offset, magic_timer, false));
    };
    // Every 16 pixels from the hand, the first one always; a last one ends
    // where the beam ends.
    int offset = 0;
    // For beam_length 40 the segments start at 0, 16 and then 24, so the last one ends at 40. For
    // 32, the loop's 0 and 16 already reach the end and no extra segment is added.
    do {
        segment(offset);
        offset += 16;
    } while (offset <= beam_length - 16);
    if (offset != beam_length)
        segment(beam_length - 16);
}

void Player::draw_subpixel(const game::view& view, int x, int y) const
{
    // The level's style (while her phase runs, say) must not reach her.
    const tile_style_modifier plain(0);
    // The creature draws her sprites first; the item grid then goes on top of them.
    creature::draw_subpixel(view, x, y);
    // The grid shows only while select is held, no speech bubble is open and no cast is charging,
    // charged or casting.
    if (!Input::get(Input::select) || !game::objects().speech_bubbles.empty()
        || (cast_state != idle && cast_state != recovering))
        return;
    // The magic items she owns around her, the worn one opaque.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const named_item* item = spell_grid_item(row * 3 + column);
            const Inventory& inventory = game::get_inventory();
            if (!item || item->count_in(inventory) == 0)
                continue;
            // Cells are 0x2000 subpixel units apart, and the grid starts 0x800 left of and 0x1800
            // above her drawing point. Worn items are drawn at 255 and the other owned ones at
            // 128.
            game::draw_subpixel_bitmap(view, get_item_type(item->number()).appearance, x - 0x800 + column * 0x2000,
                                       y - 0x1800 + row * 0x2000, 0, 0, item->is_equipped_in(inventory) ? 255 : 128);
        }
    }
}

}
