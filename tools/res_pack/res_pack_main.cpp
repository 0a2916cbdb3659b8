// res_pack: writes a packed resource archive.
//
//   res_pack ARCHIVE INPUT...
//
// An INPUT of the form NAME=FILE stores the bytes of FILE under NAME
// ("maps/intro.tessary_map"); any other INPUT is a folder whose files are
// stored under their paths relative to it, sorted (names beginning with "."
// are left out). Inputs are stored in the order given; when a name comes
// twice, the later file is the one read back.

#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include <boost/filesystem/operations.hpp>

#include "ostrel/util/filesystem/dir_archive.hpp"
#include "res_pack/res_packer.hpp"

namespace {

std::vector<ostrel::tools::res_file> files_of_input(const std::string& input)
{
    std::size_t equals = input.find('=');
    if (equals == std::string::npos) {
        if (!boost::filesystem::is_directory(input))
            throw std::runtime_error("cannot read folder '" + input + "'");
        ostrel::filesystem::dir_archive folder(input);
        return ostrel::tools::files_of(folder);
    }
    const std::string path = input.substr(equals + 1);
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad())
        throw std::runtime_error("cannot read file '" + path + "'");
    return {{input.substr(0, equals), bytes}};
}

}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: res_pack ARCHIVE INPUT...  (INPUT: NAME=FILE or FOLDER)\n";
        return 2;
    }
    std::string archive;
    try {
        std::vector<ostrel::tools::res_file> files;
        for (int i = 2; i < argc; ++i) {
            std::vector<ostrel::tools::res_file> more = files_of_input(argv[i]);
            files.insert(files.end(), more.begin(), more.end());
        }
        archive = ostrel::tools::pack_res_archive(files);
    } catch (const std::exception& e) {
        std::cerr << "res_pack: " << e.what() << "\n";
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << archive;
    out.close();
    if (!out) {
        std::cerr << "res_pack: cannot write '" << argv[1] << "'\n";
        return 1;
    }
    return 0;
}
