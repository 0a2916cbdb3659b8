#ifndef OSTREL_TESSARY_SCRIPTING_SERIALIZABLE_CLASS_HPP
#define OSTREL_TESSARY_SCRIPTING_SERIALIZABLE_CLASS_HPP

#include <typeinfo>

#include "ostrel/tessary/scripting/object.hpp"
#include "ostrel/tessary/scripting/ptr.hpp"

namespace ostrel::tessary {

class deserializer;
class serializer;

// One record of the registry of serializable classes: the public class id
// that streams carry, the class's run-time type name, and the function that
// builds the class from a stream. Records form a list built during static
// initialisation and are never removed.
class base_serializable_class {
public:
    typedef ptr<object> (*load_function)(deserializer&);

    base_serializable_class(char const* public_name, char const* type_name, load_function load);
    base_serializable_class(const base_serializable_class&) = delete;
    base_serializable_class& operator=(const base_serializable_class&) = delete;

    char const* const public_name;
    char const* const type_name;
    load_function const load;
    base_serializable_class* const next;
};

// Registers T under a public class id: one static instance per class, e.g.
// `serializable_class<list_object> list_object_class("list_object");`.
// T has a constructor from deserializer& (through object's loading
// constructor) and a const save that writes what that constructor reads.
template <class T>
class serializable_class : public base_serializable_class {
public:
    explicit serializable_class(char const* public_name)
        : base_serializable_class(public_name, typeid(T).name(), &serializable_class::load)
    {
    }

    static ptr<object> load(deserializer& d) { return ptr<object>(new T(d)); }
};

// Writes the public id of the object's exact dynamic class as a string;
// throws std::runtime_error for a class that is not registered.
void write_class_id(serializer& s, const object* o);

// Reads a class id and builds an object of that class from the stream; an
// unknown id is logged and gives deserializer::error "invalid class id".
ptr<object> load_object(deserializer& d);

}

#endif
