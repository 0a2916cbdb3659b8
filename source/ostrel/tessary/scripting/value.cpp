/*
 * Implements the integer-or-object value. Texts become new string objects, and text, attribute and
 * method operations forward to the held object. Without an object, these either throw
 * scripting_error or give the integer's decimal digits.
 */
#include "ostrel/tessary/scripting/value.hpp"

#include <stdexcept>

#include <boost/format.hpp>

#include "ostrel/tessary/scripting/scripting_error.hpp"
#include "ostrel/tessary/scripting/string_object.hpp"

namespace ostrel::tessary {

value::value(const std::string& text) : object_(new string_object(text))
{
}

value::value(const char* text) : value(std::string(text))
{
}

void value::not_an_int()
{
    throw scripting_error("object not convertible to int");
}

std::string value::to_string() const
{
    return object_ ? object_->to_string() : std::to_string(integer);
}

void value::set_attribute(identifier id, value v) const
{
    if (!object_)
        throw scripting_error("Cannot set attribute of number");
    object_->set_attribute(id, std::move(v));
}

value value::call_method(identifier id, const std::vector<value>& args) const
{
    if (!object_)
        throw scripting_error("Scripting error");
    try {
        return object_->call_method(id, args);
    } catch (const std::runtime_error& e) {
        // Only std::runtime_error is wrapped. The prefix is this value's text and the method name,
        // joined as "text.method: message".
        throw scripting_error((boost::format("%s.%s: %s") % to_string() % id % e.what()).str());
    }
}

bool value::operator==(const value& other) const
{
    // Equal handles and equal integers cover two equal integers (both handles null) and an object
    // compared with itself.
    if (object_ == other.object_ && integer == other.integer)
        return true;
    // Two strings, the scripts' most common comparison of objects, compare
    // their texts without a call through the object.
    if (const string_object* left = string_object::of(object_.get()))
        if (const string_object* right = string_object::of(other.object_.get()))
            return left->get_text() == right->get_text();
    // An integer on the left that gets this far differs from the right, whatever the right holds,
    // so the result is false.
    return object_ && object_->equals(other);
}

std::ostream& operator<<(std::ostream& out, const value& v)
{
    return out << v.to_string();
}

}
