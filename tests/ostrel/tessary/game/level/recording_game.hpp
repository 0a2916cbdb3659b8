/*
 * Stands in for the game's services while a test runs. A recording_game installs itself when
 * constructed. It appends a text line to calls for the area name, level flag reads and writes,
 * added players, sounds, object and speech-bubble drawing, and plain bitmap draws. Variables,
 * flags, open doors and the level live in public members that a test can fill or inspect. Section,
 * bar and status-bar drawing, the frame, random numbers, snapshots and level queuing are passed on
 * to the services that were installed before it.
 */
#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_LEVEL_RECORDING_GAME_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_LEVEL_RECORDING_GAME_HPP

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/game/level/world.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "ostrel/tessary/sound/sound.hpp"

namespace lantrix_test {

// The running game's calls, recorded as lines of text, with variables,
// level flags and open doors that a test sets. Installed while it lives;
// the calls that objects and scripts make into the game's state and
// drawing go on to the services it replaced.
class recording_game : public ostrel::tessary::game::services {
public:
    // The game member is initialised before this body runs, so it holds the previously installed
    // services and not this object; forwarded calls therefore never come back here.
    recording_game() { ostrel::tessary::game::installed_services().install(this); }
    ~recording_game() override { ostrel::tessary::game::installed_services().install(nullptr); }
    recording_game(const recording_game&) = delete;
    recording_game& operator=(const recording_game&) = delete;

    void set_area_name(const std::string& name) override { calls.push_back("set_area_name " + name); }

    // std::map::operator[] makes an unset variable 0 on first use, and the returned reference
    // stays valid while the map lives, since map nodes do not move.
    int& var(const std::string& name) override { return vars[name]; }

    bool get_level_flag(int n) override
    {
        // The read is recorded before the lookup; a flag is on only when its number is in flags,
        // so a fresh object starts with every flag off.
        calls.push_back("get_level_flag " + std::to_string(n));
        return flags.count(n) != 0;
    }

    void set_level_flag(int n, bool on) override
    {
        // The bool becomes 0 or 1 in the text: set_level_flag(3, true) records "set_level_flag 3
        // 1".
        calls.push_back("set_level_flag " + numbers({n, on}));
        if (on)
            flags.insert(n);
        else
            flags.erase(n);
    }

    // Null until a test assigns level.
    boost::shared_ptr<ostrel::tessary::Level> get_level() override { return level; }

    void add_player(int x, int y, int dir) override
    {
        calls.push_back("add_player " + numbers({x, y, dir}));
    }

    void add_overland_player(int x, int y, int dir, bool on_dragon) override
    {
        calls.push_back("add_overland_player " + numbers({x, y, dir, on_dragon}));
    }

    // Doors are kept in open_doors but not recorded; opening an already open door changes nothing,
    // since the set holds each number once.
    bool is_door_open(int n) override { return open_doors.count(n) != 0; }
    void open_door(int n) override { open_doors.insert(n); }

    void play_sound_at(const boost::shared_ptr<ostrel::tessary::Sound>& sound, int x, int y, int volume) override
    {
        std::string name = "?";
        // Sounds are compared by pointer with what get_sound returns for each known name. A sound
        // outside the list is recorded as "?", and if several names give the same object, the last
        // one in the list wins.
        for (const char* known : {"open", "close", "locked", "portal_go", "portal_locked", "window", "chimehi",
                                  "rumble", "spell0", "spell1", "zappp", "bangsht", "lightning", "fire00", "low_twang",
                                  "bubble", "thup", "step", "low_step"})
            if (sound == ostrel::tessary::get_sound(known))
                name = known;
        calls.push_back("play_sound_at " + name + " " + numbers({x, y, volume}));
    }

    void draw_objects(const ostrel::tessary::game::view& v) override
    {
        // The line is appended before the hook runs, so on_draw_objects already finds
        // "draw_objects" at the end of calls.
        calls.push_back("draw_objects " + numbers({v.x, v.y, v.frame, v.fraction}));
        if (on_draw_objects)
            on_draw_objects();
    }

    void draw_speech_bubbles(const ostrel::tessary::game::view& v) override
    {
        calls.push_back("draw_speech_bubbles " + numbers({v.x, v.y, v.frame, v.fraction}));
    }

    void draw_subpixel_bitmap(const ostrel::tessary::game::view& v, const ostrel::tessary::TileSequenceId& seq,
                              int x, int y, int frame, int style, unsigned char alpha) override
    {
        // Recorded and not drawn. The sequence is written as tileset:index, followed by the view's
        // frame and the arguments, with alpha as a number from 0 to 255.
        calls.push_back("draw_subpixel_bitmap " + seq.tileset + ":" + std::to_string(seq.index) + " "
                        + numbers({v.frame, x, y, frame, style, alpha}));
    }

    void draw_subpixel_bitmap_section(const ostrel::tessary::game::view& v,
                                      const ostrel::tessary::TileSequenceId& seq, int x, int y, int frame, int style,
                                      int sx, int sy, int sw, int sh, unsigned char alpha) override
    {
        // Forwarded unrecorded to the services installed before this object, as are the calls
        // below.
        game.draw_subpixel_bitmap_section(v, seq, x, y, frame, style, sx, sy, sw, sh, alpha);
    }

    void draw_subpixel_bar(const ostrel::tessary::game::view& v, int x, int y, int w, int h,
                           unsigned int colour) override
    {
        game.draw_subpixel_bar(v, x, y, w, h, colour);
    }

    void draw_status_bar(int x, int y, int type, bool right_aligned, int length, int filled) override
    {
        game.draw_status_bar(x, y, type, right_aligned, length, filled);
    }

    int get_frame() override { return game.get_frame(); }
    int rand(int n) override { return game.rand(n); }
    void save_state_snapshot() override { game.save_state_snapshot(); }
    void queue_level(const std::string& name, int entry) override { game.queue_level(name, entry); }

    std::vector<std::string> calls;
    std::map<std::string, int> vars;
    std::set<int> flags;
    std::set<int> open_doors;
    boost::shared_ptr<ostrel::tessary::Level> level;
    // Runs inside draw_objects, to see what is drawn by then.
    std::function<void()> on_draw_objects;

private:
    // Bound once at construction to whatever services are installed then, so those must outlive
    // this object.
    ostrel::tessary::game::services& game = ostrel::tessary::game::installed_services().get();

    static std::string numbers(std::initializer_list<int> values)
    {
        std::string text;
        // Joins the values with single spaces and no trailing one: {4, 5, 6} gives "4 5 6", and an
        // empty list gives an empty string.
        for (int v : values)
            text += (text.empty() ? "" : " ") + std::to_string(v);
        return text;
    }
};

}

#endif
