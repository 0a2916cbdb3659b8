#ifndef OSTREL_TESSARY_GAME_ENTITY_MONSTER_TYPE_HPP
#define OSTREL_TESSARY_GAME_ENTITY_MONSTER_TYPE_HPP

#include <array>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/game/entity/bitmap_desc.hpp"
#include "ostrel/tessary/game/level/world.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "ostrel/tessary/scripting/script.hpp"
#include "ostrel/tessary/scripting/value.hpp"

namespace ostrel::tessary {

class Monster;
class Sound;

// The events of a monster, by number: the index of a state's handler.
enum monster_event : int {
    ev_update = 0,
    ev_init = 1,
    ev_death = 2,
    ev_draw = 3,
    ev_interact = 4,
    ev_damage = 5,
    ev_enter_state = 6,
    ev_leave_state = 7,
    ev_notify = 8,
    monster_event_count = 9
};

// The number of an event name; any other name is logged and gives -1.
int event_name_to_num(const std::string& name);

// One state of a monster type. The states of a type form a tree: the
// settings written outside any block are the root, and a block written in
// another starts as a copy of it.
struct MonsterStateDesc {
    // Null: the root's values. Otherwise a copy of the parent as it is now,
    // one level deeper, without the parent's enter_state and leave_state
    // handlers.
    explicit MonsterStateDesc(boost::shared_ptr<MonsterStateDesc> parent);

    // Runs this state's handler of the event for the monster, with the value
    // as its "arg"; false when the state has none. A script error is logged
    // and the game goes on.
    bool call_event_handler(Monster& monster, int event, value v, int a, int b, const game::view& view) const;
    // Runs "leave_state" from this state up to the nearest state it shares
    // with the target, innermost first, then "enter_state" down to the
    // target, outermost first. Stores nothing in the monster.
    void change_to(const MonsterStateDesc& target, Monster& monster) const;

    boost::shared_ptr<MonsterStateDesc> parent;
    int depth = 0;
    // Every layer takes the tint; the monster's frame is filled in when
    // it is drawn.
    std::vector<bitmap_desc> layers;
    // By event number; a Script without code is no handler.
    std::array<Script, monster_event_count> handlers;

    bool solid = false;
    bool ceiling_crawler = false;
    bool ethereal = false;
    bool damage_all = false;
    bool no_fall = false;
    bool no_freeze = false;
    bool no_leave = false;
    bool no_chill = false;
    bool no_blood = false;
    bool custom_death = false;
    bool always_active = false;
    bool boss = false;

    int touch_damage = 0;
    // Physical.
    int touch_damage_type = 3;
    // Bit n stands for damage type n.
    unsigned immune = 0;
    unsigned resist = 0;
    unsigned vulnerable = 0;

    // The collision box in pixels.
    int width = 32;
    int height = 32;
    int x_offset = 16;
    int y_offset = 16;
    int corner_cutoff = 0;

    // Read from the "corpse" command; the game itself never uses them.
    std::array<int, 2> corpse_params = {0, 0};
    int speech_x_offset = 0;
    int speech_y_offset = 0;
    // Null for no song.
    boost::shared_ptr<Sound> music;
    int alignment = 2;
    // 0 red, 1 green.
    int splatter = 0;
};

// A monster type, read from "monsters/" + name + ".txt": up to 16 numbered
// states, nested in blocks. After reading no state slot is null: a slot that
// no block filled holds the root state.
struct MonsterTypeDesc {
    // Reads the type's file from the data files; a missing file raises
    // ostrel::file_not_found. Faulty commands are logged and skipped.
    explicit MonsterTypeDesc(const std::string& name);
    // Reads the type from its text.
    MonsterTypeDesc(const std::string& name, const std::string& text);

    // Slot 15 was filled by a block: the state of a dying monster.
    bool has_death_state = false;
    // Read from the "corpse" command; the game itself never uses them.
    std::array<TileSequenceId, 2> corpse;
    std::array<boost::shared_ptr<MonsterStateDesc>, 16> states;
    int z = 16;
    std::string name;
};

// The type of that name, read at its first use and kept for the run. A
// type whose file is missing is not kept: the error reaches the caller at
// every call.
const MonsterTypeDesc& find_type_desc(const std::string& name);

}

#endif
