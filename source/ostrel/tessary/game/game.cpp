#include "ostrel/tessary/game/game.hpp"

#include <algorithm>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/entity/player.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/game/mini_map/mini_map_data.hpp"
#include "ostrel/tessary/game/speech_bubble.hpp"
#include "ostrel/tessary/util/position_units.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary::game {

namespace detail {

game_session& session()
{
    static game_session running;
    return running;
}

bool is_object_dead(const ptr<entity>& e)
{
    return !e->alive;
}

bool heroine_listed()
{
    const game_session& s = session();
    return s.player && s.player->alive && std::find(s.objects.begin(), s.objects.end(), s.player) != s.objects.end();
}

void update_door_states()
{
    world_state& w = world();
    for (int n = 0; n < static_cast<int>(w.door_states.size()); ++n)
        if (w.door_states[n] > 0 && --w.door_states[n] == 0 && w.level)
            w.level->play_door_sound(n, Level::close);
}

void remove_dead_objects()
{
    // Taken out of the lists first, released afterwards: an object's
    // destructor may reach the game and must find its lists whole.
    std::list<ptr<entity>> dead;
    for (auto i = session().objects.begin(); i != session().objects.end();) {
        const auto next = std::next(i);
        if (is_object_dead(*i))
            dead.splice(dead.end(), session().objects, i);
        i = next;
    }
    session().collidable_objects.take_dead(dead);
}

}

using namespace detail;

namespace {

// Objects of equal z keep the order in which they were added. An object's
// z is read here only.
void insert_by_z(std::list<ptr<entity>>& list, const ptr<entity>& e, int z)
{
    list.insert(first_above_z(list.begin(), list.end(), z), e);
}

// In 64 bits: the pixel form multiplies by 8, and positions that scripts
// give may lie anywhere in the int range.
std::vector<ptr<entity>> collidable_objects_in(long long x1, long long y1, long long x2, long long y2,
                                               collidable_list::kind k = collidable_list::every_object)
{
    std::vector<ptr<entity>> v = session().collidable_objects.objects_in(x1, y1, x2, y2, k);
#ifndef NDEBUG
    // Checked builds answer every query by a walk over the whole list too: a
    // change of a box that the index was not told of shows here.
    OSTREL_ASSERT(v == session().collidable_objects.objects_in_by_walk(x1, y1, x2, y2, k));
#endif
    OSTREL_ASSERT(v.size() <= session().collidable_objects.size() && session().collidable_objects.size() <= session().objects.size());
    return v;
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
    std::vector<ptr<entity>> get_collidable_objects_in(int x1, int y1, int x2, int y2) override
    {
        return collidable_objects_in(pixel_to_eighth<long long>(x1), pixel_to_eighth<long long>(y1),
                                     pixel_to_eighth<long long>(x2), pixel_to_eighth<long long>(y2));
    }

    std::vector<ptr<entity>> get_subpixel_collidable_objects_in(int x1, int y1, int x2, int y2) override
    {
        return collidable_objects_in(x1, y1, x2, y2);
    }

    std::vector<ptr<entity>> get_subpixel_collidable_walls_in(int x1, int y1, int x2, int y2) override
    {
        return collidable_objects_in(x1, y1, x2, y2, collidable_list::walls);
    }


    ptr<entity> get_player() override { return session().player; }

    std::vector<ptr<entity>> get_objects() override
    {
        std::vector<ptr<entity>> live;
        std::remove_copy_if(session().objects.begin(), session().objects.end(), std::back_inserter(live), is_object_dead);
        return live;
    }

    void add_object(const ptr<entity>& e) override
    {
        // Only what collides goes into the collision list, whether added in
        // play or rebuilt after a load: the queries then answer the same
        // either way.
        const int z = e->get_z();
        insert_by_z(session().objects, e, z);
        if (e->is_collidable())
            session().collidable_objects.insert_by_z(e, z);
    }

    void open_speech_bubble(const ptr<entity>& speaker, const std::string& text, int colour,
                            const ptr<entity>& notify_target, int notify_code,
                            const std::vector<std::string>& choices) override
    {
        detail::open_speech_bubble(speaker, text, colour, notify_target, notify_code, choices);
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
    return session().player && !session().game_over;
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

void clear_objects()
{
    // Emptied before the objects go: their destructors find empty lists.
    std::list<ptr<entity>> old_objects;
    std::list<ptr<entity>> old_collidable_objects;
    old_objects.swap(session().objects);
    session().collidable_objects.take_all(old_collidable_objects);
    ++session().objects_generation;
}

void deactivate_objects()
{
    for (const ptr<entity>& e : session().objects)
        e->deactivate();
}

void end()
{
    session().state_snapshot.clear();
    clear_objects();
    session().player = ptr<entity>();
    session().game_over = true;
    // The next game starts on a clean screen, and shows its area's name
    // even when it begins in the area where this one ended.
    world().speech_bubbles.clear();
    world().overlay_text.clear();
    world().formatted_overlay_text.reset();
    world().overlay_text_ticks = 0;
    world().area_name.clear();
}

void add_player(int x, int y, int dir)
{
    if (!installed_player_class.make) {
        log_error("No player class to place the player");
        return;
    }
    session().player = installed_player_class.make(x, y, dir);
    add_object(session().player);
    installed_player_class.entered(session().player);
}

// The overland walker is not part of the game.
void add_overland_player(int, int, int, bool) {}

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
