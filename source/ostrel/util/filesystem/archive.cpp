/*
 * Gives every archive the same default behaviour: writes are refused with a log line, and
 * whole-file and text reads are built on the one sized read each store supplies. Text reads cap
 * the size at max_text_size before converting with as_utf8.
 */
#include "ostrel/util/filesystem/archive.hpp"

#include "ostrel/util/exception.hpp"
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
    read(name, out, max_text_size);
    try {
        out = as_utf8(out);
    } catch (error& e) {
        // The conversion error does not know which file it came from, so the name is added before
        // it goes on.
        name_file(e, name);
        throw;
    }
}

std::string archive::read_text(std::string const& name)
{
    std::string out;
    read_text(name, out);
    return out;
}

void check_file_size(std::string const& name, std::uint64_t size, std::uint64_t max_size)
{
    if (size > max_size)
        BOOST_THROW_EXCEPTION(data_error() << file_name_info(name) << error_description_info("file too large"));
}

}
}
