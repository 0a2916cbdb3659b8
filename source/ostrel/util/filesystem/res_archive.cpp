#include "ostrel/util/filesystem/res_archive.hpp"

#include "ostrel/util/assert.hpp"
#include "ostrel/util/binary_io.hpp"
#include "ostrel/util/log.hpp"

namespace ostrel {
namespace filesystem {

namespace {

const std::uint64_t trailer_size = 8;

}

res_archive::res_archive(std::string const& path)
{
    open(path);
}

res_archive::~res_archive()
{
    close();
}

void res_archive::open(std::string const& path)
{
    close();
    stream.open(path, std::ios::in | std::ios::binary);
    if (!stream.is_open()) {
        log(error_level, "res_archive: Unable to open file '%s'", path);
        return;
    }
    stream.clear();
    stream.seekg(0, std::ios::end);
    std::streamoff end = stream.tellg();
    bool sound = stream && end >= std::streamoff(trailer_size);
    if (sound) {
        file_size = std::uint64_t(end);
        stream.seekg(end - std::streamoff(trailer_size));
        std::int32_t directory_offset = 0;
        load(stream, directory_offset);
        load(stream, base_offset);
        // The directory lies before the trailer, wherever the sum points.
        std::uint32_t directory_position = base_offset + static_cast<std::uint32_t>(directory_offset);
        sound = stream && entries.load(stream, directory_position, file_size - trailer_size);
    }
    if (!sound) {
        log(error_level, "res_archive: Damaged archive file '%s'", path);
        close();
    }
}

void res_archive::close()
{
    if (!stream.is_open())
        return;
    stream.close();
    entries.clear();
    base_offset = 0;
    file_size = 0;
}

void res_archive::read(std::string const& name, std::string& out)
{
    OSTREL_ASSERT(this->is_open());
    entries.read(stream, base_offset, file_size, name, out);
}

bool res_archive::exists(std::string const& name) const
{
    return is_open() && entries.contains(name);
}

std::vector<std::string> res_archive::list_files(std::string const& prefix) const
{
    return entries.list(prefix);
}

}
}
