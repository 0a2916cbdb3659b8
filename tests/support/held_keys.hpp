#ifndef LANTRIX_TESTS_SUPPORT_HELD_KEYS_HPP
#define LANTRIX_TESTS_SUPPORT_HELD_KEYS_HPP

// The keys a player holds, step by step: each step presses what is new,
// releases what is no longer held and runs one input step, so that held,
// struck and released inputs come out as from a real keyboard. Needs SDL's
// video (the event queue) under the dummy driver.

#include <set>

#include <SDL.h>
#include <gtest/gtest.h>

#include "ostrel/tessary/interaction/input.hpp"

namespace lantrix_test {

class held_keys {
public:
    held_keys() = default;
    held_keys(const held_keys&) = delete;
    held_keys& operator=(const held_keys&) = delete;
    // Lets go of everything, so that the next test starts with no input.
    ~held_keys() { step({}); }

    // One input step with exactly these keys held.
    void step(const std::set<SDLKey>& keys)
    {
        for (SDLKey k : held)
            if (!keys.count(k))
                push(SDL_KEYUP, k);
        for (SDLKey k : keys)
            if (!held.count(k))
                push(SDL_KEYDOWN, k);
        held = keys;
        ostrel::tessary::Input::update(nullptr, false);
    }

private:
    static void push(Uint8 type, SDLKey key)
    {
        SDL_Event e = {};
        e.type = type;
        e.key.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        ASSERT_EQ(SDL_PushEvent(&e), 0);
    }

    std::set<SDLKey> held;
};

}

#endif
