#ifndef OSTREL_TESSARY_GAME_SAVED_CLASSES_HPP
#define OSTREL_TESSARY_GAME_SAVED_CLASSES_HPP

namespace ostrel::tessary {

// Registers every class that saved games hold under the class id that the
// stream names it with.
void register_saved_classes();

}

#endif
