/*
 * Checks damage_name_to_num: each of the nine damage names maps to its place in the list below,
 * and any other name gives -1 and logs one line quoting that name.
 */
#include "ostrel/tessary/game/entity/damage_type.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::logged_lines;

TEST(damage_name_to_num, numbers_the_nine_damage_types_and_logs_any_other_name)
{
    const char* const names[] = {"cold", "electrical", "light", "physical", "drowning",
                                 "acid", "fire", "dark", "gas"};
    for (int n = 0; n < 9; ++n)
        EXPECT_EQ(damage_name_to_num(names[n]), n) << names[n];
    int number = 0;
    // Names match case-sensitively, so "Fire" is refused although "fire" is number 6.
    const auto log = logged_lines([&] { number = damage_name_to_num("Fire"); });
    EXPECT_EQ(number, -1);
    EXPECT_EQ(log, std::vector<std::string>{"Illegal damage type: 'Fire'"});
}

}
