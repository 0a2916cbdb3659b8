#include "ostrel/tessary/game/game.hpp"

#include <algorithm>
#include <map>

#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/game/game_services.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/game/speech_bubble.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary::game {

int view_x = 0;
int view_y = 0;
TileMap* level_map = nullptr;
std::vector<boost::shared_ptr<speech_bubble>> speech_bubbles;
int hp = 0;
int mhp = 0;
int mp = 0;
int mmp = 0;

namespace {

// The game's own answers. The player, the objects, the
// doors, the level flags and the overlay text join it with the game screen
// and the classes that make them; until then a level is entered and drawn
// without them.
class running_game : public services {
public:
    void set_area_name(const std::string&) override {}

    int& var(const std::string& name) override { return game_vars[name]; }

    bool get_level_flag(int) override { return false; }
    void set_level_flag(int, bool) override {}

    boost::shared_ptr<Level> get_level() override { return nullptr; }

    std::vector<ptr<entity>> get_collidable_objects_in(int, int, int, int) override { return {}; }
    std::vector<ptr<entity>> get_subpixel_collidable_objects_in(int, int, int, int) override { return {}; }

    void add_player(int, int, int) override {}

    // The overland walker is not part of the game.
    void add_overland_player(int, int, int, bool) override {}

    bool is_door_open(int n) override
    {
        OSTREL_ASSERT(n >= 0 && n < 16);
        return false;
    }

    void play_sound_at(const boost::shared_ptr<Sound>& sound, int x, int y, int volume) override
    {
        OSTREL_ASSERT(!!sound);
        const long long dx = static_cast<long long>(x) - view_x;
        const long long dy = static_cast<long long>(y) - view_y - 240;
        const int left = faded(volume, dx, dy);
        const int right = faded(volume, dx - 640, dy);
        if (left > 15 || right > 15)
            sound->play(left, right);
    }

    void draw_objects(const view&) override {}
    void draw_speech_bubbles(const view& v) override { detail::draw_speech_bubbles(v); }

    void draw_subpixel_bitmap(const view& v, const TileSequenceId& seq, int x, int y, int frame, int style,
                              unsigned char alpha) override
    {
        // An empty slot of the set has been logged there and draws nothing.
        const Tile* tile = seq.get();
        if (!tile)
            return;
        const TileSet& set = *tile->owner;
        seq.draw_subpixel_section(x - v.x, y - v.y, frame, style, 0, 0, set.tile_width * 256,
                                  set.tile_height * 256, alpha);
    }

private:
    // Full volume within 256 pixels of the ear, then falling with the
    // square of the distance.
    static int faded(int volume, long long dx, long long dy)
    {
        // A sound far away in a wide level squares past 32 bits, and a
        // distance between two positions at the ends of the int range past
        // 64: beyond 2^20 pixels every sound is silent anyway.
        const long long far = 1 << 20;
        dx = std::clamp(dx, -far, far);
        dy = std::clamp(dy, -far, far);
        const long long d2 = dx * dx + dy * dy;
        if (d2 <= 65535)
            return volume;
        return static_cast<int>(volume * 65536LL / d2);
    }

    std::map<std::string, int> game_vars;
};

}

replaceable<services>& installed_services()
{
    static running_game game;
    static replaceable<services> installed(game);
    return installed;
}

void set_area_name(const std::string& name)
{
    installed_services().get().set_area_name(name);
}

int& var(const std::string& name)
{
    return installed_services().get().var(name);
}

bool get_level_flag(int n)
{
    return installed_services().get().get_level_flag(n);
}

void set_level_flag(int n, bool on)
{
    installed_services().get().set_level_flag(n, on);
}

boost::shared_ptr<Level> get_level()
{
    return installed_services().get().get_level();
}

std::vector<ptr<entity>> get_collidable_objects_in(int left, int top, int right, int bottom)
{
    return installed_services().get().get_collidable_objects_in(left, top, right, bottom);
}

std::vector<ptr<entity>> get_subpixel_collidable_objects_in(int left, int top, int right, int bottom)
{
    return installed_services().get().get_subpixel_collidable_objects_in(left, top, right, bottom);
}

void add_player(int x, int y, int dir)
{
    installed_services().get().add_player(x, y, dir);
}

void add_overland_player(int x, int y, int dir, bool on_dragon)
{
    installed_services().get().add_overland_player(x, y, dir, on_dragon);
}

bool is_door_open(int n)
{
    return installed_services().get().is_door_open(n);
}

void play_sound_at(const boost::shared_ptr<Sound>& sound, int x, int y, int volume)
{
    installed_services().get().play_sound_at(sound, x, y, volume);
}

void draw_objects(const view& v)
{
    installed_services().get().draw_objects(v);
}

void draw_speech_bubbles(const view& v)
{
    installed_services().get().draw_speech_bubbles(v);
}

void draw_subpixel_bitmap(const view& v, const TileSequenceId& seq, int x, int y, int frame, int style,
                          unsigned char alpha)
{
    installed_services().get().draw_subpixel_bitmap(v, seq, x, y, frame, style, alpha);
}

}
