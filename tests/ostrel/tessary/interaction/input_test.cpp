/*
 * Tests Input's per-step handling of pushed SDL events. Key and button presses become held, struck
 * and pulsed inputs, directions and a queue of unbound keys. Alt+Return and the quit chords are
 * taken before the screen sees keys, while F10 acts after it. Before each test the fixture empties
 * every keyboard, joystick and controller setting, reopens Input and clears its flags. Each step
 * hands the pushed events to a key_collector screen through Input::update, and tests that change a
 * setting call Input::open again so the tables are reread. The joystick_names tests call the name
 * helpers directly on plain strings.
 */
#include "ostrel/tessary/interaction/input.hpp"

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/base/quit_exception.hpp"
#include "ostrel/tessary/interaction/input_bindings.hpp"
#include "ostrel/tessary/interaction/interaction.hpp"
#include "screen_fixture.hpp"

namespace {

using namespace ostrel::tessary;

// A screen that only collects the keys handed to it.
struct key_collector : Interaction {
    int update() override { return 0; }
    void handle_key(int unicode, int sym) override { keys.push_back({unicode, sym}); }
    std::vector<std::pair<int, int>> keys;
};

class input_test : public lantrix_test::screen_fixture {
protected:
    void SetUp() override
    {
        screen_fixture::SetUp();
        // Empty values leave each input on its default binding, as the table tests below show, so
        // every test starts from the defaults.
        for (const char* name : input_names) {
            get_config_section("keyboard").set(name, "");
            get_config_section("joystick").set(name, "");
        }
        get_config_section("general").set("controller", "");
        Input::open();
        // No input state from an earlier test carries into this one.
        clear_input_flags();
    }
    void TearDown() override
    {
        // Pairs with the Input::open in SetUp.
        Input::close();
        screen_fixture::TearDown();
    }

    // One step with the events pushed so far.
    void step() { Input::update(&screen, false); }

    key_collector screen;
};

TEST_F(input_test, key_tapped_within_one_step_strikes_without_being_held)
{
    // Press and release land in one step: jump, whose default key is left ctrl, is struck but not
    // held, and cancel is struck with it. The next step strikes nothing.
    push_key(true, SDLK_LCTRL);
    push_key(false, SDLK_LCTRL);
    step();
    EXPECT_EQ(Input::get_strike(Input::jump), 1);
    EXPECT_EQ(Input::get(Input::jump), 0);
    EXPECT_EQ(Input::get_strike(Input::cancel), 1);
    step();
    EXPECT_EQ(Input::get_strike(Input::jump), 0);
}

TEST_F(input_test, held_input_pulses_every_sixteenth_step_and_derived_ones_only_when_struck)
{
    // Left alt is fire's default key and stays down for all 40 steps.
    push_key(true, SDLK_LALT);
    std::vector<int> fire_pulses, accept_pulses, frames;
    for (int s = 0; s < 40; ++s) {
        step();
        if (Input::get_pulse(Input::fire))
            fire_pulses.push_back(s);
        if (Input::get_pulse(Input::accept))
            accept_pulses.push_back(s);
        frames.push_back(Input::get_frame(Input::accept));
    }
    // A held input pulses on its first step and every 16th after: 0, 16, 32. Accept, also driven
    // by left alt, pulses only at its strike, and its frame stays 1 while fire's reaches 39.
    EXPECT_EQ(fire_pulses, std::vector<int>({0, 16, 32}));
    EXPECT_EQ(accept_pulses, std::vector<int>({0}));
    EXPECT_EQ(Input::get_frame(Input::fire), 39);
    EXPECT_EQ(frames, std::vector<int>(40, 1));
    EXPECT_EQ(Input::get(Input::any_input), 1);
}

TEST_F(input_test, every_key_of_a_row_holds_its_input_until_the_last_is_released)
{
    push_key(true, SDLK_LEFT);  // configured key
    push_key(true, SDLK_a);     // fixed key
    step();
    EXPECT_EQ(Input::get_dx(), -1);
    push_key(false, SDLK_LEFT);
    step();
    // Still held through a, and its frame went on from 0 to 1, so releasing one of its keys did
    // not restart it.
    EXPECT_EQ(Input::get(Input::left), 1);
    EXPECT_EQ(Input::get_frame(Input::left), 1);
    push_key(false, SDLK_a);
    step();
    EXPECT_EQ(Input::get(Input::left), 0);
}

TEST_F(input_test, a_configured_key_acts_only_for_its_own_input)
{
    // Binding a to fire takes it away from left, whose fixed keys include a.
    get_config_section("keyboard").set("fire", "a");
    Input::open();
    push_key(true, SDLK_a);
    step();
    EXPECT_EQ(Input::get(Input::fire), 1);
    EXPECT_EQ(Input::get(Input::left), 0);
    // The old configured key of fire is still one of its fixed keys.
    push_key(true, SDLK_LALT);
    push_key(false, SDLK_a);
    step();
    EXPECT_EQ(Input::get(Input::fire), 1);
}

TEST_F(input_test, directions_come_from_the_four_direction_inputs)
{
    struct row {
        int key, dx, dy;
    } rows[] = {{SDLK_KP4, -1, 0}, {SDLK_d, 1, 0}, {SDLK_PAGEUP, 0, -1}, {SDLK_s, 0, 1}};
    // Each key is released and a step run before the next, so only one direction is held at a
    // time.
    for (const row& r : rows) {
        push_key(true, r.key);
        step();
        EXPECT_EQ(Input::get_dx(), r.dx) << r.key;
        EXPECT_EQ(Input::get_dy(), r.dy) << r.key;
        push_key(false, r.key);
        step();
    }
}

// The press that toggles the display is taken by the toggle alone: Return
// strikes nothing and reaches no screen, and the Alt key held with it (the
// fire key) lets go, whether it went down in the same step or earlier.
TEST_F(input_test, alt_return_toggles_full_screen_and_nothing_else)
{
    struct row {
        const char* what;
        int alt, mod;
        bool alt_step_before;
    } rows[] = {{"left Alt in the same step", SDLK_LALT, KMOD_LALT, false},
                {"right Alt in the same step", SDLK_RALT, KMOD_RALT, false},
                {"left Alt held a step before", SDLK_LALT, KMOD_LALT, true},
                {"Alt down before the input opened", 0, KMOD_RALT, false}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        display.calls.clear();
        screen.keys.clear();
        // A zero alt marks the row where only the modifier flag on Return reports Alt.
        if (r.alt)
            push_key(true, r.alt, r.mod);
        if (r.alt_step_before) {
            step();
            // Proves fire was held, so the checks below show the toggle released it.
            ASSERT_EQ(Input::get(Input::fire), 1);
        }
        push_key(true, SDLK_RETURN, r.mod, '\r');
        step();
        EXPECT_EQ(display.calls, std::vector<std::string>({"toggle_full_screen"}));
        for (const int input : {Input::inventory, Input::fire, Input::accept, Input::any_input}) {
            EXPECT_EQ(Input::get(input), 0) << input;
            EXPECT_EQ(Input::get_strike(input), 0) << input;
        }
        // -1 means the key queue is empty: Return was not queued.
        EXPECT_EQ(Input::read_key(), -1);
        // Only the Alt key's own press reaches the screen.
        using keys = std::vector<std::pair<int, int>>;
        EXPECT_EQ(screen.keys, r.alt ? keys({{0, r.alt}}) : keys());
        // Letting go of both keys strikes nothing either.
        push_key(false, SDLK_RETURN, r.mod);
        if (r.alt)
            push_key(false, r.alt);
        step();
        EXPECT_EQ(Input::get_strike(Input::inventory), 0);
        EXPECT_EQ(Input::get_strike(Input::fire), 0);
    }
}

// After the toggle, Return and Alt are ordinary keys again.
TEST_F(input_test, return_and_alt_act_again_after_alt_return)
{
    push_key(true, SDLK_LALT, KMOD_LALT);
    push_key(true, SDLK_RETURN, KMOD_LALT, '\r');
    push_key(false, SDLK_RETURN, KMOD_LALT);
    step();
    // A second Alt+Return with Alt still down toggles again, and fire, released by the first
    // toggle, stays off.
    push_key(true, SDLK_RETURN, KMOD_LALT, '\r');
    step();
    EXPECT_EQ(display.calls, std::vector<std::string>({"toggle_full_screen", "toggle_full_screen"}));
    EXPECT_EQ(Input::get(Input::fire), 0);
    push_key(false, SDLK_RETURN, KMOD_LALT);
    push_key(false, SDLK_LALT);
    step();
    screen.keys.clear();
    // Without Alt in its modifiers, Return strikes inventory and reaches the screen with its
    // character, and Alt strikes fire.
    push_key(true, SDLK_RETURN, 0, '\r');
    push_key(true, SDLK_LALT, KMOD_LALT);
    step();
    EXPECT_EQ(Input::get_strike(Input::inventory), 1);
    EXPECT_EQ(Input::get_strike(Input::fire), 1);
    EXPECT_EQ(screen.keys, (std::vector<std::pair<int, int>>{{'\r', SDLK_RETURN}, {0, SDLK_LALT}}));
}

TEST_F(input_test, quit_keys_and_window_close_throw_before_the_screen_sees_them)
{
    struct row {
        int sym, mod;
    } quits[] = {{SDLK_F4, KMOD_LALT}, {SDLK_F4, KMOD_RALT}, {SDLK_q, KMOD_LMETA},
                 {SDLK_q, KMOD_RMETA}};
    for (const row& r : quits) {
        // Each chord and a plain key are pushed for one step; the throw comes before the screen
        // sees either.
        push_key(true, r.sym, r.mod);
        push_key(true, SDLK_b);
        EXPECT_THROW(step(), quit_exception);
        EXPECT_TRUE(screen.keys.empty());
        // The rest of the step's events stay unread.
        step();
        // The next step reads the b that the throwing step left queued.
        EXPECT_EQ(Input::read_key(), SDLK_b);
        screen.keys.clear();
    }
    push_event(SDL_QUIT);
    EXPECT_THROW(step(), quit_exception);
}

TEST_F(input_test, f4_and_q_without_their_modifiers_are_ordinary_keys)
{
    // F4 with ctrl and q with alt are not quit chords, so both are queued as ordinary keys.
    push_key(true, SDLK_F4, KMOD_LCTRL);
    push_key(true, SDLK_q, KMOD_LALT);
    EXPECT_NO_THROW(step());
    EXPECT_EQ(Input::read_key(), SDLK_F4);
    EXPECT_EQ(Input::read_key(), SDLK_q);
}

TEST_F(input_test, unbound_key_presses_are_kept_for_their_step_only)
{
    push_key(true, SDLK_h);
    push_key(false, SDLK_h);
    push_key(true, SDLK_1);
    step();
    // Unbound keys are queued in press order, even one released in the same step.
    EXPECT_EQ(Input::read_key(), SDLK_h);
    EXPECT_EQ(Input::read_key(), SDLK_1);
    EXPECT_EQ(Input::read_key(), -1);
    push_key(true, SDLK_h);
    step();
    // The extra step empties the queue, so a press is readable only right after the step that took
    // it.
    step();
    EXPECT_EQ(Input::read_key(), -1);
}

TEST_F(input_test, repeated_presses_reach_the_screen_and_the_key_queue_each_time)
{
    push_key(true, SDLK_LALT);
    push_key(true, SDLK_LALT);
    push_key(true, SDLK_h, 0, 'h');
    push_key(true, SDLK_h, 0, 'h');
    step();
    // All four presses reach the screen and both h presses are queued, yet fire is struck once.
    EXPECT_EQ(screen.keys.size(), 4u);
    EXPECT_EQ(Input::read_key(), SDLK_h);
    EXPECT_EQ(Input::read_key(), SDLK_h);
    EXPECT_EQ(Input::get_strike(Input::fire), 1);
}

TEST_F(input_test, f10_captures_a_screenshot_after_the_screen_has_the_key)
{
    push_key(true, SDLK_F10);
    step();
    // F10 still reaches the screen, and the screenshot follows.
    EXPECT_EQ(screen.keys.size(), 1u);
    EXPECT_EQ(display.calls, std::vector<std::string>({"capture_screenshot"}));
}

TEST_F(input_test, without_a_target_keys_still_drive_the_inputs)
{
    push_key(true, SDLK_ESCAPE);
    // With no screen the events are still read, so escape holds menu.
    Input::update(nullptr, false);
    EXPECT_EQ(Input::get(Input::menu), 1);
}

TEST_F(input_test, axis_counts_only_beyond_its_threshold)
{
    struct row {
        int axis, value;
        int dx, dy;
    } rows[] = {{0, 16384, 0, 0},  {0, 16385, 1, 0},   {0, -16384, 0, 0}, {0, -16385, -1, 0},
                {1, 32767, 0, 1},  {1, -32768, 0, -1}, {1, 0, 0, 0},      {2, 32767, 0, 0}};
    // Axis 0 is horizontal and axis 1 vertical; a value counts only past 16384 either way, so
    // 16385 moves and 16384 does not. Axis 2 moves nothing.
    for (const row& r : rows) {
        push_axis(r.axis, r.value);
        step();
        EXPECT_EQ(Input::get_dx(), r.dx) << r.axis << " " << r.value;
        EXPECT_EQ(Input::get_dy(), r.dy) << r.axis << " " << r.value;
        push_axis(r.axis, 0);
        step();
    }
}

TEST_F(input_test, joystick_pulses_can_be_told_apart_from_the_keyboard)
{
    push_key(true, SDLK_RIGHT);
    step();
    // The keyboard press pulses right, but not under the joystick_only filter.
    EXPECT_EQ(Input::get_pulse(Input::right), 1);
    EXPECT_EQ(Input::get_pulse(Input::right, Input::joystick_only), 0);
    push_axis(0, 30000);
    step();
    // The input as a whole was already held; the joystick alone strikes.
    EXPECT_EQ(Input::get_strike(Input::right), 0);
    EXPECT_EQ(Input::get_pulse(Input::right, Input::joystick_only), 1);
}

TEST_F(input_test, joystick_buttons_follow_their_configuration)
{
    struct row {
        const char* menu_value;
        int button;
        int menu_held;
    } rows[] = {{"", 4, 1}, {"", 7, 0}, {"7", 7, 1}, {"none", 4, 0}, {"-1", 4, 0}, {" 7", 7, 0}};
    // An empty value keeps menu on button 4 and off 7, "7" moves it to 7, "none" and "-1" leave it
    // without a button, and " 7" with a leading space is not read as 7.
    for (const row& r : rows) {
        get_config_section("joystick").set("menu", r.menu_value);
        Input::open();
        push_button(true, r.button);
        step();
        EXPECT_EQ(Input::get(Input::menu), r.menu_held) << r.menu_value << " " << r.button;
        push_button(false, r.button);
        step();
    }
}

TEST_F(input_test, configured_buttons_are_read_as_whole_decimal_numbers)
{
    struct row {
        const char* value;
        int button;
    } rows[] = {{"", 0}, {"12", 12}, {"-1", -1}, {"none", -1}, {"3x", -1}, {"", 0}};
    // Trailing letters, as in "3x", give -1; the last empty row shows that reopening returns fire
    // to its default 0.
    for (const row& r : rows) {
        get_config_section("joystick").set("fire", r.value);
        Input::open();
        EXPECT_EQ(joystick_setup[0], r.button) << r.value;
    }
}

TEST_F(input_test, configured_key_names_become_key_codes)
{
    struct row {
        const char* value;
        int key;
    } rows[] = {{"", SDLK_LEFT}, {"q", SDLK_q}, {"right ctrl", SDLK_RCTRL},
                {"no such key", SDLK_LEFT}, {"left", SDLK_LEFT}};
    // An empty or unknown name falls back to left's default, and get_key_name gives SDL's name for
    // whatever code ends up bound.
    for (const row& r : rows) {
        get_config_section("keyboard").set("left", r.value);
        Input::open();
        EXPECT_EQ(keyboard_setup[Input::left], r.key) << r.value;
        EXPECT_EQ(Input::get_key_name(Input::left), SDL_GetKeyName(SDLKey(r.key)));
    }
}

TEST_F(input_test, a_key_name_shared_by_several_codes_gives_the_highest)
{
    // SDL names every code it has no name for "unknown key".
    int highest = -1;
    // Scans every code for the highest one named "unknown key", which the binding must pick over
    // lower codes with the same name.
    for (int k = 0; k < SDLK_LAST; ++k)
        if (std::string(SDL_GetKeyName(SDLKey(k))) == "unknown key")
            highest = k;
    ASSERT_GT(highest, 0);
    get_config_section("keyboard").set("menu", "unknown key");
    Input::open();
    EXPECT_EQ(keyboard_setup[Input::menu], highest);
}

TEST_F(input_test, controller_keyboard_or_a_missing_pad_leaves_no_joystick)
{
    // Neither keyboard, an empty value nor the name of a pad that is not connected leaves a
    // joystick open.
    for (const char* value : {"keyboard", "", "Gamepad #2"}) {
        get_config_section("general").set("controller", value);
        Input::open();
        EXPECT_FALSE(has_joystick()) << value;
    }
}

TEST(joystick_names, are_cut_to_28_characters)
{
    // Names longer than 28 characters keep their first 28, shorter ones pass unchanged, and null
    // gives an empty string.
    EXPECT_EQ(shorten_joystick_name("Logitech Dual Action Gamepad Pro"),
              "Logitech Dual Action Gamepad");
    EXPECT_EQ(shorten_joystick_name("Pad"), "Pad");
    EXPECT_EQ(shorten_joystick_name(nullptr), "");
}

TEST(joystick_names, equal_pads_are_counted_apart)
{
    // Each pad gets "#n", where n counts pads with the same name up to and including this one,
    // starting at 1.
    std::vector<std::string> pads = {"Pad", "Stick", "Pad"};
    EXPECT_EQ(get_joystick_name(pads, 0), "Pad #1");
    EXPECT_EQ(get_joystick_name(pads, 1), "Stick #1");
    EXPECT_EQ(get_joystick_name(pads, 2), "Pad #2");
}

TEST(joystick_names, find_gives_the_counted_pad_or_the_last_of_its_name)
{
    struct row {
        const char* name;
        std::vector<std::string> connected;
        int index;
    } rows[] = {
        {"Pad #2", {"Pad", "Stick", "Pad"}, 2},
        {"Pad #1", {"Pad", "Stick", "Pad"}, 0},
        {"Pad #2", {"Stick", "Pad"}, 1},  // only one such pad: it serves
        {"Pad #2", {"Stick"}, -1},
        {"Pad #0", {"Pad", "Pad"}, 1},  // a count below 1 takes the last
        {"Pad", {"Stick", "Pad"}, 1},   // no count: the first
        {"Pad #x", {"Pad"}, -1},        // not a count: the whole name
        {"Pad #x", {"Pad #x"}, 0},
        {"P#3", {"P"}, -1},             // "#" too early: the whole name
        {"Pad #", {"Pad #"}, 0},        // "#" last: the whole name
        {"", {""}, 0},
    };
    // A valid trailing count picks the nth connected pad of that name, or the last when there are
    // fewer. Without one, the whole name is matched and the first match taken; -1 means no match.
    for (const row& r : rows)
        EXPECT_EQ(find_joystick_name(r.name, r.connected), r.index) << r.name;
}

}
