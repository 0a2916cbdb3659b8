#include "ostrel/tessary/scripting/string_object.hpp"

#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/scripting_error.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "ostrel/tessary/scripting/value.hpp"

namespace ostrel::tessary {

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

value string_object::add(value other) const
{
    const auto* right = dynamic_cast<const string_object*>(other.to_object_ptr().get());
    if (!right)
        throw scripting_error("Addition between string and other not defined");
    return ptr<object>(new string_object(text + right->text));
}

bool string_object::equals(value other) const
{
    return text == other.to_string();
}

}
