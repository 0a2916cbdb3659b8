#include "ostrel/tessary/game/game_state_stream.hpp"

#include <memory>
#include <utility>

#include "ostrel/tessary/display/logical_screen.hpp"
#include "ostrel/tessary/game/entity/speech_bubble.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/game/level/level_table.hpp"
#include "ostrel/tessary/game/mini_map/mini_map_data.hpp"
#include "ostrel/tessary/scripting/container_serialization.hpp"

namespace ostrel::tessary::game::detail {

namespace {

// The stream versions from which the later fields are written.
enum : int {
    player_version = 8,
    active_tiles_version = 13,
    overlay_text_version = 17,
    area_name_version = 18,
    mini_maps_version = 19,
    speech_bubbles_version = 20,
};

const char* const snapshot_id = "state_snapshot";

// A partial game state read from a stream and not yet the running game's.
struct partial_game_state {
    int version = 0;
    std::list<ptr<entity>> objects;
    int frame = 0;
    int view_x = 0;
    int view_y = 0;
    Inventory inventory;
    std::string level_name;
    boost::shared_ptr<Level> level;
    std::map<std::string, std::set<int>> level_flags;
    std::map<std::string, int> game_vars;
    std::array<int, 16> door_states = {};
    int hp = 0;
    int mhp = 0;
    int mp = 0;
    int mmp = 0;
    ptr<entity> player;
    std::set<tile_position, ostrel::lexicographic_vector_order> active_tiles;
    std::string overlay_text;
    int overlay_text_ticks = 0;
    // Laid out while reading, so that making the state current cannot fail.
    std::unique_ptr<formatted_text> overlay_layout;
    std::string area_name;
    mini_map_data mini_maps;
    std::vector<boost::shared_ptr<speech_bubble>> speech_bubbles;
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

partial_game_state read_partial_game_state(deserializer& d)
{
    partial_game_state state;
    state.version = d.version;
    d >> state.objects >> state.frame >> state.view_x >> state.view_y;
    // The writer never lists an empty handle, and every step would follow one.
    for (const ptr<entity>& e : state.objects)
        if (!e)
            throw deserializer::error("saved object list holds no object");
    d >> state.inventory >> state.level_name >> state.level_flags >> state.game_vars;
    for (int& timer : state.door_states)
        d >> timer;
    d >> state.hp >> state.mhp >> state.mp >> state.mmp;
    if (d.version >= player_version)
        d >> state.player;
    else
        state.player = last_player(state.objects);
    // A game is played by its heroine; no writer saves one without her.
    if (!state.player || !is_player(*state.player))
        throw deserializer::error("saved player is no player");
    if (d.version >= active_tiles_version)
        d >> state.active_tiles;
    if (d.version >= overlay_text_version) {
        d >> state.overlay_text >> state.overlay_text_ticks;
        if (state.overlay_text_ticks)
            state.overlay_layout.reset(new formatted_text(lay_out_overlay_text(state.overlay_text)));
    }
    if (d.version >= area_name_version)
        d >> state.area_name;
    if (d.version >= mini_maps_version)
        d >> state.mini_maps;
    if (d.version >= speech_bubbles_version)
        d >> state.speech_bubbles;
    state.level = saved_level(state.level_name);
    return state;
}

// Makes a state that was read whole the running game's; nothing here fails.
void make_current(partial_game_state&& state)
{
    // Emptied first: a walk over the old list learns that it ended.
    objects().clear();
    objects().objects = std::move(state.objects);
    world().frame = state.frame;
    world().view_x = state.view_x;
    world().view_y = state.view_y;
    get_inventory() = std::move(state.inventory);
    world().level_name = std::move(state.level_name);
    world().level_flags = std::move(state.level_flags);
    world().game_vars = std::move(state.game_vars);
    world().door_states = state.door_states;
    world().hp = state.hp;
    world().mhp = state.mhp;
    world().mp = state.mp;
    world().mmp = state.mmp;
    for (const ptr<entity>& e : objects().objects)
        if (e->is_collidable())
            objects().collidable_objects.push_back(e);
    objects().player = std::move(state.player);
    session().active_tiles = std::move(state.active_tiles);
    world().overlay_text = std::move(state.overlay_text);
    world().overlay_text_ticks = state.overlay_text_ticks;
    // Older streams leave the laid-out text alone; with no ticks left it
    // is not shown.
    if (state.version >= overlay_text_version)
        world().formatted_overlay_text.reset(state.overlay_layout.release());
    world().area_name = std::move(state.area_name);
    session().mini_maps = std::move(state.mini_maps);
    objects().speech_bubbles = std::move(state.speech_bubbles);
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
    s << objects().objects << world().frame << world().view_x << world().view_y << get_inventory() << world().level_name << world().level_flags << world().game_vars;
    for (const int timer : world().door_states)
        s << timer;
    s << world().hp << world().mhp << world().mp << world().mmp << objects().player << session().active_tiles << world().overlay_text << world().overlay_text_ticks << world().area_name
      << session().mini_maps << objects().speech_bubbles;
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
