/*
 * Serves files from a folder of the host: each name is first checked to stay inside the folder,
 * then joined to the root and opened with standard streams. A read fills the output 1024 bytes at
 * a time and checks the size limit after every piece. A write truncates the file and logs any
 * failure. A listing splits the prefix into a folder part and a name part, then walks that folder
 * recursively, keeping the real paths of the folders it is inside so that links cannot make it
 * loop.
 */
#include "ostrel/util/filesystem/dir_archive.hpp"

#include <algorithm>
#include <fstream>

#include <boost/filesystem/operations.hpp>

#include "ostrel/util/exception.hpp"
#include "ostrel/util/filesystem/path_conversion.hpp"
#include "ostrel/util/log.hpp"

namespace ostrel {
namespace filesystem {

namespace {

// Whether the name stays below the root: not absolute, no ".." part.
bool stays_inside(std::string const& name)
{
    boost::filesystem::path p = as_path(name);
    // "/x" fails because it has a root directory, and "a/../b" fails on its ".." part even though
    // it would end up inside the root.
    return !p.has_root_directory()
        && std::none_of(p.begin(), p.end(), [](const boost::filesystem::path& part) { return part == ".."; });
}

bool is_folder(std::string const& path)
{
    boost::system::error_code ignored;
    return boost::filesystem::is_directory(as_path(path), ignored);
}

// `ancestors` holds the real paths of the folders being listed, so that a
// link back up to one of them is not followed round for ever.
void list_folder(const boost::filesystem::path& folder, const std::string& relative, const std::string& filter,
                 std::vector<boost::filesystem::path>& ancestors, std::vector<std::string>& names)
{
    for (const boost::filesystem::directory_entry& entry : boost::filesystem::directory_iterator(folder)) {
        const std::string name = path_as_string(entry.path().filename());
        // Only the first level is filtered; the recursive call passes an empty filter. So the
        // prefix "maps/ca" matches the folder "castle" and then lists everything below it.
        if (name.empty() || name[0] == '.' || name.compare(0, filter.size(), filter) != 0)
            continue;
        if (!boost::filesystem::is_directory(entry.status())) {
            names.push_back(relative + name);
            continue;
        }
        boost::filesystem::path real = boost::filesystem::canonical(entry.path());
        if (std::find(ancestors.begin(), ancestors.end(), real) != ancestors.end())
            continue;
        ancestors.push_back(real);
        list_folder(entry.path(), relative + name + "/", "", ancestors, names);
        // Popping after the call keeps only the current chain of folders in the list, so only
        // cycles are cut. A folder reached through two sibling links is still listed under both
        // paths.
        ancestors.pop_back();
    }
}

}

dir_archive::dir_archive(std::string const& root)
    : root(root.empty() ? root : root + "/")
{
}

void dir_archive::read(std::string const& name, std::string& out, std::uint64_t max_size)
{
    std::ifstream in;
    // The is_folder check makes a folder answer file_not_found, rather than being opened and read
    // as a file.
    if (stays_inside(name) && !is_folder(root + name))
        in.open(root + name, std::ios::in | std::ios::binary);
    if (!in.is_open())
        BOOST_THROW_EXCEPTION(file_not_found(name));
    out.clear();
    char piece[1024];
    // The loop appends each piece before testing the stream, so the last short piece at end of
    // file is kept. The size check stops an oversized file at most 1024 bytes past max_size: with
    // max_size 2000, the second piece brings the total to 2048 and throws.
    do {
        in.read(piece, sizeof piece);
        out.append(piece, static_cast<std::size_t>(in.gcount()));
        check_file_size(name, out.size(), max_size);
    } while (in);
}

void dir_archive::write(std::string const& name, std::string const& data)
{
    const std::string path = root + name;
    std::ofstream out;
    if (stays_inside(name))
        out.open(path, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!out.is_open()) {
        log(error_level, "Failed to open file '%s' for writing.", path);
        return;
    }
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    // A full disk shows only here: the file is open but not written.
    if (!out)
        log(error_level, "Failed to write file '%s'.", path);
}

bool dir_archive::exists(std::string const& name) const
{
    return stays_inside(name) && !is_folder(root + name)
        && std::ifstream(root + name, std::ios::in | std::ios::binary).is_open();
}

std::vector<std::string> dir_archive::list_files(std::string const& prefix) const
{
    const std::size_t slash = prefix.rfind('/');
    // The prefix "maps/ca" gives the folder part "maps/" and the name part "ca". A prefix without
    // "/" lists the root, using the whole prefix as the name filter.
    const std::string folder_part = slash == std::string::npos ? "" : prefix.substr(0, slash + 1);
    const std::string name_part = prefix.substr(folder_part.size());
    const std::string folder = root + folder_part;
    const boost::filesystem::path where = as_path(folder.empty() ? "." : folder);
    std::vector<std::string> names;
    if (!stays_inside(folder_part) || !is_folder(path_as_string(where)))
        return names;
    std::vector<boost::filesystem::path> ancestors{boost::filesystem::canonical(where)};
    list_folder(where, folder_part, name_part, ancestors, names);
    std::sort(names.begin(), names.end());
    return names;
}

}
}
