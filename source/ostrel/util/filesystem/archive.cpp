#include "ostrel/util/filesystem/archive.hpp"

#include "ostrel/util/log.hpp"
#include "ostrel/util/utf8.hpp"

namespace ostrel {
namespace filesystem {

archive::~archive() = default;

void archive::write(std::string const& name, std::string const&)
{
    log(error_level, "Cannot write file '%s': filesystem not configured for writing.", name);
}

std::string archive::read(std::string const& name)
{
    std::string out;
    read(name, out);
    return out;
}

void archive::read_text(std::string const& name, std::string& out)
{
    read(name, out);
    out = as_utf8(out);
}

std::string archive::read_text(std::string const& name)
{
    std::string out;
    read_text(name, out);
    return out;
}

}
}
