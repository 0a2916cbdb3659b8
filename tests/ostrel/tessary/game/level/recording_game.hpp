#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_LEVEL_RECORDING_GAME_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_LEVEL_RECORDING_GAME_HPP

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ostrel/tessary/game/entity/entity.hpp"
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
    recording_game() { ostrel::tessary::game::installed_services().install(this); }
    ~recording_game() override { ostrel::tessary::game::installed_services().install(nullptr); }
    recording_game(const recording_game&) = delete;
    recording_game& operator=(const recording_game&) = delete;

    void set_area_name(const std::string& name) override { calls.push_back("set_area_name " + name); }

    int& var(const std::string& name) override { return vars[name]; }

    bool get_level_flag(int n) override
    {
        calls.push_back("get_level_flag " + std::to_string(n));
        return flags.count(n) != 0;
    }

    void set_level_flag(int n, bool on) override
    {
        calls.push_back("set_level_flag " + numbers({n, on}));
        if (on)
            flags.insert(n);
        else
            flags.erase(n);
    }

    boost::shared_ptr<ostrel::tessary::Level> get_level() override { return level; }

    // The live objects of `collidables` whose plain boxes overlap.
    std::vector<ostrel::tessary::ptr<ostrel::tessary::entity>> get_collidable_objects_in(int left, int top,
                                                                                       int right,
                                                                                       int bottom) override
    {
        return overlapping(left, top, right, bottom, 1);
    }

    std::vector<ostrel::tessary::ptr<ostrel::tessary::entity>>
    get_subpixel_collidable_objects_in(int left, int top, int right, int bottom) override
    {
        return overlapping(left, top, right, bottom, 8);
    }

    std::vector<ostrel::tessary::ptr<ostrel::tessary::entity>>
    get_subpixel_collidable_walls_in(int left, int top, int right, int bottom) override
    {
        std::vector<ostrel::tessary::ptr<ostrel::tessary::entity>> walls;
        for (const auto& o : overlapping(left, top, right, bottom, 8))
            if (o->is_wall())
                walls.push_back(o);
        return walls;
    }

    bool is_door_open(int n) override { return open_doors.count(n) != 0; }
    void open_door(int n) override { open_doors.insert(n); }

    void play_sound_at(const boost::shared_ptr<ostrel::tessary::Sound>& sound, int x, int y, int volume) override
    {
        std::string name = "?";
        for (const char* known : {"open", "close", "locked", "portal_go", "portal_locked", "window", "chimehi",
                                  "rumble", "spell0", "spell1", "zappp", "bangsht", "lightning", "fire00", "low_twang",
                                  "bubble", "thup", "step", "low_step"})
            if (sound == ostrel::tessary::get_sound(known))
                name = known;
        calls.push_back("play_sound_at " + name + " " + numbers({x, y, volume}));
    }

    void draw_subpixel_bitmap(const ostrel::tessary::game::view& v, const ostrel::tessary::TileSequenceId& seq,
                              int x, int y, int frame, int style, unsigned char alpha) override
    {
        calls.push_back("draw_subpixel_bitmap " + seq.tileset + ":" + std::to_string(seq.index) + " "
                        + numbers({v.frame, x, y, frame, style, alpha}));
    }

    void draw_subpixel_bitmap_section(const ostrel::tessary::game::view& v,
                                      const ostrel::tessary::TileSequenceId& seq, int x, int y, int frame, int style,
                                      int sx, int sy, int sw, int sh, unsigned char alpha) override
    {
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
    ostrel::tessary::ptr<ostrel::tessary::entity> get_player() override { return game.get_player(); }
    std::vector<ostrel::tessary::ptr<ostrel::tessary::entity>> get_objects() override { return game.get_objects(); }
    void add_object(const ostrel::tessary::ptr<ostrel::tessary::entity>& e) override { game.add_object(e); }
    void save_state_snapshot() override { game.save_state_snapshot(); }
    void queue_level(const std::string& name, int entry) override { game.queue_level(name, entry); }

    void open_speech_bubble(const ostrel::tessary::ptr<ostrel::tessary::entity>& speaker, const std::string& text,
                            int colour, const ostrel::tessary::ptr<ostrel::tessary::entity>& notify_target,
                            int notify_code, const std::vector<std::string>& choices) override
    {
        game.open_speech_bubble(speaker, text, colour, notify_target, notify_code, choices);
    }

    std::vector<std::string> calls;
    std::map<std::string, int> vars;
    std::set<int> flags;
    std::set<int> open_doors;
    boost::shared_ptr<ostrel::tessary::Level> level;
    std::vector<ostrel::tessary::ptr<ostrel::tessary::entity>> collidables;

private:
    ostrel::tessary::game::services& game = ostrel::tessary::game::installed_services().get();

    // Boxes in 1/unit pixel: unit 1 from the anchor pixel, unit 8 from the
    // position itself.
    std::vector<ostrel::tessary::ptr<ostrel::tessary::entity>> overlapping(int left, int top, int right,
                                                                         int bottom, int unit) const
    {
        std::vector<ostrel::tessary::ptr<ostrel::tessary::entity>> found;
        for (const auto& o : collidables) {
            const long long l = unit == 1 ? o->get_left() : o->x - 8LL * o->get_x_offset();
            const long long t = unit == 1 ? o->get_top() : o->y - 8LL * o->get_y_offset();
            const long long r = l + static_cast<long long>(unit) * o->get_width();
            const long long b = t + static_cast<long long>(unit) * o->get_height();
            if (o->alive && l < right && left < r && t < bottom && top < b)
                found.push_back(o);
        }
        return found;
    }

    static std::string numbers(std::initializer_list<int> values)
    {
        std::string text;
        for (int v : values)
            text += (text.empty() ? "" : " ") + std::to_string(v);
        return text;
    }
};

}

#endif
