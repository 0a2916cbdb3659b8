#ifndef OSTREL_TESSARY_GAME_GAME_STATE_STREAM_HPP
#define OSTREL_TESSARY_GAME_GAME_STATE_STREAM_HPP

// The running game as the fields of a serialization stream: what a saved
// game and the "Try again" snapshot hold, in their fixed order.

#include <string>

namespace ostrel::tessary {

class deserializer;
class serializer;

namespace game::detail {

// The partial game state: objects, frame, view, inventory, level name,
// level flags, game variables, doors, life and mana, the player, the
// activated tiles, the overlay text and its timer, the area name, the mini
// maps and the speech bubbles. The writer always writes every field.
void save_partial_game_state(serializer& s);
// Reads the whole partial state first, giving the fields that the stream's
// version predates their old defaults, and only then makes it the running
// game's, so that a damaged stream (deserializer::error) changes nothing.
// Enters no level: the objects, the player among them, come back as they
// were written.
void load_partial_game_state(deserializer& d);
// The running game's partial state as a stream of its own, the snapshot
// to which "Try again" goes back.
std::string make_state_snapshot();
// Throws deserializer::error unless the snapshot can be loaded; changes
// nothing.
void check_state_snapshot(const std::string& snapshot);
void load_snapshot(const std::string& snapshot);

// The partial state followed by the snapshot as a string; the loader checks
// the snapshot before it changes anything.
void save_full_game_state(serializer& s);
void load_full_game_state(deserializer& d);

}

}

#endif
