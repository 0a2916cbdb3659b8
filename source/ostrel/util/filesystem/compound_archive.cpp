/*
 * Joins several archives behind one archive, held in the order they were added. Reads and
 * existence checks try each store in turn and stop at the first one that has the name. Listings
 * merge the sorted name lists of all the stores. Writes go to the writer, which is the first
 * directory store added. Stores come in only through the three add functions, and a res or memory
 * store that fails to open is dropped.
 */
#include "ostrel/util/filesystem/compound_archive.hpp"

#include <algorithm>
#include <iterator>

#include "ostrel/util/exception.hpp"
#include "ostrel/util/filesystem/dir_archive.hpp"
#include "ostrel/util/filesystem/memory_res_archive.hpp"
#include "ostrel/util/filesystem/res_archive.hpp"

namespace ostrel {
namespace filesystem {

void compound_archive::read(std::string const& name, std::string& out, std::uint64_t max_size)
{
    for (const auto& store : archives) {
        try {
            store->read(name, out, max_size);
            return;
        } catch (const file_not_found&) {
        }
    }
    BOOST_THROW_EXCEPTION(file_not_found(name));
}

bool compound_archive::exists(std::string const& name) const
{
    return std::any_of(archives.begin(), archives.end(),
                       [&](const auto& store) { return store->exists(name); });
}

std::vector<std::string> compound_archive::list_files(std::string const& prefix) const
{
    std::vector<std::string> result;
    for (const auto& store : archives) {
        std::vector<std::string> names = store->list_files(prefix);
        std::vector<std::string> merged;
        merged.reserve(names.size() + result.size());
        // std::merge needs both inputs sorted, which each store's list_files gives. The same name
        // from two stores therefore ends up side by side, and the unique after the loop removes
        // the copy: {a,b} and {b,c} merge to {a,b,b,c} and then become {a,b,c}.
        std::merge(names.begin(), names.end(), result.begin(), result.end(), std::back_inserter(merged));
        result.swap(merged);
    }
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

void compound_archive::write(std::string const& name, std::string const& data)
{
    if (writer)
        writer->write(name, data);
    else
        archive::write(name, data);
}

bool compound_archive::add_res_archive(std::string const& path)
{
    boost::shared_ptr<res_archive> store(new res_archive(path));
    if (!store->is_open())
        return false;
    archives.push_back(store);
    return true;
}

bool compound_archive::add_memory_archive(char const* data, int size)
{
    // A block that did not open would stop the program at its first read.
    boost::shared_ptr<memory_res_archive> store(new memory_res_archive(data, size));
    if (!store->is_open())
        return false;
    archives.push_back(store);
    return true;
}

void compound_archive::add_dir_archive(std::string const& path)
{
    boost::shared_ptr<dir_archive> store(new dir_archive(path));
    archives.push_back(store);
    if (!writer)
        writer = store;
}

}
}
