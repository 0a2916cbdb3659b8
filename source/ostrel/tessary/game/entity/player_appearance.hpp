#ifndef OSTREL_TESSARY_GAME_ENTITY_PLAYER_APPEARANCE_HPP
#define OSTREL_TESSARY_GAME_ENTITY_PLAYER_APPEARANCE_HPP

namespace ostrel::tessary {

// The heroine's body in one move state: a tile set and 12 tiles indexed by
// (look_state mod 3) * 4 + pose, the looks ahead, up and down, each with
// the poses plain, charging, first and second casting pose.
struct player_animation {
    const char* tile_set;
    int tiles[12];
};

// Her collision size (the height when not crouched) and her animations by
// move state.
struct player_appearance {
    int width;
    int height;
    player_animation animations[11];
};

// The record of the story's chapter: the grown heroine once the game
// variable "chapter" is above 1, the young one before.
const player_appearance& get_player_appearance();

}

#endif
