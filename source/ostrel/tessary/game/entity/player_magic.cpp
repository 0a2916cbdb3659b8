#include <set>
#include <string>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/entity/damage_type.hpp"
#include "ostrel/tessary/game/entity/missile.hpp"
#include "ostrel/tessary/game/entity/player.hpp"
#include "ostrel/tessary/game/entity/player_limits.hpp"
#include "ostrel/tessary/game/entity/player_underwater.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/game/inventory/named_item.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/tessary/util/direction.hpp"
#include "ostrel/tessary/util/position_units.hpp"
#include "ostrel/tessary/util/step_count.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

// An entity that only occupies space: the fire beam measures how far it
// reaches by moving one through the level.
class placeholder : public entity {
public:
    placeholder(int x, int y) : entity(x, y, -1) {}
    void draw_subpixel(const game::view& /*view*/, int /*x*/, int /*y*/) const override {}
};

enum spell_number { ice, lightning, fire, cold_blast, lightning_ball, fire_beam, shadow };

// The magic item of each basic spell's element.
const named_item element_items[] = {named_item("ICE_MAGIC"), named_item("ELECTRICAL_MAGIC"),
                                    named_item("FIRE_MAGIC")};

// The ring that speeds the charge of a basic spell.
const named_item charging_rings[] = {named_item("RING_ICE"), named_item("RING_LIGHTNING"),
                                     named_item("RING_FIRE")};

const named_item suppression_collar("COLLAR_SPELL_SUPPRESSION");

constexpr int charged_cost = 4;
// The charge that a release needs, and when it is tested.
constexpr int full_charge = 16;
// A charge held this long is charged whatever it grows into.
constexpr int longest_charge = 63;
// Casting and recovering end when their timer passes cast_steps; the spell
// leaves her hand when it reaches release_step.
constexpr int cast_steps = 31;
constexpr int release_step = 8;
constexpr int beam_damage = 8;

bool is_worn(const named_item& item)
{
    return item.is_equipped_in(game::get_inventory());
}

bool under_select(const Player& p)
{
    return Input::get(Input::select) && (p.cast_state == Player::idle || p.cast_state == Player::recovering);
}

// Fire is tested as held, so that holding it keeps charging; while select
// picks a spell it does not count.
bool fire_pressed(const Player& p)
{
    return Input::get(Input::fire) && game::objects().speech_bubbles.empty() && !under_select(p);
}

bool charging_ring_worn(int spell)
{
    return spell <= fire && is_worn(charging_rings[spell]);
}

// The basic spell of the worn SPELL item; any other item, or none, casts
// the shadow spell.
int spell_of_worn_item()
{
    const int worn = game::get_inventory().get_equipped(equip_spell);
    for (int spell = ice; spell <= fire; ++spell)
        if (worn >= 0 && worn == element_items[spell].number())
            return spell;
    return shadow;
}

void drop_cast(Player& p)
{
    p.spell = ice;
    p.cast_state = Player::recovering;
    p.magic_timer = 0;
}

void cast(Player& p)
{
    p.cast_state = Player::casting;
    p.magic_timer = 0;
}

// Mana is taken here, before the spell leaves her hand, and not tested
// again then.
void release(Player& p)
{
    const bool charged = p.cast_state == Player::charged;
    if (charged && p.spell >= cold_blast) {
        game::world().mp -= charged_cost;
        cast(p);
    } else if (p.spell == shadow) {
        drop_cast(p);
    } else if (charged || p.magic_timer > full_charge) {
        // A charge still growing into a strong spell falls back to the
        // basic one.
        game::world().mp -= 1;
        p.spell %= 3;
        cast(p);
    } else {
        drop_cast(p);
    }
}

void play(const Player& p, const char* sound)
{
    p.play_sound(get_sound(sound), 255);
}

// A missing type is a fault of the data: the spell is lost, and the log
// names the type once rather than at every cast.
bool missile_known(const std::string& name)
{
    if (has_missile_type(name))
        return true;
    static std::set<std::string> reported;
    if (reported.insert(name).second)
        log_error("Illegal missile name: '%s'", name);
    return false;
}

void fire_spell_missile(const std::string& name, int x, int y, int dx, int dy, int offset_x, int offset_y)
{
    if (missile_known(name))
        fire_missile(name, x, y, dx, dy, offset_x, offset_y, 1);
}

int sign(int v)
{
    return (v > 0) - (v < 0);
}

// Her hand in her 64 by 64 frame, by record, group of move states, and
// column: not casting, then ahead, up and down while casting, each with
// the casting timer at most 4 and above.
const int hand_positions[2][5][7][2] = {
    {
        {{17, 49}, {31, 43}, {49, 38}, {29, 17}, {29, 17}, {31, 43}, {49, 38}},
        {{19, 47}, {48, 36}, {48, 36}, {28, 15}, {28, 15}, {48, 36}, {48, 36}},
        {{17, 46}, {25, 47}, {48, 35}, {28, 26}, {29, 15}, {25, 47}, {25, 47}},
        {{28, 53}, {46, 59}, {61, 52}, {46, 59}, {61, 52}, {46, 59}, {61, 52}},
        {{17, 51}, {48, 40}, {48, 40}, {29, 20}, {29, 20}, {48, 40}, {48, 40}},
    },
    {
        {{39, 39}, {42, 32}, {50, 28}, {33, 13}, {28, 6}, {42, 32}, {50, 28}},
        {{40, 38}, {51, 26}, {51, 26}, {28, 5}, {28, 5}, {51, 26}, {51, 26}},
        {{39, 38}, {42, 32}, {50, 26}, {33, 14}, {28, 7}, {46, 36}, {32, 48}},
        {{45, 59}, {49, 52}, {58, 45}, {49, 52}, {58, 45}, {49, 52}, {58, 45}},
        {{39, 44}, {51, 34}, {51, 34}, {51, 34}, {51, 34}, {51, 34}, {51, 34}},
    },
};

// Standing and entering a door, walking, in the air, crouching, landing.
const int move_state_groups[11] = {0, 1, 1, 1, 2, 2, 0, 3, 3, 3, 4};

}

bool is_player_underwater(const Player& p)
{
    placeholder probe(0, 0);
    probe.x = p.x;
    probe.y = p.y + (p.move_state == Player::crouched ? pixel_to_eighth(32) : 0);
    return probe.is_underwater();
}

void Player::update_magic()
{
    switch (cast_state) {
    case idle:
        if (fire_pressed(*this) && move_state != entering_door)
            do_fire();
        break;
    case charging:
        count_up(magic_timer);
        if (magic_timer % 4 == 3 && charging_ring_worn(spell))
            count_up(magic_timer);
        if (magic_timer == full_charge) {
            if (game::world().mp < (spell == shadow ? charged_cost : 1)) {
                drop_cast(*this);
                return;
            }
            // A second copy of the element's item lets the charge grow
            // into the strong spell.
            if (game::world().mp >= charged_cost && spell <= fire
                && element_items[spell].count_in(game::get_inventory()) > 1) {
                spell += 3;
            } else {
                cast_state = charged;
                magic_timer = 0;
            }
        } else if (magic_timer > longest_charge) {
            cast_state = charged;
            magic_timer = 0;
        }
        if (!fire_pressed(*this))
            release(*this);
        break;
    case charged:
        count_up(magic_timer);
        if (!fire_pressed(*this))
            release(*this);
        break;
    case casting:
        // The beam burns by the timer of the step before.
        if (spell == fire_beam)
            update_fire_beam();
        count_up(magic_timer);
        if (magic_timer > cast_steps) {
            cast_state = recovering;
            magic_timer = 0;
            return;
        }
        if (magic_timer == release_step) {
            launch_spell();
            // The beam is held until the cast runs out.
            if (spell != fire_beam) {
                cast_state = recovering;
                magic_timer = 0;
            }
        }
        break;
    case recovering:
        count_up(magic_timer);
        if (magic_timer > cast_steps) {
            cast_state = idle;
            magic_timer = 0;
        }
        // Fire cuts the recovery short.
        if (fire_pressed(*this) && move_state != entering_door)
            do_fire();
        break;
    default:
        break;
    }
}

void Player::launch_spell()
{
    const bool wet = is_player_underwater(*this);
    switch (spell) {
    case ice:
        launch_missile("SNOWBALL", wet ? 5 : 10);
        play(*this, "spell0");
        break;
    case lightning:
        play(*this, "zappp");
        if (wet) {
            const int r = game::rand(4);
            launch_water_spark(r);
            launch_water_spark(r + 4);
        } else {
            launch_missile("SPARK", 10);
        }
        break;
    case fire:
        // Water puts the dart out; the mana is spent all the same.
        if (!wet) {
            launch_missile("FLAME_DART", 8);
            play(*this, "bangsht");
        }
        break;
    case cold_blast:
        launch_missile(look_state == 1 ? "VERT_COLD_BLAST" : "HORIZ_COLD_BLAST", wet ? 2 : 5);
        play(*this, "spell1");
        break;
    case lightning_ball:
        if (wet) {
            for (int dir = 0; dir < 8; ++dir)
                launch_water_spark(dir);
        } else {
            launch_missile("LIGHTNING_BALL", 4);
        }
        play(*this, "lightning");
        break;
    case fire_beam:
        // The beam itself is measured and burns at every casting step.
        if (!wet)
            play(*this, "fire00");
        break;
    case shadow:
        play(*this, "low_twang");
        launch_missile("DARK_BOLT", 10);
        break;
    default:
        break;
    }
}

void Player::do_fire()
{
    if (!is_worn(suppression_collar))
        start_casting();
}

void Player::start_casting()
{
    game::var("player_phase") = 0;
    if (game::world().mp <= 0)
        return;
    if (game::var("player_power") != 0) {
        spell = lightning_ball;
    } else {
        spell = spell_of_worn_item();
    }
    if (spell == shadow && game::world().mp < charged_cost)
        return;
    magic_timer = 0;
    cast_state = charging;
}

void Player::launch_missile(const std::string& name, int speed)
{
    const int hand_x = get_cast_rel_xy(true) - 32;
    const int x = get_pixel_x() + (is_facing_right() ? hand_x : -hand_x);
    const int y = get_pixel_y() + get_cast_rel_xy(false) - 16;
    int dx = 0;
    int dy = 0;
    if (look_state == 1)
        dy = -speed;
    else if (look_state == 2)
        dy = speed;
    else
        dx = is_facing_right() ? speed : -speed;
    // A launch into a wall just loses the missile.
    fire_spell_missile(name, x, y, dx, dy, 0, 0);
}

int Player::get_cast_rel_xy(bool want_x) const
{
    int column = 0;
    if (cast_state == casting) {
        const int look = look_state == 1 ? 1 : look_state == 2 ? 2 : 0;
        column = 1 + 2 * look + (magic_timer > 4 ? 1 : 0);
    }
    const int record = game::var("chapter") > 1 ? 1 : 0;
    OSTREL_ASSERT(move_state >= 0 && move_state < 11);
    return hand_positions[record][move_state_groups[move_state]][column][want_x ? 0 : 1];
}

void Player::update_fire_beam()
{
    const int hand_x = get_cast_rel_xy(true) - 32;
    const int ox = get_pixel_x() + (is_facing_right() ? hand_x : -hand_x);
    const int oy = get_pixel_y() + get_cast_rel_xy(false);
    const int dir = look_state == 1 ? 0 : look_state == 2 ? 4 : facing;
    const ptr<placeholder> probe(new placeholder(ox, oy - 16));
    beam_length = 0;
    for (;;) {
        const int moved = probe->subpixel_move_dir(dir, pixel_to_eighth(player_limits::beam_probe_step));
        const int added = eighth_to_pixel(moved);
        beam_length += added;
        if (added == 0 || beam_length >= player_limits::beam_cap)
            break;
    }
    if (game::get_frame() % 8 != 0 || magic_timer <= release_step)
        return;
    // The burn reaches along the whole beam that is drawn: what she sees
    // in the flames burns.
    const int reach = beam_length;
    int left = ox - 4, top = oy - 20, right = ox + 4, bottom = oy - 12;
    if (dir == 0)
        top = oy - 16 - reach;
    else if (dir == 4)
        bottom = oy - 16 + reach;
    else if (dir == 6)
        left = ox - reach;
    else
        right = ox + reach;
    for (const ptr<entity>& e : game::get_collidable_objects_in(left, top, right, bottom))
        if (e.get() != this)
            e->take_damage(beam_damage, damage_fire);
}

void Player::launch_water_spark(int dir)
{
    OSTREL_ASSERT(dir >= 0 && dir < 8);
    static const char* const types[8] = {"MINOR_SPARK_2", "MINOR_SPARK_1", "MINOR_SPARK_0", "MINOR_SPARK_3",
                                         "MINOR_SPARK_2", "MINOR_SPARK_3", "MINOR_SPARK_0", "MINOR_SPARK_1"};
    // Diagonal sparks are slower, so that all fly about as fast.
    const int speed = dir % 2 == 0 ? 8 : 6;
    const int dx = dir_to_dx(dir) * speed;
    const int dy = dir_to_dy(dir) * speed;
    fire_spell_missile(types[dir], get_pixel_x(), get_pixel_y() + 16, dx, dy, 20 * sign(dx), 38 * sign(dy));
}

void Player::take_damage(int amount, int type)
{
    if (game::world().hp == 0)
        return;
    // Her heat aura absorbs cold at 16 of its units a point; a negative
    // aura, which a script may write, absorbs nothing.
    if (has_radiance() && type == damage_cold) {
        if (16LL * amount <= radiance) {
            radiance -= 16 * amount;
            return;
        }
        amount -= (radiance + 15) / 16;
        if (amount <= 0)
            return;
    }
    static const struct {
        named_item ring;
        int halved;
    } halving_rings[] = {{named_item("RING_ICE"), damage_cold},
                         {named_item("RING_FIRE"), damage_fire},
                         {named_item("RING_LIGHTNING"), damage_electrical},
                         {named_item("RING_LIGHT"), damage_light}};
    for (const auto& r : halving_rings) {
        if (type == r.halved && is_worn(r.ring)) {
            amount = (amount + 1) / 2;
            break;
        }
    }
    if (game::var("player_resistance") != 0)
        amount = (amount + 1) / 2;
    play(*this, type == damage_drowning ? "bubble" : "thup");
    if (amount < game::world().hp) {
        game::world().hp -= amount;
        take_hit(type, amount);
    } else {
        game::world().hp = 0;
        take_lethal_hit(type);
        beam_length = 0;
        cast_state = idle;
        magic_timer = 0;
        spell = ice;
        max_charge = 0;
    }
}

}
