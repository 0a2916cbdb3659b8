#ifndef LANTRIX_TESTS_WORLD_WORLD_ARCHIVE_HPP
#define LANTRIX_TESTS_WORLD_WORLD_ARCHIVE_HPP

#include <gtest/gtest.h>

#include "ostrel/tessary/base/data_files.hpp"

namespace lantrix_test {

// Adds the world that the build packs to the program's data files, once
// per test program.
inline void open_world_archive()
{
    static const bool opened = ostrel::tessary::data_files.add_res_archive(WORLD_ARCHIVE);
    ASSERT_TRUE(opened) << WORLD_ARCHIVE;
}

}

#endif
