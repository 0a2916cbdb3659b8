#include "ostrel/tessary/interaction/input.hpp"

#include <algorithm>
#include <deque>
#include <optional>

#include <SDL.h>

#include "ostrel/tessary/base/quit_exception.hpp"
#include "ostrel/tessary/interaction/input_bindings.hpp"
#include "ostrel/tessary/interaction/interaction.hpp"
#include "ostrel/tessary/interaction/screen_display.hpp"

namespace ostrel::tessary {

namespace {

// Source slots of a primary input: 0 the joystick, 1 the configured key,
// 2 + j the fixed key at position j of the input's key_map row.
const int joystick_slot = 0;
const int configured_key_slot = 1;
const int source_slots = 2 + key_map_width;
bool input_flags[Input::primary_inputs][source_slots];

// Held, steps held, struck this step: for all sources, and for the joystick
// alone.
struct input_state {
    int states[Input::all_inputs];
    int frames[Input::all_inputs];
    int strike_states[Input::all_inputs];

    void next_step()
    {
        for (int n = 0; n < Input::all_inputs; ++n) {
            frames[n] = states[n] ? frames[n] + 1 : 0;
            strike_states[n] = 0;
        }
    }

    void press(int n, int held)
    {
        if (held == states[n])
            return;
        states[n] = held;
        frames[n] = 0;
        // A release never clears a strike: a tap within one step counts.
        if (held)
            strike_states[n] = 1;
    }

    // A derived input is held with a count of 1 while any source is held,
    // so it never counts up to a pulse.
    void derive(int target, std::initializer_list<int> sources)
    {
        states[target] = frames[target] = strike_states[target] = 0;
        for (int source : sources) {
            if (states[source])
                states[target] = frames[target] = 1;
            if (strike_states[source])
                strike_states[target] = 1;
        }
    }

    int pulse(int n) const { return strike_states[n] || (states[n] && frames[n] % 16 == 0); }
};

input_state any_device;
input_state joystick_state;

std::deque<int> stored_keys;

void handle_input(int input, int source, bool pressed)
{
    input_flags[input][source] = pressed;
    const bool* flags = input_flags[input];
    any_device.press(input, std::any_of(flags, flags + source_slots, [](bool f) { return f; }));
    if (source == joystick_slot)
        joystick_state.press(input, pressed);
}

void handle_axis(int axis, int direction)
{
    handle_input(2 * axis, joystick_slot, direction < 0);
    handle_input(2 * axis + 1, joystick_slot, direction > 0);
}

// The input and source slot that a key drives, if any.
struct key_binding {
    int input, source;
};

std::optional<key_binding> binding_of(int sym)
{
    // The configured key wins over a fixed key of another input.
    for (int n = 0; n < Input::primary_inputs; ++n)
        if (keyboard_setup[n] == sym)
            return key_binding{n, configured_key_slot};
    for (int n = 0; n < Input::primary_inputs; ++n)
        for (int j = 0; j < key_map_width && key_map[n][j] != -1; ++j)
            if (key_map[n][j] == sym)
                return key_binding{n, 2 + j};
    return std::nullopt;
}

const int alt_mask = KMOD_LALT | KMOD_RALT;
const int meta_mask = KMOD_LMETA | KMOD_RMETA;

// Alt+Return belongs to the display alone: the Alt keys held with it let go
// of what they drive, strike included, so that neither Return nor Alt (the
// fire key) acts in the screen.
void take_alt_return()
{
    for (const int alt : {SDLK_LALT, SDLK_RALT}) {
        const std::optional<key_binding> b = binding_of(alt);
        if (!b || !input_flags[b->input][b->source])
            continue;
        handle_input(b->input, b->source, false);
        if (!any_device.states[b->input])
            any_device.strike_states[b->input] = 0;
    }
    get_screen_display().toggle_full_screen();
}

// Handles a key event; false when the key press was taken before any input
// or screen could see it.
bool handle_key_event(const SDL_KeyboardEvent& key)
{
    const int sym = key.keysym.sym;
    const bool pressed = key.type == SDL_KEYDOWN;
    if (pressed) {
        if ((sym == SDLK_F4 && (key.keysym.mod & alt_mask)) ||
            (sym == SDLK_q && (key.keysym.mod & meta_mask)))
            throw quit_exception();
        if (sym == SDLK_RETURN && (key.keysym.mod & alt_mask)) {
            take_alt_return();
            return false;
        }
    }
    if (const std::optional<key_binding> b = binding_of(sym))
        handle_input(b->input, b->source, pressed);
    else if (pressed)
        stored_keys.push_back(sym);
    return true;
}

// A joystick's axis counts beyond half its travel.
const int axis_threshold = 16384;

// Handles an event; false for a key press that the screen must not see.
bool handle_event(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return handle_key_event(e.key);
    case SDL_JOYAXISMOTION:
        if (e.jaxis.axis < 2)
            handle_axis(e.jaxis.axis, e.jaxis.value > axis_threshold    ? 1
                                      : e.jaxis.value < -axis_threshold ? -1
                                                                        : 0);
        break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        for (int j = 0; j < button_inputs; ++j)
            if (joystick_setup[j] == e.jbutton.button) {
                handle_input(Input::fire + j, joystick_slot, e.type == SDL_JOYBUTTONDOWN);
                break;
            }
        break;
    case SDL_QUIT:
        throw quit_exception();
    }
    return true;
}

}

void clear_input_flags()
{
    std::fill(&input_flags[0][0], &input_flags[0][0] + Input::primary_inputs * source_slots, false);
    any_device = input_state();
    joystick_state = input_state();
}

void Input::update(Interaction* target, bool wait)
{
    stored_keys.clear();
    any_device.next_step();
    joystick_state.next_step();

    SDL_Event e;
    int have = wait ? SDL_WaitEvent(&e) : SDL_PollEvent(&e);
    while (have) {
        // A quit leaves before the screen sees the key.
        const bool for_the_screen = handle_event(e);
        if (target && e.type == SDL_KEYDOWN && for_the_screen) {
            target->handle_key(e.key.keysym.unicode, e.key.keysym.sym);
            if (e.key.keysym.sym == SDLK_F10)
                get_screen_display().capture_screenshot();
        }
        have = SDL_PollEvent(&e);
    }

    for (input_state* s : {&any_device, &joystick_state}) {
        s->derive(accept, {inventory, fire});
        s->derive(cancel, {jump, menu});
        s->derive(any_input, {left, right, up, down, fire, jump, select, inventory, menu});
    }
}

int Input::get(int n)
{
    return any_device.states[n];
}

int Input::get_strike(int n)
{
    return any_device.strike_states[n];
}

int Input::get_frame(int n)
{
    return any_device.frames[n];
}

int Input::get_pulse(int n, device_filter filter)
{
    return filter == all_devices ? any_device.pulse(n) : joystick_state.pulse(n);
}

int Input::get_dx()
{
    return get(right) - get(left);
}

int Input::get_dy()
{
    return get(down) - get(up);
}

int Input::read_key()
{
    if (stored_keys.empty())
        return -1;
    int key = stored_keys.front();
    stored_keys.pop_front();
    return key;
}

}
