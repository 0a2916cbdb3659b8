#include "ostrel/tessary/game/level/world.hpp"

namespace ostrel::tessary::game {

world_state::world_state() : random_number_generator(5489u) {}

world_state::~world_state() = default;

world_state& world_state::operator=(world_state&&) = default;

world_state& world()
{
    static world_state running;
    return running;
}

namespace {

services& calls()
{
    return installed_services().get();
}

}

replaceable<services>& installed_services()
{
    static replaceable<services> installed;
    return installed;
}

void set_area_name(const std::string& name)
{
    calls().set_area_name(name);
}

int& var(const std::string& name)
{
    return calls().var(name);
}

bool get_level_flag(int n)
{
    return calls().get_level_flag(n);
}

void set_level_flag(int n, bool on)
{
    calls().set_level_flag(n, on);
}

boost::shared_ptr<Level> get_level()
{
    return calls().get_level();
}

void add_player(int x, int y, int dir)
{
    calls().add_player(x, y, dir);
}

void add_overland_player(int x, int y, int dir, bool on_dragon)
{
    calls().add_overland_player(x, y, dir, on_dragon);
}

bool is_door_open(int n)
{
    return calls().is_door_open(n);
}

void open_door(int n)
{
    calls().open_door(n);
}

void play_sound_at(const boost::shared_ptr<Sound>& sound, int x, int y, int volume)
{
    calls().play_sound_at(sound, x, y, volume);
}

void draw_objects(const view& v)
{
    calls().draw_objects(v);
}

void draw_speech_bubbles(const view& v)
{
    calls().draw_speech_bubbles(v);
}

void draw_subpixel_bitmap(const view& v, const TileSequenceId& seq, int x, int y, int frame, int style,
                          unsigned char alpha)
{
    calls().draw_subpixel_bitmap(v, seq, x, y, frame, style, alpha);
}

void draw_subpixel_bitmap_section(const view& v, const TileSequenceId& seq, int x, int y, int frame, int style,
                                  int sx, int sy, int sw, int sh, unsigned char alpha)
{
    calls().draw_subpixel_bitmap_section(v, seq, x, y, frame, style, sx, sy, sw, sh, alpha);
}

void draw_subpixel_bar(const view& v, int x, int y, int w, int h, unsigned int colour)
{
    calls().draw_subpixel_bar(v, x, y, w, h, colour);
}

void draw_status_bar(int x, int y, int type, bool right_aligned, int length, int filled)
{
    calls().draw_status_bar(x, y, type, right_aligned, length, filled);
}

int get_frame()
{
    return calls().get_frame();
}

int rand(int n)
{
    return calls().rand(n);
}

void save_state_snapshot()
{
    calls().save_state_snapshot();
}

void queue_level(const std::string& name, int entry)
{
    calls().queue_level(name, entry);
}

void open_speech_bubble(const ptr<entity>& speaker, const std::string& text, int colour,
                        const ptr<entity>& notify_target, int notify_code, const std::vector<std::string>& choices)
{
    calls().open_speech_bubble(speaker, text, colour, notify_target, notify_code, choices);
}

}
