#include "ostrel/tessary/scripting/identifier.hpp"

#include <map>
#include <utility>
#include <vector>

#include "ostrel/tessary/scripting/common_identifiers.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

typedef std::pair<std::map<std::string, int>, std::vector<std::string>> name_table;

int intern(name_table& table, const std::string& name)
{
    auto found = table.first.find(name);
    if (found != table.first.end())
        return found->second;
    table.second.push_back(name);
    int index = static_cast<int>(table.second.size()) - 1;
    table.first.emplace(name, index);
    return index;
}

// Built at its first use, whichever static initialiser comes first. The
// common names follow the empty name at once, so their indices never depend
// on the order in which the program's units are initialised.
name_table& get_data()
{
    static name_table table = [] {
        name_table built;
        intern(built, "");
        for (const char* name : common_identifier_names)
            intern(built, name);
        return built;
    }();
    return table;
}

}

identifier::identifier(const char* name) : index_(str_to_int(name))
{
}

int identifier::str_to_int(const std::string& name)
{
    return intern(get_data(), name);
}

const std::string& identifier::int_to_str(int i)
{
    OSTREL_ASSERT(i >= 0 && unsigned(i) < get_data().second.size());
    return get_data().second[i];
}

int identifier::table_size()
{
    return static_cast<int>(get_data().second.size());
}

std::ostream& operator<<(std::ostream& out, identifier id)
{
    return out << id.name();
}

}
