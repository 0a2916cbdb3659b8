#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_HEROINE_KEYS_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_HEROINE_KEYS_HPP

// The keys that steer the heroine, as sets held together in one step.

#include <set>

#include <SDL.h>

namespace lantrix_test {

using keys = std::set<SDLKey>;

const keys no_keys;
const keys right_key = {SDLK_RIGHT};
const keys left_key = {SDLK_LEFT};
const keys up_key = {SDLK_UP};
const keys down_key = {SDLK_DOWN};
const keys jump_key = {SDLK_LCTRL};
const keys fire_key = {SDLK_LALT};
const keys select_key = {SDLK_LSHIFT};

}

#endif
