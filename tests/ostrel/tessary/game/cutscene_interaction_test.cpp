/*
 * Tests how CutsceneInteraction runs a script on the game's stage, checking the actors, the view,
 * the level, balloons and the drawn screen after each step. Making a scene empties the stage, and
 * leaving its scope puts the level back. Each fixture update runs at most one step and returns 1
 * once the scene is over, and 0 while it goes on. Keys are passed as codes, where a negative code
 * releases the key, as in {left} then {-left}. Test mode pauses at the end of the script; jump
 * toggles the pause and fire clears the stage to play the script again.
 */
#include "ostrel/tessary/game/cutscene_interaction.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "cutscene_test_support.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"

namespace {

using namespace ostrel::tessary;
using cutscene::CutsceneInteraction;
using cutscene::Entity;
using lantrix_test::actor_colour;
using lantrix_test::stage_colour;
using lantrix_test::logged_lines;
using lantrix_test::screen_pixel;
using lines = std::vector<std::string>;

// Left stands for any input other than fire, jump or the menu key.
const int fire = SDLK_LALT, jump = SDLK_LCTRL, menu_key = SDLK_ESCAPE, left = SDLK_LEFT;

class cutscene_screen : public lantrix_test::cutscene_fixture {
protected:
    // The actors in drawing order, as "name number at (x, y)".
    static lines actors()
    {
        lines result;
        for (const ptr<entity>& e : game::get_objects()) {
            const Entity* a = dynamic_cast<const Entity*>(e.get());
            result.push_back(a ? std::to_string(a->id) + " at (" + std::to_string(a->get_pixel_x()) + ", " +
                                     std::to_string(a->get_pixel_y()) + ")"
                               : "not an actor");
        }
        return result;
    }
};

TEST_F(cutscene_screen, making_it_empties_the_stage_and_ending_it_restores_the_level)
{
    // The level and the view are set before the scene and an entity is added, so the test can
    // check which of them the scene clears and which it restores.
    const boost::shared_ptr<Level> before = get_level(hall());
    game::set_level(before);
    game::set_view(50, 60);
    game::add_object(lantrix_test::make_entity(0, 0));
    {
        CutsceneInteraction scene("create a 0 0 actors 0\n", false);
        EXPECT_FALSE(game::get_level());
        EXPECT_EQ(game::world().view_x, 0);
        EXPECT_EQ(game::world().last_view_y, 0);
        EXPECT_TRUE(game::get_objects().empty());
        update(scene);
        EXPECT_EQ(actors(), lines{"0 at (0, 0)"});
    }
    EXPECT_EQ(game::get_level(), before);
    EXPECT_TRUE(game::get_objects().empty());
}

TEST_F(cutscene_screen, names_share_numbers_and_a_command_acts_on_every_actor_of_its_name_in_drawing_order)
{
    // Ids come from the order in which names first appear, so a is 0 and b is 1. The drawing order
    // follows z from low to high: 10 for the second a, the default 16 for b, and 20 for the first
    // a. The move shifts both actors named a by (0, 5).
    CutsceneInteraction scene("create a 1 0 actors 0 0 0 20\n"
                              "create b 2 0 actors 0\n"
                              "create a 3 0 actors 0 0 0 10\n"
                              "move a 0 5\n",
                              false);
    EXPECT_EQ(update(scene), 1);
    EXPECT_EQ(scene.get_ids(), (std::map<std::string, int>{{"a", 0}, {"b", 1}}));
    EXPECT_EQ(actors(), (lines{"0 at (3, 5)", "1 at (2, 0)", "0 at (1, 5)"}));
    std::vector<int> walked;
    // first/next walk only the actors of one name, in drawing order: x 3 (z 10) comes before x 1
    // (z 20).
    for (Entity* a = scene.first("a"); a; a = scene.next())
        walked.push_back(a->get_pixel_x());
    EXPECT_EQ(walked, (std::vector<int>{3, 1}));
    EXPECT_EQ(logged_lines([&] { EXPECT_EQ(scene.first("c"), nullptr); }),
              lines{"Entity identifier not found: 'c'"});
}

TEST_F(cutscene_screen, kill_of_a_shared_name_removes_all_its_actors_and_they_stay_gone)
{
    // The first update kills both actors named a, the moving one at x 0 and the one at x 9, and
    // then waits. The third update ends the wait and creates a new a at x 40, and the fourth reads
    // on with nothing logged.
    CutsceneInteraction scene("create a 0 0 actors 0 1 0\n"
                              "create b 0 0 actors 0\n"
                              "create a 9 0 actors 0\n"
                              "kill a\n"
                              "advance 2\n"
                              "create a 40 0 actors 0\n"
                              "advance 1\n",
                              false);
    update(scene);
    EXPECT_EQ(actors(), lines{"1 at (0, 0)"});
    update(scene);
    update(scene);
    // A new actor of the name takes its old number.
    EXPECT_EQ(actors(), (lines{"1 at (0, 0)", "0 at (40, 0)"}));
    EXPECT_EQ(logged_lines([&] { update(scene); }), lines{});
}

TEST_F(cutscene_screen, commands_on_a_name_never_created_log_it_and_act_on_none)
{
    // Each command on the unknown name logs its own line, so there are two lines, and the actor
    // that exists is left alone.
    CutsceneInteraction scene("create a 0 0 actors 0\nset_velocity ghost 1 1\nkill ghost\n", false);
    EXPECT_EQ(logged_lines([&] { update(scene); }),
              (lines{"Entity identifier not found: 'ghost'", "Entity identifier not found: 'ghost'"}));
    EXPECT_EQ(actors(), lines{"0 at (0, 0)"});
}

// The result of each update and the steps run after it.
struct timing_case {
    const char* what;
    const char* script;
    bool test_mode;
    std::vector<std::pair<int, int>> updates;
};

TEST_F(cutscene_screen, every_update_runs_one_step_until_the_script_ends)
{
    // Each pair is (result, frame counter). For "advance 3" the counter reaches 3 over three
    // updates, and the fourth reads past the wait to the end without counting another step.
    // "advance 0" counts no step, while a bare "advance" counts one. In test mode the end returns
    // 0 every time and pauses instead.
    const timing_case cases[] = {
        {"a wait of three steps finishes in the fourth update", "advance 3\n", false,
         {{0, 1}, {0, 2}, {0, 3}, {1, 3}}},
        {"a wait of 0 reads on in the same update", "advance 0\nadvance\n", false, {{0, 1}, {1, 1}}},
        {"an empty script ends in its first update", "", false, {{1, 0}}},
        {"comments only", "# one\n\n#two\n", false, {{1, 0}}},
        {"in test mode the end pauses", "advance 1\n", true, {{0, 1}, {0, 1}, {0, 1}}},
        {"any number of lines in one step", "set_view 1 1\nset_scroll 1 0\nset_text [x]\nclear_text\nadvance 2\n",
         false, {{0, 1}, {0, 2}, {1, 2}}},
    };
    for (const timing_case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh scene, so no frame count or pause carries over.
        CutsceneInteraction scene(c.script, c.test_mode);
        int n = 0;
        for (const auto& [result, steps] : c.updates) {
            ++n;
            EXPECT_EQ(update(scene), result) << "update " << n;
            EXPECT_EQ(scene.get_frame_counter(), steps) << "update " << n;
        }
        EXPECT_EQ(scene.is_paused(), c.test_mode);
    }
}

TEST_F(cutscene_screen, an_actor_moves_by_its_velocity_each_step_and_animates)
{
    // Velocity starts at (2, 0), so step 1 ends at x 102. Accelerating by (1, -1) gives (3, -1),
    // so step 2 ends at (105, 49). After velocity (0, 0) and a move of (-10, 4), step 3 ends at
    // (95, 53).
    CutsceneInteraction scene("create a 100 50 actors 0 2 0\n"
                              "advance 1\n"
                              "accelerate a 1 -1\n"
                              "advance 1\n"
                              "set_velocity a 0 0\n"
                              "move a -10 4\n"
                              "advance 1\n",
                              false);
    update(scene);
    Entity* a = scene.first("a");
    ASSERT_NE(a, nullptr);
    scene.next();
    // With the view's last field at 128, the screen x lies halfway between the old and new
    // positions in 1/256ths of a pixel: 100 + 2 * 128 / 256 = 101, shown as 101 * 256.
    EXPECT_EQ(a->get_pixel_x(), 102);
    EXPECT_EQ(a->get_pixel_y(), 50);
    EXPECT_EQ(a->anim_frame, 1);
    // Drawn between the two positions.
    EXPECT_EQ(a->get_screen_x(game::view{0, 0, 0, 128}), 101 * 256);
    update(scene);
    EXPECT_EQ(a->get_pixel_x(), 105);
    EXPECT_EQ(a->get_pixel_y(), 49);
    update(scene);
    // A move is a jump: the step starts from the new place.
    EXPECT_EQ(a->get_pixel_x(), 95);
    EXPECT_EQ(a->get_pixel_y(), 53);
    // The move left no previous position to blend from, so the drawn x is exactly 95 * 256.
    EXPECT_EQ(a->get_screen_x(game::view{0, 0, 0, 128}), 95 * 256);
    EXPECT_EQ(a->anim_frame, 3);
}

TEST_F(cutscene_screen, the_view_scrolls_each_step_and_a_set_view_jumps)
{
    // Each step adds the scroll of 2 to view_x, so 50 steps give 100, with last_view_x 98 from the
    // step before. set_view sets both the view and the last view to 300, and the next step scrolls
    // on to 302.
    CutsceneInteraction scene("set_scroll 2 0\nadvance 50\nset_view 300 10\nadvance 1\n", false);
    update(scene);
    EXPECT_EQ(game::world().last_view_x, 0);
    EXPECT_EQ(game::world().view_x, 2);
    for (int i = 1; i < 50; ++i)
        update(scene);
    EXPECT_EQ(game::world().last_view_x, 98);
    EXPECT_EQ(game::world().view_x, 100);
    update(scene);
    EXPECT_EQ(game::world().last_view_x, 300);
    EXPECT_EQ(game::world().view_x, 302);
    EXPECT_EQ(game::world().view_y, 10);
}

TEST_F(cutscene_screen, a_set_scroll_without_dy_changes_only_the_horizontal_scroll)
{
    // The second set_scroll logs its missing dy but keeps its dx of 5, while dy stays at 2 from
    // the first line.
    CutsceneInteraction scene("set_scroll 1 2\nset_scroll 5\nadvance 1\n", false);
    EXPECT_EQ(logged_lines([&] { update(scene); }), lines{"'set_scroll' needs x, y"});
    EXPECT_EQ(scene.get_scroll_dx(), 5);
    EXPECT_EQ(scene.get_scroll_dy(), 2);
}

TEST_F(cutscene_screen, a_level_line_sets_the_stage_the_view_and_closes_the_doors)
{
    // A door opened before the scene must be closed by the first level line.
    game::open_door(3);
    CutsceneInteraction scene(
        "level " + hall() + "\nadvance 1\nlevel " + hall() + " 7 8\nadvance 1\nno_level\nadvance 1\n", false);
    update(scene);
    EXPECT_EQ(game::get_level(), get_level(hall()));
    EXPECT_EQ(game::world().view_x, 0);
    EXPECT_FALSE(game::is_door_open(3));
    update(scene);
    EXPECT_EQ(game::world().last_view_x, 7);
    EXPECT_EQ(game::world().last_view_y, 8);
    update(scene);
    EXPECT_FALSE(game::get_level());
}

TEST_F(cutscene_screen, a_level_key_that_names_no_room_is_logged_and_leaves_no_level)
{
    // A key that names no room logs the lookup and then the level line's own message. The stage is
    // left with no level, yet the numbers still move the view to 5. A missing room or a missing
    // area file logs one line each, and in every case the scene goes on.
    CutsceneInteraction scene("level " + hall() + "\nadvance 1\nlevel nowhere 5 5\nadvance 1\nlevel " + area +
                                  "/cellar\nadvance 1\nlevel " + hall() + "\nadvance 1\nlevel no_such_area/room 3 4\n"
                                  "advance 1\n",
                              false);
    update(scene);
    ASSERT_TRUE(game::get_level());
    EXPECT_EQ(logged_lines([&] { update(scene); }),
              (lines{"Level does not exist: 'nowhere'", "'level' shows no level: Level does not exist: 'nowhere'"}));
    EXPECT_FALSE(game::get_level());
    EXPECT_EQ(game::world().view_x, 5);
    EXPECT_EQ(logged_lines([&] { update(scene); }),
              lines{"'level' shows no level: Room not found in area: 'cellar'"});
    EXPECT_FALSE(game::get_level());
    update(scene);
    ASSERT_TRUE(game::get_level());
    // An area without a file: the scene goes on, as without a level.
    EXPECT_EQ(logged_lines([&] { update(scene); }),
              lines{"'level' shows no level: areas/no_such_area.txt: file not found"});
    EXPECT_FALSE(game::get_level());
    EXPECT_EQ(game::world().view_x, 3);
    EXPECT_FALSE(scene.is_finished());
}

TEST_F(cutscene_screen, a_script_waiting_for_speech_reads_on_once_a_step_ends_with_no_balloon)
{
    const struct {
        const char* what;
        const char* script;
    } cases[] = {
        {"a wait after the balloon opened", "speak * ff []\nadvance 1\nwait_speech\nset_text [done]\n"},
        {"a wait before the balloon opened", "wait_speech\nspeak * ff []\nadvance 1\nset_text [done]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CutsceneInteraction scene(c.script, false);
        int updates = 0;
        bool open_after_last_step = true;
        // The loop runs until the scene ends, with a cap of 1000 updates in case the wait never
        // ends. No text is set while the script waits, and from the second update on, an open
        // balloon must mean the scene is waiting for speech.
        while (update(scene) == 0 && ++updates < 1000) {
            EXPECT_TRUE(scene.get_text_lines().empty()) << "update " << updates;
            open_after_last_step = !game::objects().speech_bubbles.empty();
            if (open_after_last_step && updates > 1) {
                EXPECT_TRUE(scene.is_waiting_for_speech()) << "update " << updates;
            }
        }
        EXPECT_FALSE(open_after_last_step);
        // A balloon of an empty text stands 128 steps after its typing.
        EXPECT_GT(updates, 128);
        EXPECT_EQ(scene.get_text_lines(), lines{"done"});
    }
}

TEST_F(cutscene_screen, wait_speech_with_no_balloon_open_reads_on_at_once)
{
    CutsceneInteraction scene("wait_speech\nset_text [on]\n", false);
    EXPECT_EQ(update(scene), 1);
    EXPECT_EQ(scene.get_text_lines(), lines{"on"});
}

TEST_F(cutscene_screen, speak_closes_every_balloon_then_opens_one_per_actor_of_the_name)
{
    // The scene is built so that update 1 ends with the two balloons of the actors named a,
    // because "speak a" first closed the one for all. b's balloon is dropped when b dies. Speaking
    // as the dead b opens none and logs nothing, since the name was created. "speak nobody" closes
    // the centre balloon before it fails, so none is left.
    CutsceneInteraction scene("create a 0 0 actors 0\ncreate a 50 0 actors 0\ncreate b 0 0 actors 0\n"
                              "speak * ff [all]\nspeak a ff [two]\nadvance 1\n"
                              "speak b ff [one]\nkill b\nadvance 1\n"
                              "speak b ff [none]\nadvance 1\n"
                              "speak * ff [centre]\nspeak nobody ff [x]\nadvance 1\n",
                              false);
    update(scene);
    EXPECT_EQ(game::objects().speech_bubbles.size(), 2u);
    update(scene);
    // The speaker died: its balloon is dropped.
    EXPECT_EQ(game::objects().speech_bubbles.size(), 0u);
    EXPECT_EQ(logged_lines([&] { update(scene); }), lines{});
    EXPECT_EQ(game::objects().speech_bubbles.size(), 0u);
    EXPECT_EQ(logged_lines([&] { update(scene); }), lines{"Entity identifier not found: 'nobody'"});
    EXPECT_EQ(game::objects().speech_bubbles.size(), 0u);
}

TEST_F(cutscene_screen, a_balloon_points_from_its_actors_hot_spot)
{
    CutsceneInteraction scene("create a 0 0 actors 0\nset_hot_spot a 16 -4\nspeak a ff [Hi]\n", false);
    update(scene);
    ASSERT_EQ(game::objects().speech_bubbles.size(), 1u);
    // The same balloon opened by hand for the same speaker and offset.
    const speech_bubble expected(scene.first("a"), 16, -4, "Hi", 0xff, true, ptr<entity>(), 0, {});
    scene.next();
    // The same fill before each draw gives both drawings the same background, so only the balloons
    // can differ.
    display::draw_bar(0, 0, 640, 480, 0x123456);
    expected.draw(game::view{0, 0, 0, 0});
    const auto wanted = lantrix_test::screen_area(0, 0, 640, 240);
    display::draw_bar(0, 0, 640, 480, 0x123456);
    game::objects().speech_bubbles.front()->draw(game::view{0, 0, 0, 0});
    EXPECT_EQ(lantrix_test::screen_area(0, 0, 640, 240), wanted);
}

// Whether any pixel of the rectangle is a bright grey, as white text shows
// on black.
bool has_white(int x0, int y0, int w, int h)
{
    // A value up to 0xFFFFFF is a multiple of 0x010101 exactly when its red, green and blue are
    // equal, for example 0xC0 * 0x010101 = 0xC0C0C0. The lower bound then asks for each channel to
    // be at least 0xC0.
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const unsigned int c = screen_pixel(x, y);
            if (c >= 0xC0C0C0 && c % 0x010101 == 0)
                return true;
        }
    return false;
}

// The first and last columns and rows with ink in the rectangle.
struct extent {
    // These start values mean no ink: left greater than right and top greater than bottom.
    int left = 640, right = -1, top = 480, bottom = -1;
};

extent ink(int x0, int y0, int w, int h)
{
    extent e;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (screen_pixel(x, y) != 0) {
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
            }
    return e;
}

bool hint_shown(const CutsceneInteraction& scene)
{
    // Draws the scene first, then looks for white text in the bottom 40 rows, 440 to 479.
    scene.draw(0);
    return has_white(0, 440, 640, 40);
}

TEST_F(cutscene_screen, any_input_but_the_menu_shows_the_skip_hint_for_a_second)
{
    const struct {
        const char* what;
        std::uint32_t pressed_at;
    } cases[] = {
        {"mid-range", 5000},
        // A signed difference: the hint ends across the wrap of the ticks.
        {"across the wrap", 0xFFFFFF00u},
        // Made when the ticks are past 2^31: no hint before a press.
        {"past 2^31", 0x80001000u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The scene is made 500 ms before the press, and the hint must last through press + 1000
        // but be gone at press + 1001. The sums are std::uint32_t, so they wrap in the "across the
        // wrap" case.
        platform.time = c.pressed_at - 500;
        CutsceneInteraction scene("advance 1000\n", false);
        EXPECT_FALSE(hint_shown(scene));
        platform.time = c.pressed_at;
        update(scene, {left});
        EXPECT_TRUE(hint_shown(scene));
        platform.time = c.pressed_at + 1000;
        EXPECT_TRUE(hint_shown(scene));
        platform.time = c.pressed_at + 1001;
        EXPECT_FALSE(hint_shown(scene));
        // Releasing the key lets the next case start with nothing held.
        update(scene, {-left});
    }
}

TEST_F(cutscene_screen, the_skip_hint_is_centred_at_y_456)
{
    CutsceneInteraction scene("advance 1000\n", false);
    // Fire also counts as an input that shows the hint.
    update(scene, {fire});
    scene.draw(0);
    const auto f = get_font("VeraSeBd.ttf", 16);
    const int w = f->get_string_width("Press ESC to skip");
    // Rows 400 to 479 hold only the hint, so its ink must span the width of the string centred on
    // x 320, within 2 pixels, and start no more than half a line skip below y 456.
    const extent e = ink(0, 400, 640, 80);
    EXPECT_NEAR(e.left, 320 - w / 2, 2);
    EXPECT_NEAR(e.right, 320 - w / 2 + w, 2);
    EXPECT_GE(e.top, 456);
    EXPECT_LT(e.top, 456 + f->get_line_skip() / 2);
    update(scene, {-fire});
}

TEST_F(cutscene_screen, no_hint_while_the_menu_input_is_held_or_a_balloon_is_open)
{
    {
        // The balloon opens in the first update, so the later press falls while it is open.
        CutsceneInteraction scene("speak * ff [Hello]\nadvance 1000\n", false);
        update(scene);
        update(scene, {left});
        EXPECT_FALSE(hint_shown(scene));
        update(scene, {-left});
    }
    // The balloon left over from the first scene is cleared so the second scene starts without
    // one.
    game::objects().speech_bubbles.clear();
    {
        CutsceneInteraction scene("advance 1000\n", true);
        update(scene);
        // Held: the press that ends the scene shows no hint.
        EXPECT_EQ(update(scene, {menu_key, left}), 1);
        EXPECT_FALSE(hint_shown(scene));
        update(scene, {-menu_key, -left});
    }
}

TEST_F(cutscene_screen, the_menu_input_ends_the_scene_in_that_step)
{
    // After two updates (the second with keys_before, where jump pauses in test mode), the menu
    // key must return 1 without running a step, so the frame counter stays where it was.
    const struct {
        const char* what;
        const char* script;
        bool test_mode;
        std::vector<int> keys_before;
    } cases[] = {
        {"during a wait", "advance 100\n", false, {}},
        {"while a balloon is open", "speak * ff [Hello]\nadvance 100\n", false, {}},
        {"in test mode", "advance 100\n", true, {}},
        {"while paused", "advance 100\n", true, {jump, -jump}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CutsceneInteraction scene(c.script, c.test_mode);
        EXPECT_EQ(update(scene), 0);
        EXPECT_EQ(update(scene, c.keys_before), 0);
        const int frames = scene.get_frame_counter();
        EXPECT_EQ(update(scene, {menu_key}), 1);
        EXPECT_EQ(scene.get_frame_counter(), frames);
        update(scene, {-menu_key});
        // Balloons from the case that speaks are cleared so the next case starts without one.
        game::objects().speech_bubbles.clear();
    }
}

TEST_F(cutscene_screen, in_test_mode_jump_pauses_and_fire_plays_the_script_again_on_an_empty_stage)
{
    CutsceneInteraction scene("create a 10 10 actors 0\nset_text [hi]\nlevel " + hall() +
                                  "\nset_scroll 1 1\nadvance 2\n",
                              true);
    // Update 1 runs every line up to the wait and step 1, update 2 runs step 2, and update 3
    // reaches the end. With the scroll of 1 the view is at x 2.
    update(scene);
    update(scene);
    EXPECT_EQ(update(scene), 0);
    EXPECT_TRUE(scene.is_paused());
    EXPECT_TRUE(scene.is_finished());
    // Paused: nothing moves.
    update(scene);
    EXPECT_EQ(scene.get_frame_counter(), 2);
    EXPECT_EQ(game::world().view_x, 2);

    // Fire resets the actors, the level, the text, the frame counter and the scroll, but the scene
    // stays paused and the view stays where it was.
    update(scene, {fire});
    EXPECT_TRUE(actors().empty());
    EXPECT_FALSE(game::get_level());
    EXPECT_TRUE(scene.get_text_lines().empty());
    EXPECT_EQ(scene.get_frame_counter(), 0);
    EXPECT_EQ(scene.get_scroll_dx(), 0);
    EXPECT_FALSE(scene.is_finished());
    EXPECT_TRUE(scene.is_paused());
    // The view stays as the script left it.
    EXPECT_EQ(game::world().view_x, 2);

    // Jump resumes the replay, and one step re-creates the actor and the text. Pressing jump again
    // pauses before another step, so the counter stays at 1.
    update(scene, {-fire, jump});
    EXPECT_FALSE(scene.is_paused());
    EXPECT_EQ(actors(), lines{"0 at (10, 10)"});
    EXPECT_EQ(scene.get_text_lines(), lines{"hi"});
    EXPECT_EQ(scene.get_frame_counter(), 1);
    update(scene, {-jump, jump});
    EXPECT_TRUE(scene.is_paused());
    EXPECT_EQ(scene.get_frame_counter(), 1);
    update(scene, {-jump});
}

TEST_F(cutscene_screen, a_black_stage_shows_the_actors_where_the_view_puts_them)
{
    // The view x of 10 puts the actor at 100 on screen at 90. Its colour covers x 90 to 121 and y
    // 50 to 81, and black surrounds it because there is no level. The fill of 0x123456 shows that
    // the whole screen is redrawn.
    CutsceneInteraction scene("set_view 10 0\ncreate a 100 50 actors 0\ncreate b 300 50 actors 1\nkill b\n"
                              "advance 5\n",
                              false);
    update(scene);
    display::draw_bar(0, 0, 640, 480, 0x123456);
    scene.draw(0);
    EXPECT_EQ(screen_pixel(89, 50), 0u);
    EXPECT_EQ(screen_pixel(90, 50), actor_colour);
    EXPECT_EQ(screen_pixel(121, 81), actor_colour);
    EXPECT_EQ(screen_pixel(122, 81), 0u);
    EXPECT_EQ(screen_pixel(90, 49), 0u);
    // A killed actor is not drawn.
    EXPECT_EQ(screen_pixel(300, 60), 0u);
    EXPECT_EQ(screen_pixel(600, 400), 0u);
}

TEST_F(cutscene_screen, a_stage_level_is_drawn_beneath_the_actors)
{
    CutsceneInteraction scene("level " + hall() + "\ncreate a 100 50 actors 0\nadvance 5\n", false);
    update(scene);
    scene.draw(0);
    EXPECT_EQ(screen_pixel(100, 50), actor_colour);
    EXPECT_EQ(screen_pixel(99, 50), stage_colour);
    EXPECT_EQ(screen_pixel(600, 400), stage_colour);
}

TEST_F(cutscene_screen, the_text_is_white_and_centred_line_by_line_on_the_screen)
{
    // The \\n in the C++ string is the script's escape for a line break, which splits the text
    // into two lines.
    CutsceneInteraction scene("set_text [A short line\\nand a longer second line]\nadvance 5\n", false);
    update(scene);
    EXPECT_EQ(scene.get_text_lines(), (lines{"A short line", "and a longer second line"}));
    scene.draw(0);
    const auto f = get_font("VeraSeBd.ttf", 16);
    const int h = f->get_line_skip();
    // Two centred lines are expected to sit one line skip above and one below y 240.
    const extent first = ink(0, 240 - h, 640, h);
    const extent second = ink(0, 240, 640, h);
    EXPECT_NEAR((first.left + first.right) / 2, 320, 2);
    EXPECT_NEAR((second.left + second.right) / 2, 320, 2);
    EXPECT_GT(second.right - second.left, first.right - first.left);
    EXPECT_TRUE(has_white(0, 240 - h, 640, 2 * h));
    EXPECT_FALSE(has_white(0, 0, 640, 240 - h));
    // The lines are a line skip apart; a descender may reach below it.
    const int below = 240 + h + f->get_descent();
    EXPECT_FALSE(has_white(0, below, 640, 480 - below));
}

TEST_F(cutscene_screen, a_long_text_is_cut_to_lines_of_38_characters)
{
    CutsceneInteraction scene("set_text [The quick brown fox jumps over the lazy dog and runs far away]\n", false);
    update(scene);
    EXPECT_EQ(scene.get_text_lines(), (lines{"The quick brown fox jumps over the", "lazy dog and runs far away"}));
}

class cutscene_story_box : public cutscene_screen {
protected:
    // The ticking clock becomes the screen platform, so its on_tick can act while a story box runs
    // its own loop.
    void SetUp() override
    {
        cutscene_screen::SetUp();
        set_screen_platform(&clock);
    }

    lantrix_test::ticking_platform clock;
};

TEST_F(cutscene_story_box, a_story_box_runs_inside_the_step_and_the_script_reads_on_when_it_closes)
{
    // The box opens and closes inside one update, and the lines after it run in that update too,
    // so the text is set and the counter is at 1.
    CutsceneInteraction scene("story_box ff8000 [Hi]\nset_text [after]\nadvance 1\n", false);
    EXPECT_EQ(update(scene), 0);
    EXPECT_EQ(scene.get_text_lines(), lines{"after"});
    EXPECT_EQ(scene.get_frame_counter(), 1);
}

TEST_F(cutscene_story_box, a_story_box_left_with_the_menu_input_finishes_the_scene_at_once)
{
    CutsceneInteraction scene("create a 0 0 actors 0\nstory_box ff8000 [Hi]\nset_text [after]\nadvance 1\n", true);
    step();
    // Held while the box runs, released a while later.
    push_key(true, menu_key);
    // The release happens once, on the first tick after 2000 ms.
    bool released = false;
    clock.on_tick = [&](std::uint32_t time) {
        if (!released && time > 2000) {
            released = true;
            push_key(false, menu_key);
        }
    };
    // Called directly rather than through the fixture helper, so the only input is the menu key
    // held by push_key.
    EXPECT_EQ(scene.update(), 0);
    EXPECT_TRUE(released);
    // Leaving the box with the menu key ends the script before set_text, so no text is shown, and
    // test mode leaves the scene paused.
    EXPECT_TRUE(scene.is_finished());
    EXPECT_TRUE(scene.is_paused());
    EXPECT_TRUE(scene.get_text_lines().empty());
    // In test mode fire clears the stage; jump plays the script again.
    update(scene, {fire});
    EXPECT_TRUE(actors().empty());
    EXPECT_FALSE(scene.is_finished());
}

}
