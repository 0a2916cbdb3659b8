#include "ostrel/util/filesystem/memory_res_archive.hpp"

#include "ostrel/util/assert.hpp"
#include "ostrel/util/binary_io.hpp"
#include "ostrel/util/log.hpp"

namespace ostrel {
namespace filesystem {

namespace {

const int trailer_size = 4;

}

memory_res_archive::memory_res_archive(char const* data, int size)
{
    open(data, size);
}

memory_res_archive::~memory_res_archive()
{
    close();
}

void memory_res_archive::open(char const* data, int size)
{
    close();
    bool sound = data != nullptr && size >= trailer_size;
    if (sound) {
        stream.open(boost::iostreams::array_source(data, static_cast<std::size_t>(size)));
        block_size = std::uint64_t(size);
        stream.seekg(size - trailer_size);
        std::int32_t directory_position = 0;
        load(stream, directory_position);
        sound = stream && directory_position >= 0
             && entries.load(stream, std::uint64_t(directory_position), block_size - trailer_size);
    }
    if (!sound) {
        log(error_level, "memory_res_archive: Damaged archive");
        close();
    }
}

void memory_res_archive::close()
{
    if (!stream.is_open())
        return;
    stream.close();
    stream.clear();
    entries.clear();
    block_size = 0;
}

void memory_res_archive::read(std::string const& name, std::string& out)
{
    OSTREL_ASSERT(this->is_open());
    entries.read(stream, 0, block_size, name, out);
}

bool memory_res_archive::exists(std::string const& name) const
{
    OSTREL_ASSERT(this->is_open());
    return entries.contains(name);
}

std::vector<std::string> memory_res_archive::list_files(std::string const& prefix) const
{
    return entries.list(prefix);
}

}
}
