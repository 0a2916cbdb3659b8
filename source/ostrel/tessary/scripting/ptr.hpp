#ifndef OSTREL_TESSARY_SCRIPTING_PTR_HPP
#define OSTREL_TESSARY_SCRIPTING_PTR_HPP

#include <functional>
#include <utility>

#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

class object;

namespace ptr_detail {

// Deletes an object whose last count was released. Deletions that its
// destructor causes in turn are queued and done one after another, so that
// releasing a long chain of objects never recurses deeply.
void destroy(object* o);

// Releases one count, through the base class so that no member of a derived
// class is reached on an object whose construction failed. A template only
// because object is still incomplete here.
template <class Object>
void release(Object* o)
{
    o->decr_ref_count();
    if (o->get_ref_count() == 0)
        destroy(o);
}

}

// An owning handle on an object: every non-null handle holds one count of the
// object's intrusive reference count, and the handle whose release brings the
// count to 0 deletes the object.
template <class T>
class ptr {
public:
    ptr() = default;
    ptr(T* p) : data(p)
    {
        if (data)
            data->incr_ref_count();
    }
    ptr(const ptr& other) : ptr(other.data) {}
    ptr(ptr&& other) noexcept : data(other.data) { other.data = nullptr; }
    template <class U>
    ptr(const ptr<U>& other) : ptr(other.get())
    {
    }
    ~ptr() { release(data); }

    // The incoming object is taken before the old one is released: releasing
    // the old object may free the last holder of the new one.
    ptr& operator=(const ptr& other)
    {
        if (other.data != data) {
            T* old = data;
            data = other.data;
            if (data)
                data->incr_ref_count();
            release(old);
        }
        return *this;
    }
    ptr& operator=(ptr&& other) noexcept
    {
        if (&other != this) {
            T* old = data;
            data = other.data;
            other.data = nullptr;
            if (old != data)
                release(old);
            else if (old)
                old->decr_ref_count();
        }
        return *this;
    }

    T* get() const { return data; }
    T* operator->() const
    {
        check();
        return data;
    }
    T& operator*() const
    {
        check();
        return *data;
    }
    explicit operator bool() const { return data != nullptr; }

private:
    void check() const
    {
        if (!data)
            ::ostrel::assertion_failed(__FILE__, __LINE__, "this && this->data");
    }
    static void release(T* p)
    {
        if (p)
            ptr_detail::release<object>(p);
    }

    T* data = nullptr;
};

// Handles compare and order by the address they hold.
template <class T, class U>
bool operator==(const ptr<T>& a, const ptr<U>& b)
{
    return a.get() == b.get();
}
template <class T, class U>
bool operator!=(const ptr<T>& a, const ptr<U>& b)
{
    return a.get() != b.get();
}
template <class T, class U>
bool operator<(const ptr<T>& a, const ptr<U>& b)
{
    return std::less<const void*>()(a.get(), b.get());
}

}

#endif
