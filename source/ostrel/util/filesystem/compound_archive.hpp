#ifndef OSTREL_UTIL_FILESYSTEM_COMPOUND_ARCHIVE_HPP
#define OSTREL_UTIL_FILESYSTEM_COMPOUND_ARCHIVE_HPP

#include <boost/shared_ptr.hpp>

#include "ostrel/util/filesystem/archive.hpp"

namespace ostrel {
namespace filesystem {

// Stores joined into one: each name is looked up in the stores in the order
// they were added, and the first that has it answers, so a store added
// earlier overrides the ones added after it.
class compound_archive : public archive {
public:
    using archive::read;
    // A store that has the name but fails to read it (a damaged entry) ends
    // the read with its error: later stores are not asked.
    void read(std::string const& name, std::string& out, std::uint64_t max_size) override;
    bool exists(std::string const& name) const override;
    // The names of all stores, sorted, each once.
    std::vector<std::string> list_files(std::string const& prefix) const override;
    // Goes to the first directory archive added; without one, refused.
    void write(std::string const& name, std::string const& data) override;

    // Adds the res archive file at `path`; false, adding nothing, when it does
    // not open (the archive logs why).
    bool add_res_archive(std::string const& path);
    // Adds the archive in the memory block, which must outlive this archive;
    // false, adding nothing, when it does not open.
    bool add_memory_archive(char const* data, int size);
    // Adds the folder at `path` as a directory archive; the first one added
    // also receives every write.
    void add_dir_archive(std::string const& path);

private:
    std::vector<boost::shared_ptr<archive>> archives;
    boost::shared_ptr<archive> writer;
};

}
}

#endif
