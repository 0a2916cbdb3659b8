#include "ostrel/tessary/game/entity/monster.hpp"

#include <algorithm>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/entity/clamped_int.hpp"
#include "ostrel/tessary/game/entity/damage_type.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/named_item.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "ostrel/util/assert.hpp"
#include "ostrel/util/exception.hpp"

namespace ostrel::tessary {

namespace {

// The state slot of the death state.
constexpr int death_state = 15;

// The bit of a damage type in a state's masks; types outside 0..31 (an
// unknown damage name gives -1) have none.
unsigned damage_bit(int damage_type)
{
    return damage_type >= 0 && damage_type < 32 ? 1u << damage_type : 0u;
}

bool is_eighth_frame()
{
    return game::get_frame() % 8 == 0;
}

// The type a saved monster names; one whose file is missing makes the
// stream unusable.
const MonsterTypeDesc& type_from_stream(deserializer& d)
{
    std::string name;
    d >> name;
    try {
        return find_type_desc(name);
    } catch (const ostrel::file_not_found&) {
        log_error("Saved monster of a type without a file: '%s'", name);
        throw deserializer::error("illegal monster type");
    }
}

// Streams of version 4 and older hold two numbers where the speed and the
// script values stand, and streams of version 6 and older three numbers
// around the steps under water.
constexpr int first_version_with_script_values = 5;
constexpr int first_version_with_one_water_count = 7;

}

Monster::Monster(int x, int y, int flag_id, const MonsterTypeDesc& type) : creature(x, y, flag_id), type(&type)
{
}

Monster::Monster(deserializer& d) : creature(d), type(&type_from_stream(d))
{
    d >> hp >> max_hp >> facing >> dy >> state >> frame;
    if (state < 0 || state > 15)
        throw deserializer::error("illegal monster state");
    if (d.version >= first_version_with_script_values) {
        d >> speed >> aux0 >> aux1;
    } else {
        int a, b;
        d >> a >> b;
        aux0 = value(a);
        aux1 = value(b);
        speed = b;
    }
    if (d.version >= first_version_with_one_water_count) {
        d >> underwater_count;
    } else {
        int dropped;
        d >> dropped >> underwater_count >> dropped;
    }
}

void Monster::save(serializer& s) const
{
    creature::save(s);
    s << type->name << hp << max_hp << facing << dy << state << frame << speed << aux0 << aux1
      << underwater_count;
}

const MonsterStateDesc& Monster::get_state_desc() const
{
    const MonsterStateDesc* s = type->states[state].get();
    OSTREL_ASSERT(s != 0);
    return *s;
}

int Monster::get_speech_x_offset() const
{
    const int offset = get_state_desc().speech_x_offset;
    return facing == 0 ? -offset : offset;
}

bool Monster::blocks_missile(int damage_type) const
{
    return hp > 0 && !(get_state_desc().immune & damage_bit(damage_type));
}

std::vector<bitmap_desc> Monster::get_bitmap_descs() const
{
    std::vector<bitmap_desc> descs = get_state_desc().layers;
    for (bitmap_desc& d : descs)
        d.frame = frame;
    return descs;
}

bool Monster::call_event_handler(int event, value v, int a, int b, const game::view& view)
{
    return get_state_desc().call_event_handler(*this, event, std::move(v), a, b, view);
}

void Monster::init(value v)
{
    call_event_handler(ev_init, std::move(v));
    max_hp = hp;
}

void Monster::change_state(int n)
{
    const MonsterStateDesc* target = type->states[n & 15].get();
    OSTREL_ASSERT(target != 0);
    get_state_desc().change_to(*target, *this);
    state = n & 15;
    frame = 0;
    // The box is the state's.
    box_changed();
}

bool Monster::apply_gravity()
{
    if (dy < 64)
        ++dy;
    // Scripts may set any speed.
    const int distance = clamped_int(2LL * dy);
    if (dy <= 0) {
        if (subpixel_move_dir(4, distance) == 0)
            dy = 0;
        return false;
    }
    if (!check_can_fall(false))
        return true;
    // What the floor stops of the fall slides off down-left, then
    // down-right.
    int left = distance;
    for (const int dir : {4, 5, 3})
        left -= subpixel_move_dir(dir, left);
    return left != 0;
}

void Monster::update()
{
    creature::update();
    if (hp == 0 && !get_state_desc().custom_death && !type->has_death_state) {
        // A body dying of cold falls, and shatters in the step after it
        // lands.
        if (status_type == damage_cold && status_timer != 0 && !get_state_desc().no_fall && apply_gravity())
            status_timer = 1;
        return;
    }
    const MonsterStateDesc& s = get_state_desc();
    if (status_type == damage_cold && status_timer != 0 && !s.no_chill && (status_timer % 2 != 0 || !s.no_freeze)) {
        if (!s.no_fall)
            apply_gravity();
        return;
    }
    // Wraps rather than overflows: scripts may set the frame to anything.
    frame = static_cast<int>(static_cast<unsigned>(frame) + 1u);
    if (!is_underwater())
        underwater_count = 0;
    else if (underwater_count < 32)
        ++underwater_count;
    else if (is_eighth_frame())
        take_damage(2, damage_drowning);
    // The drowning hit may have changed the state.
    const MonsterStateDesc& now = get_state_desc();
    if (is_eighth_frame() && now.touch_damage != 0) {
        if (now.damage_all) {
            const int own = get_alignment() == 0 ? -1 : get_alignment();
            for (const ptr<entity>& e : get_colliders())
                if (e->get_alignment() != own)
                    e->take_damage(now.touch_damage, now.touch_damage_type);
        } else {
            const ptr<entity> player = game::get_player();
            if (check_collision(*this, *player))
                player->take_damage(now.touch_damage, now.touch_damage_type);
        }
    }
    call_event_handler(ev_update, value(0));
}

void Monster::take_damage(int amount, int damage_type)
{
    if (hp == 0)
        return;
    // Radiance melts cold, 16 of it per point.
    if (has_radiance() && damage_type == damage_cold) {
        if (16LL * amount <= radiance) {
            radiance = clamped_int(radiance - 16LL * amount);
            return;
        }
        amount = clamped_int(amount - (radiance + 15LL) / 16);
        if (amount == 0)
            return;
    }
    const MonsterStateDesc& s = get_state_desc();
    const unsigned bit = damage_bit(damage_type);
    if (s.immune & bit)
        return;
    long long hit = amount;
    if (s.vulnerable & bit)
        hit *= 2;
    // A doubled and halved hit keeps its amount.
    if (s.resist & bit)
        hit = (hit + 1) / 2;
    amount = clamped_int(hit);
    // A negative life, written by a script, takes no hits.
    if (hp < 1)
        return;
    if (amount < hp) {
        if (!s.no_blood)
            take_hit(damage_type, amount);
        hp = clamped_int(static_cast<long long>(hp) - amount);
        call_event_handler(ev_damage, value(0));
        return;
    }
    // The handler sees the life before the hit.
    call_event_handler(ev_damage, value(1));
    hp = 0;
    if (!alive)
        return;
    // By the type and the state of this moment: the handler may have
    // changed the state.
    if (type->has_death_state) {
        change_state(death_state);
        handle_death();
    } else if (get_state_desc().custom_death) {
        handle_death();
        alive = false;
    } else {
        take_lethal_hit(damage_type);
    }
}

void Monster::handle_death()
{
    set_flag(false);
    call_event_handler(ev_death, value(0));
    // Each kill feeds the living heroine who wears the reaper's ring: a
    // point of mana, then a point of life, each up to its maximum.
    static const named_item reaper("RING_REAPER");
    if (reaper.is_equipped_in(game::get_inventory()) && game::world().hp != 0) {
        if (game::world().mp < game::world().mmp)
            ++game::world().mp;
        if (game::world().hp < game::world().mhp)
            ++game::world().hp;
    }
}

bool Monster::interact()
{
    return call_event_handler(ev_interact, value(0));
}

void Monster::notify(int code, int choice)
{
    call_event_handler(ev_notify, value(choice), code);
}

void Monster::draw_subpixel(const game::view& view, int x, int y) const
{
    creature::draw_subpixel(view, x, y);
    // In the frame, not the step: it draws between the sprites, and may change the monster like any handler.
    const_cast<Monster&>(*this).call_event_handler(ev_draw, value(0), x, y, view);
}

void Monster::draw_fg() const
{
    if (!get_state_desc().boss)
        return;
    // Counted as drawn: a bar's row is its boss's place in this frame.
    ++game::world().num_bosses;
    game::draw_status_bar(624, 16 * game::world().num_bosses, 2, true, max_hp, hp);
}

ptr<entity> create_monster(int x, int y, int flag_id, const std::string& name, value v)
{
    const ptr<Monster> m(new Monster(x, y, flag_id, find_type_desc(name)));
    m->init(std::move(v));
    return m;
}

ptr<entity> create_monster(int x, int y, const std::string& name, value v)
{
    return create_monster(x, y, -1, name, std::move(v));
}

}
