#include "ostrel/tessary/game/game_state_stream.hpp"

#include <memory>
#include <utility>

#include "ostrel/tessary/display/logical_screen.hpp"
#include "ostrel/tessary/game/entity/speech_bubble.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/game/level/level_table.hpp"
#include "ostrel/tessary/game/mini_map/mini_map_data.hpp"
#include "ostrel/tessary/game/saved_game_fields.hpp"
#include "ostrel/tessary/scripting/container_serialization.hpp"

namespace ostrel::tessary::game::detail {

namespace {

const char* const snapshot_id = "state_snapshot";

using fields = saved_game_fields;

// A partial game state read from a stream and not yet the running game's.
struct partial_game_state {
    int version = 0;
    fields::values values;
    // Laid out while reading, so that making the state current cannot fail.
    std::unique_ptr<formatted_text> overlay_layout;
    boost::shared_ptr<Level> level;
};

// Streams older than the player field hold the player only in the list.
ptr<entity> last_player(const std::list<ptr<entity>>& list)
{
    for (auto i = list.rbegin(); i != list.rend(); ++i)
        if (is_player(**i))
            return *i;
    return ptr<entity>();
}

// A name that leads to no room is damage like any other.
boost::shared_ptr<Level> saved_level(const std::string& name)
{
    try {
        return ::ostrel::tessary::get_level(name);
    } catch (const std::exception&) {
        throw deserializer::error("saved level does not exist");
    }
}

// What the reader makes of a field as soon as it has it, read or given its
// default, before the next one is read: each check finds its damage at the
// same place in the stream as it always has.
template <class Field>
void settle(partial_game_state& state)
{
    if constexpr (same_place<Field::place, &world_state::view_y>::value) {
        // The object list, once the view after it is read. The writer never
        // lists an empty handle, and every step would follow one.
        for (const ptr<entity>& e : fields::value<&world_objects::objects>(state.values))
            if (!e)
                throw deserializer::error("saved object list holds no object");
    } else if constexpr (same_place<Field::place, &world_objects::player>::value) {
        ptr<entity>& player = fields::value<&world_objects::player>(state.values);
        if (state.version < Field::since)
            player = last_player(fields::value<&world_objects::objects>(state.values));
        // A game is played by its heroine; no writer saves one without her.
        if (!player || !is_player(*player))
            throw deserializer::error("saved player is no player");
    } else if constexpr (same_place<Field::place, &world_state::overlay_text_ticks>::value) {
        if (fields::value<&world_state::overlay_text_ticks>(state.values))
            state.overlay_layout.reset(
                new formatted_text(lay_out_overlay_text(fields::value<&world_state::overlay_text>(state.values))));
    }
}

partial_game_state read_partial_game_state(deserializer& d)
{
    partial_game_state state;
    state.version = d.version;
    fields::for_each([&](auto field) {
        using field_type = decltype(field);
        if (d.version >= field_type::since)
            d >> fields::value<field_type::place>(state.values);
        settle<field_type>(state);
    });
    state.level = saved_level(fields::value<&world_state::level_name>(state.values));
    return state;
}

// Makes a state that was read whole the running game's; nothing here fails.
void make_current(partial_game_state&& state)
{
    // Emptied first: a walk over the old list learns that it ended.
    objects().clear();
    fields::running() = std::move(state.values);
    for (const ptr<entity>& e : objects().objects)
        if (e->is_collidable())
            objects().collidable_objects.push_back(e);
    // Older streams leave the laid-out text alone; with no ticks left it
    // is not shown.
    if (state.version >= fields::since<&world_state::overlay_text_ticks>())
        world().formatted_overlay_text.reset(state.overlay_layout.release());
    set_level(std::move(state.level));
    // A view far outside the level (a damaged file) would overflow the
    // drawing's arithmetic; the camera keeps it inside the level anyway.
    clamp_view();
    world().last_view_x = world().view_x;
    world().last_view_y = world().view_y;
    session().active_zone = calc_active_zone(logical_screen::width / 2, logical_screen::height / 2);
    session().outer_active_zone = calc_active_zone(logical_screen::width, logical_screen::height);
    world().new_level.clear();
    session().game_over = false;
}

}

void save_partial_game_state(serializer& s)
{
    fields::for_each([&](auto field) { s << field.running(); });
}

void load_partial_game_state(deserializer& d)
{
    make_current(read_partial_game_state(d));
}

std::string make_state_snapshot()
{
    std::string snapshot;
    serializer s(snapshot, snapshot_id);
    save_partial_game_state(s);
    return snapshot;
}

void check_state_snapshot(const std::string& snapshot)
{
    deserializer d(snapshot, snapshot_id);
    read_partial_game_state(d);
}

void load_snapshot(const std::string& snapshot)
{
    deserializer d(snapshot, snapshot_id);
    load_partial_game_state(d);
}

void save_full_game_state(serializer& s)
{
    save_partial_game_state(s);
    s << session().state_snapshot;
}

void load_full_game_state(deserializer& d)
{
    partial_game_state state = read_partial_game_state(d);
    std::string snapshot;
    d >> snapshot;
    check_state_snapshot(snapshot);
    make_current(std::move(state));
    session().state_snapshot = std::move(snapshot);
}

}
