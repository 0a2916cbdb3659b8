#include "ostrel/util/filesystem/res_directory.hpp"

#include "ostrel/util/binary_io.hpp"
#include "ostrel/util/exception.hpp"
#include "ostrel/util/lzma.hpp"

namespace ostrel {
namespace filesystem {

namespace {

// The smallest directory entry: an empty name and three sizes.
const std::uint64_t min_entry_size = 16;

[[noreturn]] void fail_beyond_end()
{
    BOOST_THROW_EXCEPTION(data_error()
        << error_description_info("res_archive: entry data beyond the end of the archive."));
}

}

bool res_directory::load(std::istream& in, std::uint64_t position, std::uint64_t end)
{
    entries.clear();
    if (position > end || end - position < 4)
        return false;
    in.clear();
    in.seekg(static_cast<std::streamoff>(position));
    std::int32_t count = 0;
    ostrel::load(in, count);
    std::uint64_t remaining = end - position - 4;
    // The count alone cannot make us loop: the bytes must be there.
    if (!in || (count > 0 && std::uint64_t(count) * min_entry_size > remaining))
        return false;
    for (std::int32_t i = 0; i < count; ++i) {
        std::uint32_t name_length = 0;
        if (remaining >= min_entry_size)
            ostrel::load(in, name_length);
        if (remaining < min_entry_size || name_length > remaining - min_entry_size) {
            entries.clear();
            return false;
        }
        remaining -= min_entry_size + name_length;
        std::string name(name_length, '\0');
        in.read(&name[0], name_length);
        index_entry entry;
        ostrel::load(in, entry.offset);
        ostrel::load(in, entry.stored_size);
        ostrel::load(in, entry.size);
        if (!in) {
            entries.clear();
            return false;
        }
        entries[name] = entry;
    }
    return true;
}

std::vector<std::string> res_directory::list(std::string const& prefix) const
{
    std::vector<std::string> names;
    for (auto it = entries.lower_bound(prefix);
         it != entries.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
        names.push_back(it->first);
    return names;
}

void res_directory::read(std::istream& in, std::uint32_t base, std::uint64_t length,
                         std::string const& name, std::string& out) const
{
    auto found = entries.find(name);
    if (found == entries.end())
        BOOST_THROW_EXCEPTION(file_not_found(name));
    const index_entry& entry = found->second;

    std::uint32_t position = base + entry.offset;
    if (std::uint64_t(position) + entry.stored_size > length)
        fail_beyond_end();
    if (entry.size != 0)
        lzma_check_decoded_size(entry.stored_size, entry.size);

    std::string stored(entry.stored_size, '\0');
    // A failed read before must not fail this one.
    in.clear();
    in.seekg(static_cast<std::streamoff>(position));
    in.read(&stored[0], entry.stored_size);
    if (in.gcount() != std::streamsize(entry.stored_size))
        fail_beyond_end();

    out.assign(entry.size, '\0');
    lzma_decompress(stored, out);
}

}
}
