#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_MINI_MAP_MINI_MAP_FIXTURES_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_MINI_MAP_MINI_MAP_FIXTURES_HPP

#include <string>
#include <vector>

#include "ostrel/tessary/display/engine_test_data.hpp"

namespace lantrix_test {

// A picture of w by h pixels of one colour.
inline std::vector<std::vector<unsigned int>> plain_picture(int w, int h, unsigned int colour)
{
    return std::vector<std::vector<unsigned int>>(h, std::vector<unsigned int>(w, colour));
}

// Adds the mini map's picture and room list to the data files.
inline void add_mini_map(const std::string& name, const std::vector<std::vector<unsigned int>>& picture,
                         const std::string& rooms)
{
    add_data_files({{"minimaps/" + name + ".bmp", bmp_file(picture)}, {"minimaps/" + name + ".txt", rooms}});
}

}

#endif
