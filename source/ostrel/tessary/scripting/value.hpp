#ifndef OSTREL_TESSARY_SCRIPTING_VALUE_HPP
#define OSTREL_TESSARY_SCRIPTING_VALUE_HPP

#include <ostream>
#include <string>
#include <vector>

#include "ostrel/tessary/scripting/identifier.hpp"
#include "ostrel/tessary/scripting/object.hpp"
#include "ostrel/tessary/scripting/ptr.hpp"

namespace ostrel::tessary {

// The dynamic value of the script language: a signed 32-bit integer, or a
// reference to an object (strings and lists are objects). It is an integer
// exactly when it holds no object. Small, and copied by value everywhere.
class value {
public:
    value() = default;
    value(int n) : integer(n) {}
    // A null handle gives the integer 0.
    value(ptr<object> p) : object_(std::move(p)) {}
    template <class T>
    value(const ptr<T>& p) : object_(p)
    {
    }
    // A new string object holding a copy of the text.
    value(const std::string& text);
    value(const char* text);

    bool is_int() const { return !object_; }
    // Throws scripting_error "object not convertible to int" for an object.
    // Inline: the interpreter's integer paths read integers all the time.
    int to_int() const
    {
        if (object_)
            not_an_int();
        return integer;
    }
    // Decimal digits of an integer, or the object's own text.
    std::string to_string() const;
    // The held object; null for an integer.
    const ptr<object>& to_object_ptr() const { return object_; }

    void set_attribute(identifier id, value v) const;
    // Errors inside the object's method gain a prefix naming this value and
    // the method, so nested calls report a chain.
    value call_method(identifier id, const std::vector<value>& args) const;

    // Not symmetric: an object on the left decides with its equals.
    bool operator==(const value& other) const;

private:
    [[noreturn]] static void not_an_int();

    ptr<object> object_;
    int integer = 0;
};

// Written in its text form.
std::ostream& operator<<(std::ostream& out, const value& v);

}

#endif
