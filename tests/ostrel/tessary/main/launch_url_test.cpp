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

TEST(launch_url, only_web_addresses_count_as_web_addresses)
{
    const struct {
        const char* url;
        bool web;
    } cases[] = {
        {"https://lantrix-saga.example.org/", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"file:///etc/passwd", false},
        {"ftp://example.org/", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"/usr/bin/xterm", false},
        {"", false},
        {" https://example.org", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ostrel::tessary::is_web_address(c.url), c.web) << c.url;
}

TEST(launch_url, other_addresses_never_reach_the_opener)
{
    lantrix_test::temp_folder folder;
    const std::string record = folder.file("record");
    lantrix_test::write_file(folder.file("xdg-open"), "#!/bin/sh\ntouch '" + record + "'\n");
    fs::permissions(folder.file("xdg-open"), fs::owner_all);
    {
        lantrix_test::scoped_environment_variable path("PATH", folder.path().string() + ":" + std::getenv("PATH"));
        for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)"})
            ostrel::tessary::launch_url(url);
    }
    // The launcher waits for its helper, which has started any opener by
    // then; give an opener started all the same the time to leave its mark.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(record));
}

}
