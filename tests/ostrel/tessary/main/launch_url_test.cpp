#include "ostrel/tessary/main/launch_url.hpp"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "support/scoped_environment_variable.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = boost::filesystem;

TEST(launch_url, url_reaches_the_opener_as_one_argument_untouched_by_a_shell)
{
    lantrix_test::temp_folder folder;
    // A stand-in opener that records its arguments; the record appears whole
    // by a rename.
    const std::string record = folder.file("record");
    lantrix_test::write_file(folder.file("xdg-open"),
                             "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + record + ".part'\nmv '" + record
                                 + ".part' '" + record + "'\n");
    fs::permissions(folder.file("xdg-open"), fs::owner_all);
    const std::string url = "https://example.org/a b?x=1&y='2';touch " + folder.file("injected") + " $(id)";
    {
        lantrix_test::scoped_environment_variable path("PATH", folder.path().string() + ":" + std::getenv("PATH"));
        ostrel::tessary::launch_url(url);
    }

    // The game does not wait for the opener; the test does, generously.
    for (int i = 0; i < 1000 && !fs::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(lantrix_test::read_file(record), "1|" + url + "|");
    EXPECT_FALSE(fs::exists(folder.file("injected")));
}

}
