#include "ostrel/tessary/game/game.hpp"

#include <algorithm>
#include <cstdint>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/entity/player.hpp"
#include "ostrel/tessary/game/entity/speech_bubble.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/game/mini_map/mini_map_data.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary::game {


namespace detail {

game_session& session()
{
    static game_session running;
    return running;
}

bool heroine_listed()
{
    const world_objects& o = objects();
    return o.player && o.player->alive && std::find(o.objects.begin(), o.objects.end(), o.player) != o.objects.end();
}

void update_door_states()
{
    for (int n = 0; n < static_cast<int>(world().door_states.size()); ++n)
        if (world().door_states[n] > 0 && --world().door_states[n] == 0 && world().level)
            world().level->play_door_sound(n, Level::close);
}

}

using namespace detail;

namespace {

// Doors are numbered 0 to 15; the callers keep to it.
int& door_state(int n)
{
    OSTREL_ASSERT(n >= 0 && n < 16);
    return world().door_states[n];
}

ptr<entity> make_heroine(int x, int y, int dir)
{
    return ptr<entity>(new Player(x, y, dir));
}

void heroine_entered(const ptr<entity>& heroine)
{
    static_cast<Player&>(*heroine).entered();
}

bool is_heroine(const entity& e)
{
    return dynamic_cast<const Player*>(&e) != nullptr;
}

player_class installed_player_class = default_player_class();

// The game's own answers to the calls of levels and scripts.
class running_game : public services {
public:
    void set_area_name(const std::string& name) override { detail::set_area_name(name); }

    int& var(const std::string& name) override { return world().game_vars[name]; }

    bool get_level_flag(int n) override { return world().level_flags[world().level_name].count(n) != 0; }

    void set_level_flag(int n, bool on) override
    {
        std::set<int>& flags = world().level_flags[world().level_name];
        if (on)
            flags.insert(n);
        else
            flags.erase(n);
    }

    boost::shared_ptr<Level> get_level() override { return world().level; }

    void add_player(int x, int y, int dir) override
    {
        if (!installed_player_class.make) {
            log_error("No player class to place the player");
            return;
        }
        objects().player = installed_player_class.make(x, y, dir);
        add_object(objects().player);
        installed_player_class.entered(objects().player);
    }

    // The overland walker is not part of the game.
    void add_overland_player(int, int, int, bool) override {}

    bool is_door_open(int n) override { return door_state(n) > 0; }
    void open_door(int n) override { door_state(n) = 32; }

    void play_sound_at(const boost::shared_ptr<Sound>& sound, int x, int y, int volume) override
    {
        detail::play_sound_at(sound, x, y, volume);
    }

    void draw_objects(const view& v) override { detail::draw_objects(v); }

    void draw_speech_bubbles(const view& v) override { detail::draw_speech_bubbles(v); }

    void draw_subpixel_bitmap(const view& v, const TileSequenceId& seq, int x, int y, int frame, int style,
                              unsigned char alpha) override
    {
        detail::draw_subpixel_bitmap(v, seq, x, y, frame, style, alpha);
    }

    int get_frame() override { return world().frame; }

    int rand(int n) override
    {
        // Scripts may ask for any n; below 1 there is no range to pick from.
        if (n < 1)
            return 0;
        // One output per call, divided by a factor so that its high bits
        // decide: for an n dividing 2^31 the factor leaves exactly n values,
        // otherwise it keeps about 32 * n * n of them, enough to make the
        // modulo's bias small.
        const std::uint64_t w = world().random_number_generator();
        std::uint64_t base = std::uint64_t(1) << 31;
        std::uint64_t factor = 2;
        if (base % n == 0) {
            factor = base / n;
        } else {
            for (; base / n / 32 >= static_cast<std::uint64_t>(n); factor *= 2)
                base /= 2;
        }
        return static_cast<int>(w / factor % n);
    }

    void save_state_snapshot() override { world().snapshot_requested = true; }

    void queue_level(const std::string& name, int entry) override
    {
        world().new_level = name;
        world().new_entry = entry;
    }

    void draw_subpixel_bitmap_section(const view& v, const TileSequenceId& seq, int x, int y, int frame, int style,
                                      int sx, int sy, int sw, int sh, unsigned char alpha) override
    {
        detail::draw_subpixel_bitmap_section(v, seq, x, y, frame, style, sx, sy, sw, sh, alpha);
    }

    void draw_subpixel_bar(const view& v, int x, int y, int w, int h, unsigned int colour) override
    {
        detail::draw_subpixel_bar(v, x, y, w, h, colour);
    }

    void draw_status_bar(int x, int y, int type, bool right_aligned, int length, int filled) override
    {
        detail::draw_status_bar(x, y, type, right_aligned, length, filled);
    }
};

running_game own_answers;

}

void detail::install_services()
{
    installed_services().install_built_in(own_answers);
}

bool is_running()
{
    return objects().player && !session().game_over;
}

void set_view(int x, int y)
{
    world().view_x = world().last_view_x = x;
    world().view_y = world().last_view_y = y;
}

void move_view(int dx, int dy)
{
    world().view_x += dx;
    world().view_y += dy;
}

void close_door(int n)
{
    door_state(n) = 0;
}

void close_all_doors()
{
    world().door_states.fill(0);
}

void disable_auto_save()
{
    session().auto_save_allowed = false;
}

void enable_auto_save()
{
    session().auto_save_allowed = true;
}

void set_level(boost::shared_ptr<Level> l)
{
    world().level = std::move(l);
    // A stage without a level (a cutscene's black one) has no map: the
    // last room's water must not tint what is drawn on it.
    world().level_map = world().level ? world().level->primary_map : nullptr;
}

void clear_level_flags(std::string name)
{
    world().level_flags[name.empty() ? world().level_name : name].clear();
}

void deactivate_objects()
{
    for (const ptr<entity>& e : objects().objects)
        e->deactivate();
}

void end()
{
    session().state_snapshot.clear();
    objects().clear();
    objects().player = ptr<entity>();
    session().game_over = true;
    // The next game starts on a clean screen, and shows its area's name
    // even when it begins in the area where this one ended.
    objects().speech_bubbles.clear();
    world().overlay_text.clear();
    world().formatted_overlay_text.reset();
    world().overlay_text_ticks = 0;
    world().area_name.clear();
}

void set_player_class(const player_class& c)
{
    installed_player_class = c;
}

player_class default_player_class()
{
    return {make_heroine, heroine_entered, is_heroine};
}

bool detail::is_player(const entity& e)
{
    return installed_player_class.is_player && installed_player_class.is_player(e);
}

}
