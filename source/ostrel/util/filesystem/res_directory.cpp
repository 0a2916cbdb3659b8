#include "ostrel/util/filesystem/res_directory.hpp"

#include <boost/iostreams/device/array.hpp>
#include <boost/iostreams/stream.hpp>

#include "ostrel/util/binary_io.hpp"
#include "ostrel/util/exception.hpp"
#include "ostrel/util/lzma.hpp"

namespace ostrel {
namespace filesystem {

namespace {

// The smallest directory entry: an empty name and three sizes.
const std::uint64_t min_entry_size = 16;

}

bool res_directory::load(char const* block, std::uint64_t size, trailer_form form)
{
    clear();
    const std::uint64_t trailer_size = form == file_trailer ? 8 : 4;
    if (size < trailer_size)
        return false;
    boost::iostreams::stream<boost::iostreams::array_source> trailer(block + size - trailer_size, trailer_size);
    std::int32_t directory_offset = 0;
    ostrel::load(trailer, directory_offset);
    std::uint64_t position;
    if (form == file_trailer) {
        ostrel::load(trailer, base_offset);
        position = std::uint32_t(base_offset + std::uint32_t(directory_offset));
    } else {
        if (directory_offset < 0)
            return false;
        position = std::uint64_t(directory_offset);
    }
    // The directory lies before the trailer, wherever the trailer points.
    if (!load_entries(block, position, size - trailer_size)) {
        clear();
        return false;
    }
    return true;
}

void res_directory::clear()
{
    entries.clear();
    base_offset = 0;
}

bool res_directory::load_entries(char const* block, std::uint64_t position, std::uint64_t end)
{
    if (position > end || end - position < 4)
        return false;
    boost::iostreams::stream<boost::iostreams::array_source> in(block + position, end - position);
    std::int32_t count = 0;
    ostrel::load(in, count);
    std::uint64_t remaining = end - position - 4;
    // The count alone cannot make us loop: the bytes must be there.
    if (count > 0 && std::uint64_t(count) * min_entry_size > remaining)
        return false;
    for (std::int32_t i = 0; i < count; ++i) {
        std::uint32_t name_length = 0;
        if (remaining >= min_entry_size)
            ostrel::load(in, name_length);
        if (remaining < min_entry_size || name_length > remaining - min_entry_size)
            return false;
        remaining -= min_entry_size + name_length;
        std::string name(name_length, '\0');
        in.read(&name[0], name_length);
        index_entry entry;
        ostrel::load(in, entry.offset);
        ostrel::load(in, entry.stored_size);
        ostrel::load(in, entry.size);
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

void res_directory::read(char const* block, std::uint64_t size, std::string const& name, std::string& out) const
{
    auto found = entries.find(name);
    if (found == entries.end())
        BOOST_THROW_EXCEPTION(file_not_found(name));
    const index_entry& entry = found->second;

    std::uint32_t position = base_offset + entry.offset;
    if (std::uint64_t(position) + entry.stored_size > size)
        BOOST_THROW_EXCEPTION(data_error()
            << error_description_info("res_archive: entry data beyond the end of the archive."));
    if (entry.size != 0)
        lzma_check_decoded_size(entry.stored_size, entry.size);
    out.assign(entry.size, '\0');
    lzma_decompress(block + position, entry.stored_size, out);
}

}
}
