#ifndef OSTREL_UTIL_FILESYSTEM_DIR_ARCHIVE_HPP
#define OSTREL_UTIL_FILESYSTEM_DIR_ARCHIVE_HPP

#include "ostrel/util/filesystem/archive.hpp"

namespace ostrel {
namespace filesystem {

// The files below a folder of the host's file system, named by their paths
// relative to it with "/" between folder levels, as in the packed archives.
// Names are joined to the root as they are; a name that is absolute or has a
// ".." part would leave the folder and is treated as absent. Nothing is kept
// open between calls.
class dir_archive : public archive {
public:
    // An empty root leaves names relative to the working folder; any other
    // gets a "/" appended.
    explicit dir_archive(std::string const& root);

    using archive::read;
    void read(std::string const& name, std::string& out, std::uint64_t max_size) override;
    // Replaces the file; a failure is logged, never thrown.
    void write(std::string const& name, std::string const& data) override;
    bool exists(std::string const& name) const override;
    // Every file whose path relative to the root begins with the prefix, at
    // any depth, sorted; paths through names beginning with "." are left
    // out, and a folder reached again through a link is not entered twice.
    std::vector<std::string> list_files(std::string const& prefix) const override;

private:
    std::string root;
};

}
}

#endif
