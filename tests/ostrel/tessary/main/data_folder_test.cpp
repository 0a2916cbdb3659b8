#include "ostrel/tessary/main/data_folder.hpp"

#include <gtest/gtest.h>

namespace {

using ostrel::tessary::calculate_path_prefix;

TEST(data_folder, archives_lie_beside_the_program)
{
    const struct {
        const char* argv0;
        const char* prefix;
    } cases[] = {
        {"/opt/lantrix/lantrix_saga", "/opt/lantrix/"},
        {"build/lantrix_saga", "build/"},
        {"./lantrix_saga", "./"},
        {"lantrix_saga", ""},
        {"", ""},
        {"/lantrix_saga", "/"},
        // Inside an application bundle the archives lie in its top folder.
        {"/Applications/Lantrix Saga.app/Contents/MacOS/Lantrix Saga", "/Applications/Lantrix Saga.app/"},
        {"Contents/MacOS/lantrix_saga", ""},
        {"/x/Contents/MacOS/bin/lantrix_saga", "/x/Contents/MacOS/bin/"},
        {"/x/contents/macos/lantrix_saga", "/x/contents/macos/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calculate_path_prefix(c.argv0), c.prefix) << c.argv0;
}

}
