#ifndef LANTRIX_TESTS_OSTREL_TESSARY_INTERACTION_TILE_SET_TILE_MAP_TEST_SUPPORT_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_INTERACTION_TILE_SET_TILE_MAP_TEST_SUPPORT_HPP

// Map files made from text descriptions with the project's writer and added
// to data_files in memory. An archive added earlier wins for a name, so every
// test uses map names of its own.

#include <string>
#include <vector>

#include "ostrel/tessary/display/engine_test_data.hpp"
#include "tile_map_write/tile_map_writer.hpp"

namespace lantrix_test {

inline std::string tile_map_path(const std::string& name)
{
    return "maps/" + name + ".tessary_map";
}

// Adds the files of maps by name, each from its text description.
inline void add_tile_maps(const std::vector<std::pair<std::string, std::string>>& maps)
{
    std::vector<ostrel::tools::res_file> files;
    for (const auto& [name, text] : maps)
        files.push_back({tile_map_path(name),
                         ostrel::tools::write_tile_map(ostrel::tools::parse_tile_map_text(text))});
    add_data_files(files);
}

}

#endif
