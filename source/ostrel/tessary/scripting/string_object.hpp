#ifndef OSTREL_TESSARY_SCRIPTING_STRING_OBJECT_HPP
#define OSTREL_TESSARY_SCRIPTING_STRING_OBJECT_HPP

#include <string>
#include <typeinfo>

#include "ostrel/tessary/scripting/object.hpp"

namespace ostrel::tessary {

// The script's immutable text: its bytes as the data files give them.
// Saved under the class id "string_object".
class string_object final : public object {
public:
    explicit string_object(const std::string& text) : text(text) {}
    // Both texts joined, made in one piece.
    string_object(const std::string& left, const std::string& right);
    explicit string_object(deserializer& d);

    // The string the object is; null for another object or none. The class
    // is final: comparing the dynamic type is enough, and cheaper than a
    // cast.
    static const string_object* of(const object* o)
    {
        return o && typeid(*o) == typeid(string_object) ? static_cast<const string_object*>(o) : nullptr;
    }

    // Strings come and go with every join: their storage is reused.
    static void* operator new(std::size_t size);
    static void operator delete(void* p);

    const std::string& get_text() const { return text; }

    void save(serializer& s) const override;
    std::string to_string() const override;
    // A new string of both texts; only a string may be added to a string.
    value add(value other) const override;
    // Compares the text with the other value's text, byte for byte.
    bool equals(value other) const override;

private:
    std::string text;
};

}

#endif
