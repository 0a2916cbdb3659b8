#ifndef LANTRIX_TESTS_OSTREL_TESSARY_INTERACTION_TILE_SET_TILE_SET_TEST_SUPPORT_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_INTERACTION_TILE_SET_TILE_SET_TEST_SUPPORT_HPP

// Tile-set files made with the project's writer and added to data_files in
// memory, and the lines that an action logs. An archive added earlier wins
// for a name, so every test uses set names of its own.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/display/engine_test_data.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "tile_set_write/tile_set_writer.hpp"

namespace lantrix_test {

inline std::string tile_set_path(const std::string& name)
{
    return "tilesets/" + name + ".tessary_tileset";
}

// Adds the files of tile sets by name, each as the bytes given.
inline void add_tile_set_files(const std::vector<std::pair<std::string, std::string>>& sets)
{
    std::vector<ostrel::tools::res_file> files;
    for (const auto& [name, bytes] : sets)
        files.push_back({tile_set_path(name), bytes});
    add_data_files(files);
}

inline void add_tile_set(const std::string& name, const ostrel::tools::tile_set_description& set)
{
    add_tile_set_files({{name, ostrel::tools::write_tile_set(set)}});
}

// An image of the set's size in one pixel word.
inline std::vector<unsigned int> plain_image(int w, int h, unsigned int pixel)
{
    return std::vector<unsigned int>(std::size_t(w) * h, pixel);
}

using lantrix_test::logged_lines;

}

#endif
