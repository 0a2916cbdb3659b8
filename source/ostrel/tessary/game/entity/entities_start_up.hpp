#ifndef OSTREL_TESSARY_GAME_ENTITY_ENTITIES_START_UP_HPP
#define OSTREL_TESSARY_GAME_ENTITY_ENTITIES_START_UP_HPP

namespace ostrel::tessary {

// Makes the objects' parts known to the libraries beneath them: the
// monsters' methods, and the classes that saved games hold with their
// version. Part of the game's start-up, and what a program that runs
// objects without the game calls first; a second call changes nothing.
void install_entities();

}

#endif
