/*
 * Tests speech bubbles through the game's update pass and its drawing. Each test puts bubbles in
 * the global speech_bubbles list and feeds key presses and releases through the window fixture. It
 * then runs game::update_speech_bubbles and checks one of these: the bubble's state and counter,
 * what its target was notified with, or pixels drawn with a tile set whose pieces have their own
 * colours. talker stands in for both speaker and target. Other tests send bubbles through a
 * serializer and back and check that they go on as before. TearDown empties the global list so
 * that no bubble, speaker or target carries into the next test.
 */
#include "ostrel/tessary/game/entity/speech_bubble.hpp"

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/interaction/window_test_support.hpp"
#include "ostrel/tessary/scripting/container_serialization.hpp"
#include "ostrel/tessary/scripting/serializable_class.hpp"
#include "support/add_once.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::screen_pixel;
typedef boost::shared_ptr<speech_bubble> bubble_ptr;

// A level object that talks: its speech point and what it was told.
struct talker : entity {
    talker(int x, int y) : entity(x, y, -1) {}
    explicit talker(deserializer& d) : entity(d) {}
    // Draws nothing, so every pixel the tests look at comes from the bubble.
    void draw_subpixel(const game::view&, int, int) const override {}
    // The call is recorded before the hook runs, so a hook that throws or opens a new bubble still
    // leaves (code, choice) in told.
    void notify(int code, int choice) override
    {
        told.push_back({code, choice});
        if (on_notify)
            on_notify();
    }
    // The speech offsets let a test put the bubble's anchor at a chosen point relative to the
    // talker's position.
    int get_speech_x_offset() const override { return speech_x; }
    int get_speech_y_offset() const override { return speech_y; }

    std::vector<std::pair<int, int>> told;
    // Runs after each notify, for tests where the target reacts by speaking again or by throwing.
    std::function<void()> on_notify;
    int speech_x = 0;
    int speech_y = 0;
};

// Makes talker known to serialization under this name, read back through the deserializer
// constructor.
const serializable_class<talker> talker_class("speech_test_talker");

// All fields zero, for drawing tests where neither scrolling nor interpolation is under test.
const game::view still_view{0, 0, 0, 0};

// The tile set "speech": 8x8 pieces, each of its own colour with a mark in
// its top-left pixel, so that both place and orientation show.
const unsigned int corner_colour = 0x00804020, edge_colour = 0x00406080, tip_colour = 0x0020A020,
                   root_colour = 0x00A02080, mark = 0x00FFFFFF;

void add_speech_tile_set()
{
    // add_once keeps the set from being added twice when several suites set up in one process.
    lantrix_test::add_once("speech_bubble_behaviour_test", [&] {
        ostrel::tools::tile_set_description set;
        set.tile_width = 8;
        set.tile_height = 8;
        for (const unsigned int colour : {corner_colour, edge_colour, tip_colour, root_colour}) {
            std::vector<unsigned int> image = lantrix_test::plain_image(8, 8, colour);
            // Index 0 is the image's top-left pixel; the drawing tests find it mirrored or flipped
            // to tell a piece's orientation.
            image[0] = mark;
            set.images.push_back(image);
        }
        set.tiles = {{0, {1}}, {1, {2}}, {2, {3}}, {3, {4}}};
        lantrix_test::add_tile_set("speech", set);
    });
}

class speech_bubbles : public lantrix_test::tiled_window_fixture {
protected:
    static void SetUpTestSuite()
    {
        // The base window setup runs first, so the tile set is added once a window exists.
        tiled_window_fixture::SetUpTestSuite();
        add_speech_tile_set();
    }

    void TearDown() override
    {
        // Clearing before the base teardown drops the bubbles, and the speakers and targets they
        // hold, before the window goes away.
        game::objects().speech_bubbles.clear();
        tiled_window_fixture::TearDown();
    }

    // Opens a bubble as the openers do: the list emptied, then the bubble.
    static bubble_ptr open(ptr<entity> speaker, const std::string& text, bool auto_close, ptr<entity> target,
                           int code, const std::vector<std::string>& choices = {})
    {
        // Anchor offset 0, 0 and white text, so the tests only vary speaker, text, closing,
        // target, code and answers.
        bubble_ptr b(new speech_bubble(std::move(speaker), 0, 0, text, 0xFFFFFF, auto_close, std::move(target),
                                       code, choices));
        // Replacing the list, not appending to it, is why a bubble opened from a target's notify
        // ends up the list's only member.
        game::objects().speech_bubbles = {b};
        return b;
    }

    // A pass that ends the typing of an empty text, a pass with fire struck,
    // then the input step of its release: the next pass closes the bubble.
    void press_fire_after_the_typing()
    {
        // step() processes the pending input, so each update pass sees the keys pushed before it.
        step();
        game::update_speech_bubbles();
        push_key(true, SDLK_LALT);
        step();
        game::update_speech_bubbles();
        push_key(false, SDLK_LALT);
        // No update follows the release: the caller's next update_speech_bubbles does the closing,
        // the removal and the notify.
        step();
    }
};

// One update pass: keys pressed (+sym) or released (-sym) before it, then the
// bubble's state and counter (any_count: not checked) expected after it, as
// often as given.
struct pass_step {
    // Positive entries are pressed before the pass, negative ones (-sym) released.
    std::vector<int> keys;
    int state;
    int counter;
    int repeat = 1;
};

// gone is not a bubble state: it means the list is empty after the pass. any_count is a value no
// counter takes, so a counter can go unchecked.
const int typing = speech_bubble::typing, shown = speech_bubble::shown, closing = speech_bubble::closing,
          gone = -1, any_count = -100;
// Game inputs as the tests strike them: fire, jump, menu, the two arrows and accept.
const int fire = SDLK_LALT, jump = SDLK_LCTRL, menu_key = SDLK_ESCAPE, down = SDLK_DOWN, up = SDLK_UP,
          accept = SDLK_RETURN;

TEST_F(speech_bubbles, pass_types_shows_and_closes_and_tells_the_target)
{
    const struct {
        const char* what;
        std::string text;
        bool auto_close;
        std::vector<std::string> choices;
        std::vector<pass_step> steps;
        // (code 7, the choice), or nothing when no target is told.
        std::vector<std::pair<int, int>> told;
    } cases[] = {
        {"the L-th update completes the text and shows it; a press closes it on release", "abc", false, {},
         {{{}, typing, 1}, {{}, typing, 2}, {{}, shown, 0}, {{}, shown, 0, 50}, {{fire}, closing, 0},
          {{}, closing, 0, 3}, {{-fire}, gone, 0}},
         {{7, 0}}},
        {"an empty text is shown at once and closes by itself after 128 steps", "", true, {},
         {{{}, shown, 0}, {{}, shown, any_count, 126}, {{}, shown, 127}, {{}, closing, 128}, {{}, gone, 0}},
         {{7, 0}}},
        {"a text closing by itself stays 2 x L + 128 steps and waits for the inputs' release", "ab", true, {},
         {{{}, typing, 1}, {{}, shown, 0}, {{}, shown, any_count, 130}, {{}, shown, 131}, {{down}, closing, 132}, {{}, closing, 132, 4},
          {{-down}, gone, 0}},
         {{7, 0}}},
        {"fire held from the start shows the whole text, which waits for the release", "abcdef", false, {},
         {{{fire}, typing, 6}, {{}, typing, 6, 10}, {{-fire}, shown, 0}},
         {}},
        {"menu while typing cancels on release", "abcdef", false, {"yes", "no"},
         {{{}, typing, 1}, {{menu_key}, closing, 1}, {{}, closing, 1, 3}, {{-menu_key}, gone, 0}},
         {{7, -1}}},
        {"the second answer accepted", "q", false, {"yes", "no"},
         {{{}, shown, 0}, {{down}, shown, 0}, {{-down}, shown, 0}, {{accept}, closing, 0}, {{-accept}, gone, 0}},
         {{7, 1}}},
        {"up on the first answer highlights the last", "q", false, {"a", "b", "c"},
         {{{}, shown, 0}, {{up}, shown, 0}, {{-up, fire}, closing, 0}, {{-fire}, gone, 0}},
         {{7, 2}}},
        {"cancel answers -1", "q", false, {"a", "b"},
         {{{}, shown, 0}, {{jump}, closing, 0}, {{-jump}, gone, 0}},
         {{7, -1}}},
        {"an answer accepted with the menu input in one step wins", "q", false, {"a", "b"},
         {{{}, shown, 0}, {{accept, menu_key}, closing, 0}, {{-accept, -menu_key}, gone, 0}},
         {{7, 0}}},
        {"answers closing by themselves tell the highlighted one", "", true, {"a", "b"},
         {{{}, shown, 0}, {{down}, shown, 1}, {{-down}, shown, 2}, {{}, shown, any_count, 124}, {{}, shown, 127}, {{}, closing, 128},
          {{}, gone, 0}},
         {{7, 1}}},
    };
    // Each case gets a fresh target and code 7, so told holds only that case's notifies.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ptr<talker> target(new talker(0, 0));
        const bubble_ptr b = open(nullptr, c.text, c.auto_close, target, 7, c.choices);
        // run_script hands each pass_step with its number to the lambda, which runs one pass and
        // checks the list afterwards.
        run_script(c.steps, [&](const pass_step& s, int n) {
            game::update_speech_bubbles();
            // Once the bubble has left the list, only the list's emptiness is checked; b itself is
            // kept alive by this test.
            if (s.state == gone) {
                EXPECT_TRUE(game::objects().speech_bubbles.empty()) << "step " << n;
                return;
            }
            // An ASSERT in the lambda only leaves this lambda, so the passes that follow still run
            // and report.
            ASSERT_EQ(game::objects().speech_bubbles.size(), 1u) << "step " << n;
            EXPECT_EQ(b->get_state(), s.state) << "step " << n;
            if (s.counter != any_count) {
                EXPECT_EQ(b->get_counter(), s.counter) << "step " << n;
            }
        });
        EXPECT_EQ(target->told, c.told);
        // The clear and a final input step keep the last case's bubble and released keys from
        // reaching the next case.
        game::objects().speech_bubbles.clear();
        step();
    }
}

TEST_F(speech_bubbles, dead_speaker_drops_its_bubble_without_telling_the_target)
{
    ptr<talker> speaker(new talker(100, 100));
    ptr<talker> target(new talker(0, 0));
    open(speaker, "hello", false, target, 3);
    // One step and one pass first, so the bubble is typing when its speaker dies.
    step();
    game::update_speech_bubbles();
    ASSERT_EQ(game::objects().speech_bubbles.size(), 1u);
    speaker->alive = false;
    // With the speaker dead, update() answers -1 and leaves the list as it was; removing the
    // bubble is left to the pass.
    EXPECT_EQ(game::objects().speech_bubbles[0]->update(), -1);
    EXPECT_EQ(game::objects().speech_bubbles.size(), 1u) << "update itself changes nothing";
    game::update_speech_bubbles();
    EXPECT_TRUE(game::objects().speech_bubbles.empty());
    // A bubble dropped for its speaker's death never notifies its target.
    EXPECT_TRUE(target->told.empty());
}

TEST_F(speech_bubbles, pass_updates_every_bubble_in_order_also_after_one_closes)
{
    ptr<talker> target(new talker(0, 0));
    // The first has an empty text and code 1, the second two characters and code 2, both with the
    // same target, so told shows which one closed.
    const bubble_ptr first(new speech_bubble(nullptr, 0, 0, "", 0, false, target, 1, {}));
    const bubble_ptr second(new speech_bubble(nullptr, 0, 0, "xy", 0, false, target, 2, {}));
    game::objects().speech_bubbles = {first, second};
    step();
    game::update_speech_bubbles();
    // After one pass the empty text is already shown, while the second has typed one character.
    EXPECT_EQ(first->get_state(), shown);
    EXPECT_EQ(second->get_counter(), 1);
    // One fire press and release closes only the first; the second, stepped in the same passes, is
    // still in the list afterwards.
    push_key(true, fire);
    step();
    game::update_speech_bubbles();
    push_key(false, fire);
    step();
    game::update_speech_bubbles();
    // The first closed and told its target; the second was stepped in the
    // same pass.
    EXPECT_EQ(target->told, (std::vector<std::pair<int, int>>{{1, 0}}));
    ASSERT_EQ(game::objects().speech_bubbles.size(), 1u);
    EXPECT_EQ(game::objects().speech_bubbles[0], second);
    EXPECT_EQ(second->get_state(), shown);
}

TEST_F(speech_bubbles, target_that_speaks_again_opens_a_bubble_stepped_from_the_next_pass)
{
    ptr<talker> target(new talker(0, 0));
    bubble_ptr next;
    // The hook captures target and next by reference and opens a new bubble spoken by the target,
    // which replaces the list.
    target->on_notify = [&] { next = open(target, "again", false, nullptr, 0); };
    open(nullptr, "", false, target, 5);
    press_fire_after_the_typing();
    // This pass closes the first bubble, and its notify opens next; next is not stepped in that
    // same pass, so its counter is still 0.
    game::update_speech_bubbles();
    ASSERT_TRUE(next);
    ASSERT_EQ(game::objects().speech_bubbles, std::vector<bubble_ptr>{next});
    EXPECT_EQ(next->get_state(), typing);
    EXPECT_EQ(next->get_counter(), 0);
    step();
    game::update_speech_bubbles();
    EXPECT_EQ(next->get_counter(), 1);
}

TEST_F(speech_bubbles, error_of_a_target_leaves_the_pass_after_the_bubble_left)
{
    ptr<talker> target(new talker(0, 0));
    // The throw comes from inside the notify that the closing pass makes.
    target->on_notify = [] { throw std::runtime_error("script error"); };
    open(nullptr, "", false, target, 5);
    press_fire_after_the_typing();
    // The error goes out of update_speech_bubbles to the caller, and by then the closed bubble has
    // already left the list.
    EXPECT_THROW(game::update_speech_bubbles(), std::runtime_error);
    EXPECT_TRUE(game::objects().speech_bubbles.empty());
}

// Where a bubble of a speaker at the anchor (ax, ay) stands: its content's
// top-left corner, and whether its tail is drawn there.
TEST_F(speech_bubbles, content_goes_beside_and_above_the_speaker_where_there_is_room)
{
    // ax 319 lies left of the middle (320) of the 640 wide screen, so the content goes to the
    // right; ax 320 sends it to the left. ay 0 and 20 leave no room above, so the content goes
    // below.
    const struct {
        int ax, ay;
        bool right, below;
    } rows[] = {
        {319, 300, true, false},
        {320, 300, false, false},
        {100, 0, true, true},
        {500, 20, false, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.ax) + "," + std::to_string(r.ay));
        // Position (ax - 5, ay + 3) plus the speech offset (5, -3) puts the anchor at (ax, ay), so
        // this also checks that the offsets are added.
        ptr<talker> speaker(new talker(r.ax - 5, r.ay + 3));
        speaker->speech_x = 5;
        speaker->speech_y = -3;
        const speech_bubble b(speaker, 0, 0, "Hello there", 0xFFFFFF, false, nullptr, 0, {});
        const int w = b.get_width(), h = b.get_height();
        display::draw_bar(0, 0, 640, 480, background);
        b.draw(still_view);
        // To the right the content starts at the anchor; to the left it ends there. Above, it ends
        // 16 pixels over the anchor; below, it starts 16 pixels under it.
        const int left = r.right ? r.ax : r.ax - w;
        const int top = r.below ? r.ay + 16 : r.ay - h - 16;
        // The tip's outer corner meets the anchor.
        const int tip_x = r.right ? r.ax : r.ax - 8;
        // The tip is an 8 by 8 piece on the anchor's side of the content.
        const int tip_y = r.below ? r.ay : r.ay - 8;
        EXPECT_EQ(screen_pixel(tip_x + 4, tip_y + 4), tip_colour);
        // The mark of the tip's image shows its orientation: mirrored to the
        // left, flipped below.
        EXPECT_EQ(screen_pixel(tip_x + (r.right ? 0 : 7), tip_y + (r.below ? 7 : 0)), mark);
        // The root sits in the 8 pixel band of frame on the content's side facing the tail, in the
        // tip's column.
        EXPECT_EQ(screen_pixel(tip_x + 4, r.below ? top - 4 : top + h + 4), root_colour);
        // Corner and edge pieces fill an 8 pixel band around the content, so x - 4 and y + 4 fall
        // in the middle of that band.
        EXPECT_EQ(screen_pixel(left - 4, top - 4), corner_colour);
        EXPECT_EQ(screen_pixel(left + w + 4, top + h + 4), corner_colour);
        // Offset +7, +7 is the bottom-right pixel of that corner piece, where the mark lands once
        // the image is both mirrored and flipped.
        EXPECT_EQ(screen_pixel(left + w + 7, top + h + 7), mark) << "the bottom right corner turned both ways";
        EXPECT_EQ(screen_pixel(left + w + 4, top + h / 2), edge_colour);
        // The ground is black where no character stands.
        EXPECT_EQ(screen_pixel(left + w - 1, top + h - 1), 0u);
    }
}

TEST_F(speech_bubbles, anchor_at_the_height_of_the_content_plus_16_keeps_it_above)
{
    ptr<talker> speaker(new talker(200, 0));
    const speech_bubble b(speaker, 0, 0, "Hi", 0xFFFFFF, false, nullptr, 0, {});
    const int w = b.get_width(), h = b.get_height();
    // With ay = h + 16 the content's top would be 0 and it still fits above; at h + 15 it would
    // start at -1, so it moves below.
    for (const int ay : {h + 16, h + 15}) {
        // Positions are kept in eighths of a pixel (ay * 8); setting prev_y too keeps
        // interpolation from moving the anchor.
        speaker->y = speaker->prev_y = ay * 8;
        display::draw_bar(0, 0, 640, 480, background);
        b.draw(still_view);
        const bool below = ay < h + 16;
        const int top = below ? ay + 16 : ay - h - 16;
        EXPECT_EQ(screen_pixel(200 + w - 1, top + h - 1), 0u) << ay;
        EXPECT_EQ(screen_pixel(200 + w + 4, top + h + 4), corner_colour) << ay;
        EXPECT_EQ(screen_pixel(200 + 4, below ? ay + 4 : ay - 4), tip_colour) << ay;
    }
}

TEST_F(speech_bubbles, a_bubble_pointing_far_off_the_screen_draws_nothing_on_it)
{
    ptr<talker> speaker(new talker(100, 100));
    // Offsets at both ends of the int range must leave every pixel at background, so working out
    // the anchor may not wrap it back onto the screen.
    for (const int offset : {INT_MAX, INT_MIN}) {
        const speech_bubble b(speaker, offset, offset, "Hi", 0xFFFFFF, false, nullptr, 0, {});
        display::draw_bar(0, 0, 640, 480, background);
        b.draw(still_view);
        EXPECT_EQ(lantrix_test::screen_area(0, 0, 640, 480),
                  std::vector<std::vector<unsigned int>>(480, std::vector<unsigned int>(640, background)))
            << offset;
    }
}

TEST_F(speech_bubbles, without_a_speaker_the_content_is_centred_without_a_tail)
{
    const speech_bubble b(nullptr, 0, 0, "A message from nobody in particular", 0xFFFFFF, false, nullptr, 0, {});
    const int w = b.get_width(), h = b.get_height();
    display::draw_bar(0, 0, 640, 480, background);
    b.draw(still_view);
    // Without a speaker the content is centred on the 640 by 480 screen.
    const int left = 320 - w / 2, top = 240 - h / 2;
    EXPECT_EQ(screen_pixel(left - 4, top - 4), corner_colour);
    EXPECT_EQ(screen_pixel(left + w + 4, top + h + 4), corner_colour);
    // These points are where a tail would stand below or above the content if there were one.
    EXPECT_EQ(screen_pixel(left + 4, top + h + 12), background) << "no tail";
    EXPECT_EQ(screen_pixel(left + w - 4, top - 12), background) << "no tail";
}

TEST_F(speech_bubbles, view_and_interpolation_move_the_anchor)
{
    ptr<talker> speaker(new talker(300, 300));
    speaker->prev_x = 200 * 8;
    const speech_bubble b(speaker, 3, 0, "Hi", 0xFFFFFF, false, nullptr, 0, {});
    const int h = b.get_height();
    // Halfway between 200 and 300, seen from 40.5 pixels to the right: the
    // anchor is at floor(250 - 40.5) + 3 = 212.
    display::draw_bar(0, 0, 640, 480, background);
    // The view's first field is in 256ths of a pixel (40 * 256 + 128 is 40.5), and 128 as the last
    // field gives the halfway point between prev_x and x.
    b.draw(game::view{40 * 256 + 128, 0, 0, 128});
    // The anchor lies left of the middle and the content above, so the tip's top-left pixel, which
    // carries the mark, is at (212, 292).
    EXPECT_EQ(screen_pixel(212, 300 - 8), mark);
    EXPECT_EQ(screen_pixel(216, 300 - 4), tip_colour);
    // Pixel 211 lies outside the tip, which shows the anchor was rounded down to 212 and not to
    // 211.
    EXPECT_NE(screen_pixel(211, 300 - 4), tip_colour);
    EXPECT_EQ(screen_pixel(212 - 4, 300 - 16 - h - 4), corner_colour);
}

TEST_F(speech_bubbles, typed_characters_show_and_answers_appear_after_the_typing)
{
    const std::vector<std::string> answers = {"Yes", "No"};
    const bubble_ptr b = open(nullptr, "Will you come?", false, nullptr, 0, answers);
    const int w = b->get_width(), h = b->get_height();
    const int left = 320 - w / 2, top = 240 - h / 2;
    const int text_height = b->get_layout().get_height();
    const auto text_area = [&] { return lantrix_test::screen_area(left, top, w, text_height); };
    const auto answer_area = [&] { return lantrix_test::screen_area(left, top + text_height, w, h - text_height); };

    step();
    // Four passes type four characters, since the counter counts the characters shown.
    for (int i = 0; i < 4; ++i)
        game::update_speech_bubbles();
    display::draw_bar(0, 0, 640, 480, background);
    b->draw(still_view);
    const auto four_characters = text_area();
    const auto no_answers = answer_area();
    // The layout is drawn alone on black, with 4 as its character limit, so the text area must
    // match the bubble's drawing of four typed characters.
    display::draw_bar(0, 0, 640, 480, 0);
    b->get_layout().draw(left, top, 0xFFFFFFFF, 4);
    EXPECT_EQ(four_characters, text_area());
    // While typing, the answers' area below the text is left black.
    EXPECT_EQ(no_answers, std::vector<std::vector<unsigned int>>(h - text_height, std::vector<unsigned int>(w, 0)));

    // Runs passes until the typing ends; after that the answers are drawn below the text.
    while (b->get_state() == typing)
        game::update_speech_bubbles();
    display::draw_bar(0, 0, 640, 480, background);
    b->draw(still_view);
    EXPECT_NE(answer_area(), no_answers) << "the answers once the text stands";
}

TEST_F(speech_bubbles, saved_bubble_goes_on_where_it_stood)
{
    ptr<talker> target(new talker(0, 0));
    const bubble_ptr b = open(nullptr, "Half typed", false, target, 4, {"a", "b", "c"});
    // Three passes leave the bubble typing with counter 3 at the time of saving.
    step();
    for (int i = 0; i < 3; ++i)
        game::update_speech_bubbles();
    std::string stream;
    {
        serializer s(stream, "savegame");
        s << game::objects().speech_bubbles;
    }
    std::vector<bubble_ptr> loaded;
    {
        deserializer d(stream, "savegame");
        d >> loaded;
    }
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->get_state(), typing);
    EXPECT_EQ(loaded[0]->get_counter(), 3);
    // The loaded bubble lays its text out again, to the same width and character count.
    EXPECT_EQ(loaded[0]->get_width(), b->get_width());
    EXPECT_EQ(loaded[0]->get_layout().get_char_count(), b->get_layout().get_char_count());

    // An answer highlighted before saving is highlighted after loading.
    while (b->get_state() == typing)
        game::update_speech_bubbles();
    // The typing is over, so down moves the highlight from the first answer to the second.
    push_key(true, down);
    step();
    game::update_speech_bubbles();
    push_key(false, down);
    step();
    ASSERT_EQ(b->get_highlighted_choice(), 1);
    std::string again;
    {
        serializer s(again, "savegame");
        s << game::objects().speech_bubbles;
    }
    // Reading into loaded, which already holds one bubble, replaces its contents with the list
    // from the stream.
    deserializer d(again, "savegame");
    d >> loaded;
    EXPECT_EQ(loaded[0]->get_highlighted_choice(), 1);
    EXPECT_EQ(loaded[0]->get_state(), shown);
}

}

namespace {

// Leaves "speech_bubble.bmp" in the test's working folder, a bubble with
// answers over a backdrop of stripes, for a reviewer to look at.
TEST_F(speech_bubbles, screenshot_of_a_bubble_with_answers)
{
    ptr<talker> speaker(new talker(180, 330));
    // A bubble with a speaker, coloured text and two answers, typed out in full before drawing.
    const bubble_ptr b = open(speaker, "The ferry leaves at dawn. {80ff80:Will you come along?}", false, nullptr, 0,
                              {"Gladly", "Not this time"});
    step();
    while (b->get_state() == typing)
        game::update_speech_bubbles();
    display::draw_bar(0, 0, 640, 480, 0x203040);
    // Stripes 20 pixels wide every 40 pixels behind the bubble show where it covers the backdrop.
    for (int x = 0; x < 640; x += 40)
        display::draw_bar(x, 0, 20, 480, 0x305070);
    // Draws through game::draw_speech_bubbles, the list-wide drawing entry, not through one
    // bubble's draw.
    game::draw_speech_bubbles(still_view);
    ASSERT_EQ(SDL_SaveBMP(SDL_GetVideoSurface(), "speech_bubble.bmp"), 0) << SDL_GetError();
    // The speaker at (180, 330) is left of the middle with room above, so the tip lies above it to
    // the right.
    EXPECT_EQ(screen_pixel(180 + 4, 330 - 4), tip_colour) << "the tail points at the speaker";
}

}
