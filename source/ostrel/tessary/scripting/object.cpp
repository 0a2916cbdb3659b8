#include "ostrel/tessary/scripting/object.hpp"

#include <new>
#include <typeinfo>

#include <boost/format.hpp>

#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/scripting_error.hpp"
#include "ostrel/tessary/scripting/serializable_class.hpp"
#include "ostrel/tessary/scripting/value.hpp"

namespace ostrel::tessary {

namespace {

// The object whose destructor ran last while it still had holders. That
// happens when a loading constructor fails after the object registered
// itself: the deserializer's table holds it, and so may objects read inside
// it that refer back to it. The storage of such an object is kept (see
// operator delete).
struct orphan_record {
    void* address = nullptr;
    int count = 0;
};

orphan_record orphan;

}

object::object(deserializer& d)
{
    ptr<object> self(this);
    d.register_object(self);
}

object::~object()
{
    orphan = ref_count > 0 ? orphan_record{this, ref_count} : orphan_record{};
}

void* object::operator new(std::size_t size)
{
    storage_taken();
    return ::operator new(size);
}

void object::operator delete(void* p)
{
    if (!storage_kept(p))
        ::operator delete(p);
}

void object::storage_taken()
{
    orphan = orphan_record{};
}

bool object::storage_kept(void* p)
{
    // The failed object's storage becomes a plain object that keeps the
    // counts of its holders, so that none of them reaches freed memory; its
    // last holder deletes it like any other object.
    if (!p || orphan.address != p)
        return false;
    int count = orphan.count;
    orphan = orphan_record{};
    ::new (p) object(inert_tag{}, count);
    return true;
}

void object::save(serializer& s) const
{
    write_class_id(s, this);
}

value object::call_method(identifier id, const std::vector<value>&)
{
    throw scripting_error((boost::format("Cannot call method: %1% on %2%") % id % to_string()).str());
}

void object::set_attribute(identifier, value)
{
    throw scripting_error("Cannot set attribute");
}

value object::get_item(value) const
{
    throw scripting_error("Not a sequence");
}

std::string object::to_string() const
{
    return (boost::format("<object of class %s>") % typeid(*this).name()).str();
}

value object::add(value) const
{
    throw scripting_error("Addition not defined");
}

bool object::equals(value) const
{
    return false;
}

void ptr_detail::destroy(object* o)
{
    // Never freed, so that handles released by other statics at exit still
    // find it.
    static std::vector<object*>& pending = *new std::vector<object*>;
    static bool destroying = false;
    if (destroying) {
        pending.push_back(o);
        return;
    }
    destroying = true;
    delete o;
    while (!pending.empty()) {
        object* next = pending.back();
        pending.pop_back();
        delete next;
    }
    destroying = false;
}

}
