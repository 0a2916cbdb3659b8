#ifndef OSTREL_TESSARY_GAME_ENTITY_SAVED_CLASSES_HPP
#define OSTREL_TESSARY_GAME_ENTITY_SAVED_CLASSES_HPP

namespace ostrel::tessary {

// The version that saved games are written with; older ones are read. The
// loaders of the saved classes read a stream's version to tell which fields
// it holds: a field added to a saved class raises this number and is read
// only from streams of the new version on.
constexpr unsigned saved_game_version = 20;

// Registers every class that saved games hold under the class id that the
// stream names it with, and their version as that of every stream.
void register_saved_classes();

}

#endif
