#ifndef OSTREL_TESSARY_SCRIPTING_STRING_OBJECT_HPP
#define OSTREL_TESSARY_SCRIPTING_STRING_OBJECT_HPP

#include <string>

#include "ostrel/tessary/scripting/object.hpp"

namespace ostrel::tessary {

// The script's immutable text: its bytes as the data files give them.
// Saved under the class id "string_object".
class string_object : public object {
public:
    explicit string_object(const std::string& text) : text(text) {}
    explicit string_object(deserializer& d);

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
