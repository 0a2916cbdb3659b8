#ifndef TOOLS_RES_PACK_RES_PACKER_HPP
#define TOOLS_RES_PACK_RES_PACKER_HPP

#include <cstdint>
#include <string>
#include <vector>

namespace ostrel {
namespace filesystem {
class archive;
}
namespace tools {

struct res_file {
    std::string name;
    std::string data;
};

// The bytes of a res archive file holding `files` in their order (a later
// file of the same name overrides an earlier one when read): each file's data
// as one LZMA-Alone stream, then the directory, then the 8-byte trailer. The
// archive is meant to start at byte `base_offset` of the file that holds it,
// after whatever other bytes come first.
std::string pack_res_archive(const std::vector<res_file>& files, std::uint32_t base_offset = 0);

// Every file of a store (a folder through dir_archive, say), sorted by name.
std::vector<res_file> files_of(filesystem::archive& source);

// The same archive as a memory block: absolute positions and a 4-byte trailer.
std::string pack_memory_res_archive(const std::vector<res_file>& files);

}
}

#endif
