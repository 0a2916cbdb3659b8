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

// The two directions of the registry; the first class registered for an id
// or a type keeps it.
struct class_registry {
    // Looked up by the type name as it is, without building a string per
    // object.
    std::map<std::string, std::string, std::less<>> public_names;
    std::map<std::string, serializable_type::load_function> loaders;

    void add(const char* public_name, const serializable_type& type)
    {
        public_names.emplace(type.type_name, public_name);
        loaders.emplace(public_name, type.load);
    }
};

class_registry& registry()
{
    // The script's own classes come with the registry, so that no program can
    // lose them by never registering them.
    static class_registry classes = [] {
        class_registry built;
        built.add("list_object", serializable_type::of<list_object>());
        built.add("string_object", serializable_type::of<string_object>());
        return built;
    }();
    return classes;
}

}

void register_serializable_class(const char* public_name, const serializable_type& type)
{
    registry().add(public_name, type);
}

void write_class_id(serializer& s, const object* o)
{
    OSTREL_ASSERT(o);
    const char* type_name = typeid(*o).name();
    const auto& names = registry().public_names;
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
    const auto& loaders = registry().loaders;
    auto found = loaders.find(id);
    if (found == loaders.end()) {
        log_script_error<std::string>("Invalid class id: '%s'", id);
        throw deserializer::error("invalid class id");
    }
    return found->second(d);
}

}
