#ifndef OSTREL_TESSARY_GAME_ENTITY_PLAYER_LIMITS_HPP
#define OSTREL_TESSARY_GAME_ENTITY_PLAYER_LIMITS_HPP

// The heroine's speeds (subpixels per step) and her fire beam's measure:
// what her step writes, and so what a saved game of hers may hold.

namespace ostrel::tessary::player_limits {

constexpr int walking = 32;
constexpr int ring_walking = 40;
// Added while "player_speed" runs.
constexpr int haste_bonus = 16;
constexpr int fastest_walk = ring_walking + haste_bonus;
// Negative: upward.
constexpr int jump = -60;
constexpr int morph_jump = -70;
constexpr int fastest_fall = 128;

// The beam is measured in probe moves of 32 pixels until one moves nothing
// or the measure reaches the cap, which a wrapping room without walls needs.
constexpr int beam_probe_step = 32;
constexpr int beam_cap = 5120;
constexpr int longest_beam = beam_cap - 1 + beam_probe_step;

}

#endif
