#include <string>

#include <gtest/gtest.h>

#include "support/temp_folder.hpp"

namespace {

// The run-time type names of the classes that only saved games create, as
// their registrations name them: the program holds each name only when the
// file that registers the class was linked in.
TEST(lantrix_saga_program, holds_the_registrations_of_the_classes_only_saved_games_create)
{
    const std::string program = lantrix_test::read_file(LANTRIX_SAGA_PROGRAM);
    ASSERT_FALSE(program.empty());
    for (const char* type_name :
         {"N6ostrel7tessary12_GLOBAL__N_15cloudE", "N6ostrel7tessary12_GLOBAL__N_14doorE",
          "N6ostrel7tessary12_GLOBAL__N_19lightningE", "N6ostrel7tessary14frost_particleE",
          "N6ostrel7tessary6BubbleE", "N6ostrel7tessary8particleE", "N6ostrel7tessary7MonsterE",
          "N6ostrel7tessary6CorpseE", "N6ostrel7tessary7MissileE", "N6ostrel7tessary15overland_playerE",
          "N6ostrel7tessary4boatE", "N6ostrel7tessary6dragonE", "N6ostrel7tessary14transfer_pointE"})
        EXPECT_NE(program.find(std::string(type_name) + '\0'), std::string::npos) << type_name;
}

}
