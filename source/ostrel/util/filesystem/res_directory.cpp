/*
 * Reads the directory of a packed resource archive and answers lookups, prefix listings and entry
 * locations from it. load calls read_trailer to find where the directory starts, then load_entries
 * to parse the bytes between there and the trailer; a caller without the archive in memory calls
 * the two itself, in that order. read_trailer resets base_offset, which load_entries keeps, so it
 * must run first. Entries live in a power-of-two, open-addressed slot table, and each slot points
 * by offset and length into one shared string of names.
 */
#include "ostrel/util/filesystem/res_directory.hpp"

#include <algorithm>

#include <boost/iostreams/device/array.hpp>
#include <boost/iostreams/stream.hpp>

#include "ostrel/util/binary_io.hpp"
#include "ostrel/util/exception.hpp"
#include "ostrel/util/filesystem/archive.hpp"
#include "ostrel/util/lzma.hpp"

namespace ostrel {
namespace filesystem {

namespace {

// The smallest directory entry: an empty name and three sizes.
const std::uint64_t min_entry_size = 16;

}

bool res_directory::load(char const* block, std::uint64_t size, trailer_form form)
{
    const std::uint64_t trailer = trailer_size(form);
    std::optional<std::uint64_t> position;
    if (size >= trailer)
        position = read_trailer(block + size - trailer, size, form);
    if (position) {
        // read_trailer keeps position <= size - trailer, so this cannot underflow; for example,
        // size 100 with a memory trailer (4 bytes) and position 60 gives a 36-byte directory.
        const std::uint64_t length = size - trailer - *position;
        boost::iostreams::stream<boost::iostreams::array_source> in(block + *position, length);
        if (load_entries(in, length))
            return true;
    }
    // Any failure ends here, so a failed load leaves no entries from a partial parse.
    clear();
    return false;
}

std::optional<std::uint64_t> res_directory::read_trailer(char const* trailer, std::uint64_t size, trailer_form form)
{
    clear();
    const std::uint64_t length = trailer_size(form);
    if (size < length)
        return std::nullopt;
    boost::iostreams::stream<boost::iostreams::array_source> in(trailer, length);
    std::int32_t directory_offset = 0;
    ostrel::load(in, directory_offset);
    std::uint64_t position;
    if (form == file_trailer) {
        ostrel::load(in, base_offset);
        // The sum wraps in 32 bits: base_offset 1000 and directory_offset -200 give 1000 +
        // 4294967096, which wraps to 800.
        position = std::uint32_t(base_offset + std::uint32_t(directory_offset));
    } else {
        // A memory trailer has no base to add, so a negative offset cannot name a byte of the
        // block.
        if (directory_offset < 0)
            return std::nullopt;
        position = std::uint64_t(directory_offset);
    }
    // The directory lies before the trailer, wherever the trailer points.
    if (position > size - length)
        return std::nullopt;
    return position;
}

void res_directory::clear()
{
    forget_entries();
    base_offset = 0;
}

void res_directory::forget_entries()
{
    slots.clear();
    names.clear();
}

bool res_directory::load_entries(std::istream& in, std::uint64_t length)
{
    forget_entries();
    // Fewer than 4 bytes cannot hold the count.
    if (length < 4)
        return false;
    std::int32_t count = 0;
    ostrel::load(in, count);
    std::uint64_t remaining = length - 4;
    // The count alone cannot make us loop: the bytes must be there.
    if (count > 0 && std::uint64_t(count) * min_entry_size > remaining)
        return false;
    // A count of 0 or less still gets the 8-slot minimum; the loop then does nothing, and only a
    // directory with no further bytes passes the check after the loop.
    reserve(std::size_t(std::max(count, 0)));
    std::string name;
    for (std::int32_t i = 0; i < count; ++i) {
        std::uint32_t name_length = 0;
        if (remaining >= min_entry_size)
            ostrel::load(in, name_length);
        // The name length is checked against the bytes still unread before name.resize, so no name
        // can be larger than the directory.
        if (remaining < min_entry_size || name_length > remaining - min_entry_size) {
            forget_entries();
            return false;
        }
        remaining -= min_entry_size + name_length;
        name.resize(name_length);
        in.read(&name[0], name_length);
        index_entry entry;
        ostrel::load(in, entry.offset);
        ostrel::load(in, entry.stored_size);
        ostrel::load(in, entry.size);
        // A repeated name overwrites the earlier entry, which leaves the first one's name bytes
        // unused in names.
        insert(name, entry);
    }
    // A stream that ended early (a file that shrank meanwhile) gave zeros.
    if (remaining != 0 || !in) {
        forget_entries();
        return false;
    }
    return true;
}

void res_directory::reserve(std::size_t count)
{
    // The size is a power of two of at least 2 * count, which slot_of's mask needs; for example,
    // count 5 gives 8, then 16, because 8 < 10.
    std::size_t size = 8;
    while (size < 2 * count)
        size *= 2;
    slots.assign(size, slot());
}

std::size_t res_directory::slot_of(std::string_view name, std::size_t hash) const
{
    const std::size_t mask = slots.size() - 1;
    std::size_t at = hash & mask;
    // Hashes are compared first, so a name's bytes are compared only when the hashes match; at
    // least half the slots stay free, so the probe reaches a free slot and stops.
    while (slots[at].used && (slots[at].hash != hash || name_of(slots[at]) != name))
        at = (at + 1) & mask;
    return at;
}

void res_directory::insert(std::string_view name, index_entry entry)
{
    const std::size_t hash = std::hash<std::string_view>()(name);
    slot& s = slots[slot_of(name, hash)];
    if (!s.used) {
        // name_at is taken before the append, so it is where this name's bytes will begin.
        s = slot{hash, names.size(), name.size(), entry, true};
        names.append(name);
    }
    s.entry = entry;
}

const res_directory::index_entry* res_directory::find(std::string_view name) const
{
    // Before any load, and after clear, the table is empty and slots.size() - 1 would wrap around.
    if (slots.empty())
        return nullptr;
    const slot& s = slots[slot_of(name, std::hash<std::string_view>()(name))];
    return s.used ? &s.entry : nullptr;
}

std::vector<std::string> res_directory::list(std::string const& prefix) const
{
    std::vector<std::string> listed;
    for (const slot& s : slots)
        if (s.used && name_of(s).substr(0, prefix.size()) == prefix)
            listed.emplace_back(name_of(s));
    // Slot order follows the hashes, so sorting gives the ascending order.
    std::sort(listed.begin(), listed.end());
    return listed;
}

res_directory::located_entry res_directory::locate(std::string const& name, std::uint64_t size) const
{
    const index_entry* found = find(name);
    if (!found)
        BOOST_THROW_EXCEPTION(file_not_found(name));
    // Both terms fit in 32 bits, so the 64-bit sum on the next line cannot overflow.
    const located_entry located{std::uint32_t(base_offset + found->offset), *found};
    if (located.position + located.entry.stored_size > size)
        throw_entry_beyond_end();
    return located;
}

void throw_entry_beyond_end()
{
    BOOST_THROW_EXCEPTION(data_error()
        << error_description_info("res_archive: entry data beyond the end of the archive."));
}

void decode_entry(lzma_decoder& decoder, std::string const& name, res_directory::index_entry const& entry,
                  char const* stored, std::string& out, std::uint64_t max_size)
{
    // A directory size of 0 takes the stream's own.
    check_file_size(name, entry.size, max_size);
    // The size the stream itself claims is checked as well, so neither size can make the decoder
    // allocate more than max_size.
    check_file_size(name, lzma_claimed_size(stored, entry.stored_size), max_size);
    decoder.decompress(stored, entry.stored_size, out, entry.size);
}

}
}
