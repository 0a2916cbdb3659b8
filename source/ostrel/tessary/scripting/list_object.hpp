#ifndef OSTREL_TESSARY_SCRIPTING_LIST_OBJECT_HPP
#define OSTREL_TESSARY_SCRIPTING_LIST_OBJECT_HPP

#include <stdexcept>
#include <string>
#include <typeinfo>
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

    // The list that v holds, or null for anything else. The interpreter
    // reads such a list's items directly instead of through get_item.
    static const list_object* held_by(const value& v)
    {
        const object* o = v.to_object_ptr().get();
        return o && typeid(*o) == typeid(list_object) ? static_cast<const list_object*>(o) : nullptr;
    }
    // Item i, bounds-tested as get_item.
    const value& item(int i) const
    {
        // A negative index turns into a huge unsigned one, beyond every list.
        if (static_cast<unsigned>(i) >= items.size())
            out_of_range();
        return items[static_cast<unsigned>(i)];
    }

    void save(serializer& s) const override;
    // "length" (arguments ignored) and "append" (each argument in order).
    value call_method(identifier id, const std::vector<value>& args) override;
    // Bounds-tested: std::out_of_range for an index outside the list,
    // negative ones included.
    value get_item(value index) const override;
    // "[" + the elements' texts separated by ", " + "]".
    std::string to_string() const override;

private:
    [[noreturn]] static void out_of_range();
    void append_text(std::string& text) const;

    std::vector<value> items;
    // Set while the list's text is being built, to cut cycles short.
    mutable bool writing_text = false;
};

}

#endif
