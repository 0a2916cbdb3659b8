// res_pack: writes a packed resource archive.
//
//   res_pack ARCHIVE NAME=FILE...
//
// Each NAME=FILE stores the bytes of FILE under NAME ("maps/intro.tessary_map"),
// in the order given.

#include <fstream>
#include <iostream>
#include <sstream>

#include "res_pack/res_packer.hpp"

namespace {

bool read_file(const std::string& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    out = bytes.str();
    return in.good() || in.eof();
}

}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: res_pack ARCHIVE NAME=FILE...\n";
        return 2;
    }
    std::vector<ostrel::tools::res_file> files;
    for (int i = 2; i < argc; ++i) {
        std::string argument = argv[i];
        std::size_t equals = argument.find('=');
        if (equals == std::string::npos || equals == 0) {
            std::cerr << "res_pack: expected NAME=FILE, got '" << argument << "'\n";
            return 2;
        }
        ostrel::tools::res_file file{argument.substr(0, equals), std::string()};
        if (!read_file(argument.substr(equals + 1), file.data)) {
            std::cerr << "res_pack: cannot read '" << argument.substr(equals + 1) << "'\n";
            return 1;
        }
        files.push_back(std::move(file));
    }
    std::string archive;
    try {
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
