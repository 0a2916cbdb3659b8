#include "ostrel/tessary/scripting/string_object.hpp"

#include <new>

#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/scripting_error.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "ostrel/tessary/scripting/value.hpp"

namespace ostrel::tessary {

string_object::string_object(const std::string& left, const std::string& right) : text(left)
{
    // A short text fits the string itself; only a longer one reserves.
    if (left.size() + right.size() > text.capacity())
        text.reserve(left.size() + right.size());
    text.append(right);
}

string_object::string_object(deserializer& d) : object(d)
{
    d >> text;
}

void string_object::save(serializer& s) const
{
    object::save(s);
    s << text;
}

std::string string_object::to_string() const
{
    return text;
}

namespace {

// Storage of strings given back, each block holding the next; at most
// `most_kept_storage` of them. Storage of that size only: a kept inert
// object goes back through object's own operator delete.
struct free_storage {
    free_storage* next;
};
free_storage* kept_storage = nullptr;
int kept_storage_count = 0;
constexpr int most_kept_storage = 1024;

}

void* string_object::operator new(std::size_t size)
{
    storage_taken();
    if (size != sizeof(string_object) || !kept_storage)
        return ::operator new(size);
    free_storage* block = kept_storage;
    kept_storage = block->next;
    --kept_storage_count;
    return block;
}

void string_object::operator delete(void* p)
{
    if (!p || storage_kept(p))
        return;
    if (kept_storage_count == most_kept_storage) {
        ::operator delete(p);
        return;
    }
    kept_storage = ::new (p) free_storage{kept_storage};
    ++kept_storage_count;
}

value string_object::add(value other) const
{
    const string_object* right = of(other.to_object_ptr().get());
    if (!right)
        throw scripting_error("Addition between string and other not defined");
    return ptr<object>(new string_object(text, right->text));
}

bool string_object::equals(value other) const
{
    if (const string_object* s = of(other.to_object_ptr().get()))
        return text == s->text;
    return text == other.to_string();
}

}
