#ifndef OSTREL_TESSARY_SCRIPTING_OBJECT_HPP
#define OSTREL_TESSARY_SCRIPTING_OBJECT_HPP

#include <cstddef>
#include <string>
#include <vector>

#include "ostrel/tessary/scripting/identifier.hpp"
#include "ostrel/tessary/scripting/ptr.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

class deserializer;
class serializer;
class value;

// The base of every object that scripts reach and saved games hold. It is
// reference counted (plain counts: the program has one thread) and is owned
// only through handles (ptr) and values; scripts reach it through the virtual
// operations below.
class object {
public:
    // Count 0; the first handle that takes the object raises it to 1.
    object() = default;
    // The base part of every loading constructor: registers the object with
    // the deserializer before the class reads any field, so that references
    // to it from within its own fields find it.
    explicit object(deserializer& d);
    // A copy is a new object: it starts with no holders.
    object(const object&) {}
    object& operator=(const object&) { return *this; }
    virtual ~object();

    void incr_ref_count() { ++ref_count; }
    // Never deletes: the releasing handle does. Inline: every copy of an
    // object value ends here.
    void decr_ref_count()
    {
        if (ref_count == 0)
            ::ostrel::assertion_failed(__FILE__, __LINE__, "this && this->ref_count");
        --ref_count;
    }
    int get_ref_count() const { return ref_count; }

    // Writes the class id of the dynamic type; every override calls its base
    // class's save first, then writes its own fields.
    virtual void save(serializer& s) const;
    virtual value call_method(identifier id, const std::vector<value>& args);
    virtual void set_attribute(identifier id, value v);
    virtual value get_item(value index) const;
    // "<object of class " + the run-time type name + ">".
    virtual std::string to_string() const;
    virtual value add(value other) const;
    virtual bool equals(value other) const;

    // Objects live on the heap. These keep the storage of an object whose
    // loading constructor failed while other objects of the same stream
    // already referred to it: it stays a plain, inert object until its last
    // holder lets go (see object.cpp).
    static void* operator new(std::size_t size);
    static void operator delete(void* p);

protected:
    // What a class's own operator new and delete do beside taking and
    // giving back the storage: the first forgets the last failed object,
    // the second keeps that object's storage and says so.
    static void storage_taken();
    static bool storage_kept(void* p);

private:
    struct inert_tag {};
    object(inert_tag, int count) : ref_count(count) {}

    int ref_count = 0;
};

}

#endif
