#ifndef LANTRIX_TESTS_SUPPORT_SCRIPTED_CLOCK_HPP
#define LANTRIX_TESTS_SUPPORT_SCRIPTED_CLOCK_HPP

// A clock for whole runs of the program's screens, full-screen ones
// included: every reading moves it on, so that the screen loops step without
// waiting for real time, and a script of keys lands on the same steps in
// every run.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "ostrel/tessary/interaction/screen_platform.hpp"

namespace lantrix_test {

// One key of the script: its SDL key, for a printable one the character it
// types, how long it is held (0: for exactly one step) and, when not the
// clock's spacing, how long the next key waits after it. An entry with an
// action presses no key: the action runs in its place.
struct scripted_key {
    scripted_key(int sym, std::uint32_t hold_ms = 0)
        : sym(sym), unicode(sym >= 32 && sym < 127 ? sym : 0), hold_ms(hold_ms)
    {
    }
    explicit scripted_key(std::function<void()> action) : scripted_key(0) { this->action = std::move(action); }
    int sym;
    int unicode;
    std::uint32_t hold_ms;
    std::optional<std::uint32_t> gap_ms;
    std::function<void()> action;
};

// The action run when the script reaches it, e.g. a look at the screen.
inline std::vector<scripted_key> run_action(std::function<void()> action)
{
    return {scripted_key(std::move(action))};
}

// The key held down for that many milliseconds of the clock; the next key
// waits `gap_ms` after it, or the clock's spacing.
inline std::vector<scripted_key> held(int sym, std::uint32_t ms,
                                      std::optional<std::uint32_t> gap_ms = std::nullopt)
{
    scripted_key key(sym, ms);
    key.gap_ms = gap_ms;
    return {key};
}

// The keys, again and again.
inline std::vector<scripted_key> repeated(const std::vector<scripted_key>& keys, int times)
{
    std::vector<scripted_key> all;
    for (int n = 0; n < times; ++n)
        all.insert(all.end(), keys.begin(), keys.end());
    return all;
}

// The keys typed one after the other.
inline std::vector<scripted_key> typed(const std::string& text)
{
    std::vector<scripted_key> keys;
    for (const char c : text) {
        scripted_key k(static_cast<unsigned char>(c));
        // SDL names a letter key by its small letter, whatever it types.
        if (c >= 'A' && c <= 'Z')
            k.sym = c - 'A' + 'a';
        keys.push_back(k);
    }
    return keys;
}

inline std::vector<scripted_key> operator+(std::vector<scripted_key> a, const std::vector<scripted_key>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each reading moves the clock on by `tick` ms. The first key is pressed
// when the clock passes start, each other `spacing` ms (or the gap of the
// one before it) after the hold of the one before it ended. A key held for no time is released as soon as a screen
// has read its press: held for exactly one step, it never reaches the
// screen that comes back when the one it closed is gone. The spacing leaves every
// window time to slide in or out and every screen to settle before the
// next key. A run that still waits for keys a minute after the last one
// gets its window closed (SDL_QUIT), so that a wrong script ends with a
// quit_exception instead of hanging. The application is always active.
class scripted_clock : public ostrel::tessary::screen_platform {
public:
    explicit scripted_clock(std::vector<scripted_key> keys) : keys(std::move(keys)) {}

    std::uint32_t get_ticks() override
    {
        time += tick;
        if (held && !press_waiting() && time >= release_at) {
            push(keys[next_key - 1], false);
            held = false;
        }
        if (!held && next_key < keys.size() && time >= next_press()) {
            const scripted_key& key = keys[next_key++];
            release_at = time + key.hold_ms;
            if (key.action) {
                key.action();
            } else {
                push(key, true);
                held = true;
            }
        }
        if (finished() && !window_closed && time >= next_press() + 60000) {
            SDL_Event e = {};
            e.type = e.quit.type = SDL_QUIT;
            SDL_PushEvent(&e);
            window_closed = true;
        }
        return time;
    }
    std::uint8_t get_app_state() override { return 6; }
    void delay(std::uint32_t ms) override { time += ms; }

    // Whether every key of the script has been pressed and released.
    bool finished() const { return next_key == keys.size() && !held; }

    std::uint32_t start = 2000;
    std::uint32_t spacing = 3000;
    std::uint32_t tick = 4;

private:
    std::uint32_t next_press() const
    {
        return next_key == 0 ? start : release_at + keys[next_key - 1].gap_ms.value_or(spacing);
    }

    static bool press_waiting()
    {
        SDL_Event e;
        return SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_EVENTMASK(SDL_KEYDOWN)) > 0;
    }

    static void push(const scripted_key& key, bool down)
    {
        SDL_Event e = {};
        e.type = e.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = static_cast<SDLKey>(key.sym);
        e.key.keysym.unicode = static_cast<Uint16>(down ? key.unicode : 0);
        SDL_PushEvent(&e);
    }

    std::vector<scripted_key> keys;
    std::size_t next_key = 0;
    bool held = false;
    bool window_closed = false;
    std::uint32_t time = 1000;
    std::uint32_t release_at = 0;
};

}

#endif
