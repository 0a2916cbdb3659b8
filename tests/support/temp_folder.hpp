#ifndef LANTRIX_TESTS_SUPPORT_TEMP_FOLDER_HPP
#define LANTRIX_TESTS_SUPPORT_TEMP_FOLDER_HPP

#include <fstream>
#include <iterator>
#include <string>

#include <boost/filesystem/operations.hpp>

namespace lantrix_test {

// A fresh folder under the system's temporary folder, removed with all it
// holds when the object goes.
class temp_folder {
public:
    temp_folder()
        : folder(boost::filesystem::temp_directory_path()
                 / boost::filesystem::unique_path("lantrix-test-%%%%-%%%%-%%%%"))
    {
        boost::filesystem::create_directories(folder);
    }
    ~temp_folder()
    {
        boost::system::error_code ignored;
        boost::filesystem::remove_all(folder, ignored);
    }
    temp_folder(const temp_folder&) = delete;
    temp_folder& operator=(const temp_folder&) = delete;

    const boost::filesystem::path& path() const { return folder; }
    // The path of a file in the folder.
    std::string file(const std::string& name) const { return (folder / name).string(); }
    // Writes a file in the folder (creating sub-folders) and gives its path.
    std::string write(const std::string& name, const std::string& contents) const;

private:
    boost::filesystem::path folder;
};

inline void write_file(const std::string& path, const std::string& contents)
{
    std::ofstream(path, std::ios::binary) << contents;
}

inline std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string temp_folder::write(const std::string& name, const std::string& contents) const
{
    boost::filesystem::path p = folder / name;
    boost::filesystem::create_directories(p.parent_path());
    write_file(p.string(), contents);
    return p.string();
}

}

#endif
