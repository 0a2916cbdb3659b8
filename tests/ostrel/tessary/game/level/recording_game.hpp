#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_LEVEL_RECORDING_GAME_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_LEVEL_RECORDING_GAME_HPP

#include <string>
#include <vector>

#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/game/level/world.hpp"

namespace lantrix_test {

// The running game's calls that place players and draw objects and
// bubbles, recorded as lines of text, with the collidable objects that a
// test sets. Installed while it lives; the calls that hand objects over go
// on to the services it replaced.
class recording_game : public ostrel::tessary::game::services {
public:
    recording_game() { ostrel::tessary::game::installed_services().install(this); }
    ~recording_game() override { ostrel::tessary::game::installed_services().install(nullptr); }
    recording_game(const recording_game&) = delete;
    recording_game& operator=(const recording_game&) = delete;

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

    ostrel::tessary::ptr<ostrel::tessary::entity> get_player() override { return game.get_player(); }
    std::vector<ostrel::tessary::ptr<ostrel::tessary::entity>> get_objects() override { return game.get_objects(); }
    void add_object(const ostrel::tessary::ptr<ostrel::tessary::entity>& e) override { game.add_object(e); }
    void open_speech_bubble(const ostrel::tessary::ptr<ostrel::tessary::entity>& speaker, const std::string& text,
                            int colour, const ostrel::tessary::ptr<ostrel::tessary::entity>& notify_target,
                            int notify_code, const std::vector<std::string>& choices) override
    {
        game.open_speech_bubble(speaker, text, colour, notify_target, notify_code, choices);
    }

    std::vector<std::string> calls;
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
