#include "ostrel/tessary/game/entity/monster_type.hpp"

#include <algorithm>
#include <map>

#include <boost/make_shared.hpp>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/entity/damage_type.hpp"
#include "ostrel/tessary/game/entity/monster_compiler.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_style.hpp"
#include "ostrel/tessary/scripting/entry_reader.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

const char* const type_folder = "monsters";

// A flag command sets its own flag and, for two of them, a second one.
struct flag_command {
    const char* name;
    bool MonsterStateDesc::*flag;
    bool MonsterStateDesc::*also;
};

const flag_command flag_commands[] = {
    {"solid", &MonsterStateDesc::solid, nullptr},
    {"ceiling_crawler", &MonsterStateDesc::ceiling_crawler, nullptr},
    {"ethereal", &MonsterStateDesc::ethereal, nullptr},
    {"damage_all", &MonsterStateDesc::damage_all, nullptr},
    {"no_fall", &MonsterStateDesc::no_fall, nullptr},
    {"no_freeze", &MonsterStateDesc::no_freeze, &MonsterStateDesc::no_fall},
    {"no_leave", &MonsterStateDesc::no_leave, nullptr},
    {"no_chill", &MonsterStateDesc::no_chill, nullptr},
    {"no_blood", &MonsterStateDesc::no_blood, nullptr},
    {"custom_death", &MonsterStateDesc::custom_death, nullptr},
    {"always_active", &MonsterStateDesc::always_active, nullptr},
    {"boss", &MonsterStateDesc::boss, &MonsterStateDesc::always_active},
};

// Commands that set one number of the current state.
struct number_command {
    const char* name;
    int MonsterStateDesc::*field;
};

const number_command number_commands[] = {
    {"width", &MonsterStateDesc::width},
    {"height", &MonsterStateDesc::height},
    {"x_offset", &MonsterStateDesc::x_offset},
    {"y_offset", &MonsterStateDesc::y_offset},
    {"corner_cutoff", &MonsterStateDesc::corner_cutoff},
    {"alignment", &MonsterStateDesc::alignment},
};

// Commands that replace one damage mask of the current state.
struct mask_command {
    const char* name;
    unsigned MonsterStateDesc::*mask;
};

const mask_command mask_commands[] = {
    {"immune", &MonsterStateDesc::immune},
    {"resist", &MonsterStateDesc::resist},
    {"vulnerable", &MonsterStateDesc::vulnerable},
};

template <typename Command, std::size_t N>
const Command* find_command(const Command (&commands)[N], const std::string& name)
{
    for (const Command& c : commands)
        if (name == c.name)
            return &c;
    return nullptr;
}

// The box of a state reaches the movement checks and the collision
// arithmetic: its sizes are kept positive and, like its offsets, within
// this many pixels.
constexpr int max_box_extent = 4096;

// Brings v within lo..hi; true when it had to.
bool clamp_into(int& v, int lo, int hi)
{
    const int kept = std::clamp(v, lo, hi);
    const bool changed = kept != v;
    v = kept;
    return changed;
}

// Sizes of at least 1, offsets within the bound, corners cut at most half
// the smaller side; true when anything had to change.
bool keep_box_in_range(MonsterStateDesc& s)
{
    bool changed = clamp_into(s.width, 1, max_box_extent);
    changed |= clamp_into(s.height, 1, max_box_extent);
    changed |= clamp_into(s.x_offset, -max_box_extent, max_box_extent);
    changed |= clamp_into(s.y_offset, -max_box_extent, max_box_extent);
    changed |= clamp_into(s.corner_cutoff, 0, std::min(s.width, s.height) / 2);
    return changed;
}

bool next_is_word(const token_scanner& s)
{
    return !s.at_end() && s->type == token::WORD;
}

// Reads up to `max` further integers, stopping at the first token that is
// none (a word that is no number is consumed by the failed read).
std::vector<int> optional_ints(token_scanner& s, int max)
{
    std::vector<int> numbers;
    try {
        while (static_cast<int>(numbers.size()) < max)
            numbers.push_back(s.accept_int());
    } catch (const parse_error&) {
    }
    return numbers;
}

// One block open while the file is read: the state it fills, and the slot
// that receives the state when the block closes (none for the root and for
// a block without a number).
struct open_block {
    boost::shared_ptr<MonsterStateDesc> desc;
    int slot;
    bool is_state;
};

class type_reader {
public:
    explicit type_reader(MonsterTypeDesc& type) : type(type)
    {
        stack.push_back({boost::make_shared<MonsterStateDesc>(nullptr), 0, false});
    }

    void read_entry(token_scanner& s)
    {
        if (s->type == token::DEDENT) {
            ++s;
            close_block();
            return;
        }
        read_command(s.accept_name(), s);
    }

    // Fills the slots that no block filled with the root state.
    void finish()
    {
        OSTREL_ASSERT(stack.size() == 1);
        type.has_death_state = !!type.states[15];
        bool clamped = false;
        for (auto& slot : type.states) {
            if (!slot)
                slot = stack.front().desc;
            clamped |= keep_box_in_range(*slot);
        }
        if (clamped)
            log_error("Monster type '%s' has a box out of range: it is brought within range", type.name);
    }

private:
    MonsterStateDesc& current() { return *stack.back().desc; }

    void close_block()
    {
        // Left unbalanced only by a damaged file; the root stays open.
        if (stack.size() == 1)
            return;
        if (stack.back().is_state)
            type.states[stack.back().slot] = stack.back().desc;
        stack.pop_back();
    }

    void read_command(const std::string& command, token_scanner& s)
    {
        if (command == "state")
            return open_state(s);
        if (command == "on")
            return read_handler(s);
        read_line_command(command, s);
        s.accept_newline();
    }

    void read_line_command(const std::string& command, token_scanner& s)
    {
        MonsterStateDesc& state = current();
        if (const flag_command* f = find_command(flag_commands, command)) {
            state.*(f->flag) = true;
            if (f->also)
                state.*(f->also) = true;
        } else if (const number_command* n = find_command(number_commands, command)) {
            state.*(n->field) = s.accept_int();
        } else if (const mask_command* m = find_command(mask_commands, command)) {
            state.*(m->mask) = read_mask(s);
        } else if (command == "touch_damage") {
            state.touch_damage = s.accept_int();
            state.touch_damage_type = next_is_word(s) ? damage_name_to_num(s.accept_name()) : 3;
        } else if (command == "appearance") {
            read_appearance(s, state);
        } else if (command == "corpse") {
            read_corpse(s, state);
        } else if (command == "speech_offset") {
            state.speech_x_offset = s.accept_int();
            state.speech_y_offset = s.accept_int();
        } else if (command == "z") {
            type.z = s.accept_int();
        } else if (command == "music") {
            state.music = music::get(s.accept_name());
        } else if (command == "splatter") {
            if (s.accept_name() == "green")
                state.splatter = 1;
        } else {
            s.raise("Invalid monster command");
        }
    }

    // "state" [N] ":" and an indented block: a numbered state, or a group
    // that only passes its settings on.
    void open_state(token_scanner& s)
    {
        int number = 0;
        bool numbered = true;
        try {
            number = s.accept_int();
        } catch (const parse_error&) {
            numbered = false;
        }
        s.accept_symbol(":");
        s.accept_newline();
        s.accept_indent();
        stack.push_back({boost::make_shared<MonsterStateDesc>(stack.back().desc), number & 15, numbered});
    }

    // "on" EVENT ":" and the handler, on the same line or as a block. A
    // handler that does not compile is logged and stores nothing; the
    // reading goes on after it.
    void read_handler(token_scanner& s)
    {
        const std::string event = s.accept_name();
        s.accept_symbol(":");
        const token_scanner::range handler = s.accept_block();
        try {
            const int number = event_name_to_num(event);
            const Script script = monster_compiler()(handler.first, handler.second, {});
            if (number >= 0)
                current().handlers[number] = script;
        } catch (const parse_error& e) {
            log_error(e.what());
        }
    }

    static unsigned read_mask(token_scanner& s)
    {
        unsigned mask = 0;
        bool all = false;
        while (next_is_word(s)) {
            const std::string name = s.accept_name();
            if (name == "all") {
                all = true;
            } else {
                const int type = damage_name_to_num(name);
                if (type >= 0)
                    mask |= 1u << type;
            }
        }
        return all ? ~0u : mask;
    }

    // Layers joined by "|": a tile-set name, style marks, and the tile
    // index with an optional ignored number before it and an optional
    // offset after it.
    static void read_appearance(token_scanner& s, MonsterStateDesc& state)
    {
        state.layers.clear();
        do {
            const std::string set = s.accept_name();
            int style = 0;
            for (;;) {
                if (s.token_is_symbol("!"))
                    style |= tile_transparency_2;
                else if (s.token_is_symbol("-"))
                    style ^= tile_mirror;
                else if (s.token_is_symbol("+"))
                    style ^= tile_flip;
                else
                    break;
                ++s;
            }
            std::vector<int> numbers{s.accept_int()};
            for (int n : optional_ints(s, 3))
                numbers.push_back(n);
            const bool with_ignored = numbers.size() % 2 == 0;
            const std::size_t tile = with_ignored ? 1 : 0;
            bitmap_desc layer;
            layer.sequence = TileSequenceId(set, numbers[tile], style);
            layer.tinted = true;
            if (numbers.size() > tile + 2) {
                layer.x = numbers[tile + 1];
                layer.y = numbers[tile + 2];
            }
            state.layers.push_back(layer);
        } while (s.token_is_symbol("|") && (++s, true));
    }

    // NAME a [b [c [d]]]: the type's two corpse sprites and the state's
    // two trailing numbers.
    void read_corpse(token_scanner& s, MonsterStateDesc& state)
    {
        const std::string set = s.accept_name();
        std::vector<int> numbers{s.accept_int()};
        for (int n : optional_ints(s, 3))
            numbers.push_back(n);
        if (numbers.size() % 2 == 1) {
            type.corpse[0] = TileSequenceId(set, numbers[0], tile_mirror);
            type.corpse[1] = TileSequenceId(set, numbers[0], 0);
        } else {
            type.corpse[0] = TileSequenceId(set, numbers[0], 0);
            type.corpse[1] = TileSequenceId(set, numbers[1], 0);
        }
        if (numbers.size() >= 3)
            state.corpse_params = {numbers[numbers.size() - 2], numbers[numbers.size() - 1]};
    }

    MonsterTypeDesc& type;
    std::vector<open_block> stack;
};

}

int event_name_to_num(const std::string& name)
{
    static const std::map<std::string, int> events = {
        {"update", ev_update},         {"init", ev_init},
        {"death", ev_death},           {"draw", ev_draw},
        {"interact", ev_interact},     {"damage", ev_damage},
        {"enter_state", ev_enter_state}, {"leave_state", ev_leave_state},
        {"notify", ev_notify},
    };
    const auto found = events.find(name);
    if (found != events.end())
        return found->second;
    log_error("Illegal event name: '%s'", name);
    return -1;
}

MonsterStateDesc::MonsterStateDesc(boost::shared_ptr<MonsterStateDesc> parent_state)
{
    if (parent_state) {
        *this = *parent_state;
        depth = parent_state->depth + 1;
        handlers[ev_enter_state] = Script();
        handlers[ev_leave_state] = Script();
    }
    parent = std::move(parent_state);
}

MonsterTypeDesc::MonsterTypeDesc(const std::string& name)
    : MonsterTypeDesc(name, data_files.read_text(named_data_file(type_folder, name)))
{
}

MonsterTypeDesc::MonsterTypeDesc(const std::string& name, const std::string& text) : name(name)
{
    type_reader reader(*this);
    read_file_entries(text, named_data_file(type_folder, name),
                      [&reader](token_scanner& entry) { reader.read_entry(entry); });
    reader.finish();
}

const MonsterTypeDesc& find_type_desc(const std::string& name)
{
    // The vocabulary is there before the first type is compiled, whether
    // that type loads or not.
    monster_compiler();
    static std::map<std::string, MonsterTypeDesc> monster_types;
    auto found = monster_types.find(name);
    if (found == monster_types.end())
        found = monster_types.try_emplace(name, name).first;
    return found->second;
}

}
