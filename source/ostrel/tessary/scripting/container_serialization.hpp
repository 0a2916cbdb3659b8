#ifndef OSTREL_TESSARY_SCRIPTING_CONTAINER_SERIALIZATION_HPP
#define OSTREL_TESSARY_SCRIPTING_CONTAINER_SERIALIZATION_HPP

// Standard containers and typed handles in the serialization stream. A
// container is its element count followed by its elements in its own order;
// a fixed-size array is its elements alone; a map entry is its key then its mapped value; a 2-vector is its two
// components; a shared element (boost::shared_ptr) is what its own save
// writes, with no object number or class id.

#include <array>
#include <list>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/ptr.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "ostrel/tessary/scripting/value.hpp"
#include "ostrel/util/assert.hpp"
#include "ostrel/util/geometry/vector.hpp"

namespace ostrel::tessary {

template <class T>
serializer& operator<<(serializer& s, const ptr<T>& p)
{
    s.write_object_ptr(p);
    return s;
}

// Refuses an object that is neither a T nor derived from T.
template <class T>
deserializer& operator>>(deserializer& d, ptr<T>& p)
{
    ptr<object> o = d.read_object_ptr();
    T* typed = dynamic_cast<T*>(o.get());
    if (o && !typed)
        throw deserializer::error("deserialized object has incorrect type");
    p = ptr<T>(typed);
    return d;
}

namespace serializer_detail {

template <class T>
void write_element(serializer& s, const T& e)
{
    s << e;
}

template <class K, class V>
void write_element(serializer& s, const std::pair<K, V>& e)
{
    write_element(s, e.first);
    write_element(s, e.second);
}

inline void write_element(serializer& s, const ostrel::vector<int, 2>& v)
{
    s << v[0] << v[1];
}

template <class T>
void write_element(serializer& s, const boost::shared_ptr<T>& e)
{
    const T* px = e.get();
    OSTREL_ASSERT(px != 0);
    px->save(s);
}

template <class It>
serializer& write_sequence(serializer& s, It first, It last)
{
    for (; first != last; ++first)
        write_element(s, *first);
    return s;
}

template <class C>
serializer& write_container(serializer& s, const C& c)
{
    s << static_cast<unsigned long>(c.size());
    return write_sequence(s, c.begin(), c.end());
}

}

namespace deserializer_detail {

template <class T>
void read_element(deserializer& d, T& e)
{
    d >> e;
}

template <class K, class V>
void read_element(deserializer& d, std::pair<K, V>& e)
{
    read_element(d, e.first);
    read_element(d, e.second);
}

inline void read_element(deserializer& d, ostrel::vector<int, 2>& v)
{
    d >> v[0] >> v[1];
}

// Each slot gets a new element built from the stream.
template <class T>
void read_element(deserializer& d, boost::shared_ptr<T>& e)
{
    e = boost::shared_ptr<T>(new T(d));
}

// Every element takes at least one byte, so a count beyond the rest of the
// stream is damage, refused before anything is allocated for it.
inline int read_count(deserializer& d)
{
    int count;
    d >> count;
    if (count > 0 && static_cast<unsigned>(count) > d.remaining())
        throw deserializer::error(deserializer::past_end_message);
    return count;
}

// Vectors and lists end with exactly the elements of the stream. A negative
// count is damage.
template <class C>
deserializer& read_container(deserializer& d, C& c)
{
    int count = read_count(d);
    if (count < 0)
        throw deserializer::error(deserializer::past_end_message);
    c.resize(static_cast<std::size_t>(count));
    for (auto& e : c)
        read_element(d, e);
    return d;
}

// Sets and maps: a count below 1 leaves the target empty; a repeated
// element or key is read and dropped, the first one staying.
template <class C, class Element>
deserializer& read_associative(deserializer& d, C& c)
{
    c.clear();
    for (int n = read_count(d); n > 0; --n) {
        Element e{};
        read_element(d, e);
        c.insert(std::move(e));
    }
    return d;
}

}

template <class T, class A>
serializer& operator<<(serializer& s, const std::vector<T, A>& c)
{
    return serializer_detail::write_container(s, c);
}

template <class T, class A>
serializer& operator<<(serializer& s, const std::list<T, A>& c)
{
    return serializer_detail::write_container(s, c);
}

template <class T, class C, class A>
serializer& operator<<(serializer& s, const std::set<T, C, A>& c)
{
    return serializer_detail::write_container(s, c);
}

template <class K, class V, class C, class A>
serializer& operator<<(serializer& s, const std::map<K, V, C, A>& c)
{
    return serializer_detail::write_container(s, c);
}

template <class T, std::size_t N>
serializer& operator<<(serializer& s, const std::array<T, N>& a)
{
    return serializer_detail::write_sequence(s, a.begin(), a.end());
}

template <class T, class A>
deserializer& operator>>(deserializer& d, std::vector<T, A>& c)
{
    return deserializer_detail::read_container(d, c);
}

template <class T, class A>
deserializer& operator>>(deserializer& d, std::list<T, A>& c)
{
    return deserializer_detail::read_container(d, c);
}

template <class T, class C, class A>
deserializer& operator>>(deserializer& d, std::set<T, C, A>& c)
{
    return deserializer_detail::read_associative<std::set<T, C, A>, T>(d, c);
}

template <class K, class V, class C, class A>
deserializer& operator>>(deserializer& d, std::map<K, V, C, A>& c)
{
    return deserializer_detail::read_associative<std::map<K, V, C, A>, std::pair<K, V>>(d, c);
}

template <class T, std::size_t N>
deserializer& operator>>(deserializer& d, std::array<T, N>& a)
{
    for (T& e : a)
        deserializer_detail::read_element(d, e);
    return d;
}

}

#endif
