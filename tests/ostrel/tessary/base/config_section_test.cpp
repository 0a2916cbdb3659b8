#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/base/config_file.hpp"

#include <cstdlib>
#include <sstream>

#include <gtest/gtest.h>

#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/main/max_chapter.hpp"
#include "support/temp_folder.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;

TEST(config_section, print_writes_keys_in_byte_order)
{
    lantrix_test::temp_folder folder;
    config_file file(folder.file("config"));
    auto& section = file.get_section("keyboard");
    section.set("left", "Left");
    section.set("Fire", "x");
    section.set("", "empty key");
    std::ostringstream out;
    section.print(out);
    EXPECT_EQ(out.str(), "=empty key\nFire=x\nleft=Left\n");
}

// The program's configuration is read once per process, so it is seen in a
// child process. The folder is relative to the test's working folder, so
// that the re-executed child finds the same one.
TEST(config_section_death, program_configuration_lives_in_the_user_folder)
{
    const std::string folder = "config_section_user_folder";
    boost::filesystem::remove_all(folder);
    boost::filesystem::create_directories(folder);
    lantrix_test::write_file(folder + "/config", "[general]\nmax_chapter=12\n");

    EXPECT_EXIT(
        {
            set_user_dir(folder);
            const int chapter = get_max_chapter();
            get_config_section("audio").set("music", "off");
            std::exit(chapter);
        },
        testing::ExitedWithCode(8), testing::Eq(""));

    EXPECT_EQ(lantrix_test::read_file(folder + "/config"), "[audio]\nmusic=off\n\n[general]\nmax_chapter=12\n\n");
    boost::filesystem::remove_all(folder);
}

}
