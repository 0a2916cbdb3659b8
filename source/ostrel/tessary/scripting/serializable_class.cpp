#include "ostrel/tessary/scripting/serializable_class.hpp"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/list_object.hpp"
#include "ostrel/tessary/scripting/script_log.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "ostrel/tessary/scripting/string_object.hpp"

namespace ostrel::tessary {

namespace {

base_serializable_class*& first()
{
    static base_serializable_class* head = nullptr;
    return head;
}

// Built from the whole list at first use; walking from the newest record to
// the oldest and overwriting, the class registered first wins a repeated key.
template <class Table, class Entry>
Table build_table(Entry entry)
{
    Table table;
    for (const base_serializable_class* c = first(); c; c = c->next)
        entry(table, *c);
    return table;
}

// Looked up by the type name as it is, without building a string per object.
const std::map<std::string, std::string, std::less<>>& get_public_names()
{
    static const auto table = build_table<std::map<std::string, std::string, std::less<>>>(
        [](auto& t, const base_serializable_class& c) { t[c.type_name] = c.public_name; });
    return table;
}

const std::map<std::string, base_serializable_class::load_function>& get_load_fns()
{
    static const auto table = build_table<std::map<std::string, base_serializable_class::load_function>>(
        [](auto& t, const base_serializable_class& c) { t[c.public_name] = c.load; });
    return table;
}

// The script's own classes, registered here, in the unit that every stream
// reaches, so that no program can lose them by never naming them.
serializable_class<list_object> list_object_class("list_object");
serializable_class<string_object> string_object_class("string_object");

}

base_serializable_class::base_serializable_class(char const* public_name, char const* type_name,
                                                 load_function load)
    : public_name(public_name), type_name(type_name), load(load), next(first())
{
    first() = this;
}

void write_class_id(serializer& s, const object* o)
{
    OSTREL_ASSERT(o);
    const char* type_name = typeid(*o).name();
    const auto& names = get_public_names();
    auto found = names.find(std::string_view(type_name));
    if (found == names.end())
        throw std::runtime_error(std::string("Attempt to serialize non-serializable object, class '")
                                 + type_name + "'");
    s << found->second;
}

ptr<object> load_object(deserializer& d)
{
    std::string id;
    d >> id;
    const auto& loaders = get_load_fns();
    auto found = loaders.find(id);
    if (found == loaders.end()) {
        log_script_error<std::string>("Invalid class id: '%s'", id);
        throw deserializer::error("invalid class id");
    }
    return found->second(d);
}

}
