#include "ostrel/tessary/scripting/list_object.hpp"

#include "ostrel/tessary/scripting/common_identifiers.hpp"
#include "ostrel/tessary/scripting/container_serialization.hpp"

namespace ostrel::tessary {

namespace {

// Bounds on the text of nested lists, which may share elements and form
// cycles: a list met again inside its own text, or nested deeper than
// max_text_depth, is written "[...]", and once the text passes
// max_text_length the remaining elements are cut to "...".
constexpr int max_text_depth = 100;
constexpr std::size_t max_text_length = 64 * 1024;

int text_depth = 0;

class text_guard {
public:
    explicit text_guard(bool& writing) : writing(writing)
    {
        writing = true;
        ++text_depth;
    }
    ~text_guard()
    {
        writing = false;
        --text_depth;
    }
    text_guard(const text_guard&) = delete;
    text_guard& operator=(const text_guard&) = delete;

private:
    bool& writing;
};

}

list_object::list_object(deserializer& d) : object(d)
{
    deserializer_detail::read_container(d, items);
}

void list_object::save(serializer& s) const
{
    object::save(s);
    serializer_detail::write_container(s, items);
}

value list_object::call_method(identifier id, const std::vector<value>& args)
{
    switch (id.index()) {
    case id_length:
        return static_cast<int>(items.size());
    case id_append:
        // One by one: cheaper than a range insert for the usual single
        // item. By index, so that even args being the items themselves
        // stays valid across a reallocation.
        for (std::size_t i = 0, n = args.size(); i < n; ++i)
            items.push_back(args[i]);
        return 0;
    default:
        return object::call_method(id, args);
    }
}

value list_object::get_item(value index) const
{
    return item(index.to_int());
}

void list_object::out_of_range()
{
    throw std::out_of_range("vector::_M_range_check");
}

std::string list_object::to_string() const
{
    std::string text;
    append_text(text);
    return text;
}

void list_object::append_text(std::string& text) const
{
    if (writing_text || text_depth >= max_text_depth) {
        text += "[...]";
        return;
    }
    text_guard guard(writing_text);
    text += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += ", ";
        if (text.size() > max_text_length) {
            text += "...";
            break;
        }
        if (const auto* list = dynamic_cast<const list_object*>(items[i].to_object_ptr().get()))
            list->append_text(text);
        else
            text += items[i].to_string();
    }
    text += ']';
}

}
