#ifndef OSTREL_TESSARY_SCRIPTING_SERIALIZABLE_CLASS_HPP
#define OSTREL_TESSARY_SCRIPTING_SERIALIZABLE_CLASS_HPP

#include <typeinfo>

#include "ostrel/tessary/scripting/object.hpp"
#include "ostrel/tessary/scripting/ptr.hpp"

namespace ostrel::tessary {

class deserializer;
class serializer;

// What the registry of serializable classes knows of one class: its run-time
// type name and the function that builds it from a stream.
struct serializable_type {
    typedef ptr<object> (*load_function)(deserializer&);

    const char* type_name;
    load_function load;

    // T has a constructor from deserializer& (through object's loading
    // constructor) and a const save that writes what that constructor reads.
    template <class T>
    static serializable_type of()
    {
        return {typeid(T).name(), [](deserializer& d) { return ptr<object>(new T(d)); }};
    }
};

// Registers a class under the public class id that streams carry. An id or a
// type registered before keeps its first class; nothing is ever removed. The
// script's own list and string objects are always registered.
void register_serializable_class(const char* public_name, const serializable_type& type);

// Registers T as it is made: how a test registers a class of its own, e.g.
// `const serializable_class<test_record> test_record_class("test_record");`.
template <class T>
class serializable_class {
public:
    explicit serializable_class(const char* public_name)
    {
        register_serializable_class(public_name, serializable_type::of<T>());
    }
};

// Writes the public id of the object's exact dynamic class as a string;
// throws std::runtime_error for a class that is not registered.
void write_class_id(serializer& s, const object* o);

// Reads a class id and builds an object of that class from the stream; an
// unknown id is logged and gives deserializer::error "invalid class id".
ptr<object> load_object(deserializer& d);

}

#endif
