#ifndef OSTREL_TESSARY_SCRIPTING_LIST_OBJECT_HPP
#define OSTREL_TESSARY_SCRIPTING_LIST_OBJECT_HPP

#include <string>
#include <vector>

#include "ostrel/tessary/scripting/object.hpp"
#include "ostrel/tessary/scripting/value.hpp"

namespace ostrel::tessary {

// The script's list: a sequence of values that only grows (method "append").
// Saved under the class id "list_object". A list may come to hold itself;
// such cycles are never freed, as with every reference-counted object.
class list_object : public object {
public:
    explicit list_object(const std::vector<value>& items) : items(items) {}
    explicit list_object(deserializer& d);

    const std::vector<value>& get_items() const { return items; }

    void save(serializer& s) const override;
    // "length" (arguments ignored) and "append" (each argument in order).
    value call_method(identifier id, const std::vector<value>& args) override;
    // Bounds-tested: std::out_of_range for an index outside the list,
    // negative ones included.
    value get_item(value index) const override;
    // "[" + the elements' texts separated by ", " + "]".
    std::string to_string() const override;

private:
    void append_text(std::string& text) const;

    std::vector<value> items;
    // Set while the list's text is being built, to cut cycles short.
    mutable bool writing_text = false;
};

}

#endif
