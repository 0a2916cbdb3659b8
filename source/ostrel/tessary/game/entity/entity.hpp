#ifndef OSTREL_TESSARY_GAME_ENTITY_ENTITY_HPP
#define OSTREL_TESSARY_GAME_ENTITY_ENTITY_HPP

#include "ostrel/tessary/scripting/object.hpp"

namespace ostrel::tessary {

// The base class of every object in a level, held through ptr<entity>. Every
// serializable class but the script's lists and strings derives from it.
class entity : public object {
public:
    entity() = default;
    explicit entity(deserializer& d) : object(d) {}
};

}

#endif
