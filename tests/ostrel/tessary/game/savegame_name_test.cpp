/*
 * Tests the rules for the names of saved games and how those names map to file names. The tests
 * check which names are legal and which single characters a name may hold, and they check escaping
 * both ways. A space becomes "_", an apostrophe becomes "-0" and a hyphen becomes "--". File names
 * that decode to no legal name are refused with a runtime_error. The last test lists saved games
 * from the user folder.
 */
#include "ostrel/tessary/game/savegame_name.hpp"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include "ostrel/tessary/game/get_save_name_interaction.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;

// A name must be 1 to 32 characters long and start with a letter or a digit. After that it may
// hold only letters, digits, space, hyphen, apostrophe and period. Bytes above ASCII, control
// characters and an embedded NUL are refused.
TEST(game_name_is_legal, letters_digits_and_four_marks_after_a_letter_or_digit)
{
    const struct {
        std::string name;
        bool legal;
    } rows[] = {
        {"Anna's Game", true},
        {"Jean-Luc 2", true},
        {"v1.0", true},
        {"7 seas", true},
        {"a", true},
        {std::string(32, 'x'), true},
        {std::string(33, 'x'), false},
        {"", false},
        {" Anna", false},
        {"-Anna", false},
        {"'Anna", false},
        {".Anna", false},
        {"Anna_Game", false},
        {"Anna!", false},
        {"Anna\tB", false},
        {"Ann\xC3\xA9", false},
        {"Anna\x7F", false},
        {std::string("An\0na", 5), false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(game_name_is_legal(r.name), r.legal) << r.name;
}

TEST(verify_game_name_char, lets_through_what_a_name_may_hold_anywhere)
{
    // Counting from -128 to 127 and casting covers every byte value, whether char is signed or
    // not.
    for (int c = -128; c < 128; ++c) {
        const char ch = static_cast<char>(c);
        // The four marks count as allowed here in any position; the rule about the first character
        // belongs to game_name_is_legal.
        const bool expected = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')
            || ch == ' ' || ch == '-' || ch == '\'' || ch == '.';
        EXPECT_EQ(verify_game_name_char(ch), expected) << c;
    }
    EXPECT_TRUE(verify_game_name_char('0'));
    EXPECT_TRUE(verify_game_name_char('9'));
    EXPECT_FALSE(verify_game_name_char('_'));
    EXPECT_FALSE(verify_game_name_char('!'));
}

// Worked row: "x-'-" escapes to "x" + "--" + "-0" + "--", which gives "x---0--". Decoding reads it
// left to right as "--", "-0", "--" and gets the name back.
TEST(savegame_file_name, escapes_space_apostrophe_and_hyphen_and_decodes_back)
{
    EXPECT_EQ(get_savegame_extension(), ".lantrix_saga_savegame");
    const struct {
        std::string name, file;
    } rows[] = {
        {"Anna's Game", "Anna-0s_Game.lantrix_saga_savegame"},
        {"Jean-Luc 2", "Jean--Luc_2.lantrix_saga_savegame"},
        {"a b  c", "a_b__c.lantrix_saga_savegame"},
        {"x-'-", "x---0--.lantrix_saga_savegame"},
        {"v1.0", "v1.0.lantrix_saga_savegame"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(game_name_to_file_name(r.name), r.file);
        EXPECT_EQ(file_name_to_game_name(r.file), r.name);
    }
}

// A hyphen followed by neither another hyphen nor "0" is taken as a plain hyphen, even at the end
// of the name.
TEST(savegame_file_name, lone_hyphens_decode_as_hyphens)
{
    EXPECT_EQ(file_name_to_game_name("A-b.lantrix_saga_savegame"), "A-b");
    EXPECT_EQ(file_name_to_game_name("A-.lantrix_saga_savegame"), "A-");
}

TEST(savegame_file_name, names_of_no_saved_game_are_refused)
{
    // Refused cases include an empty name, a ".bak" copy, a wrong extension and a name over 32
    // characters. "_Anna" and "-0Anna" decode to names that start with a space or an apostrophe,
    // so they are refused too.
    const std::string refused[] = {
        ".lantrix_saga_savegame",
        "Anna.lantrix_saga_savegame.bak",
        "_Anna.lantrix_saga_savegame",
        std::string(33, 'a') + ".lantrix_saga_savegame",
        "config",
        "log.txt",
        "Anna.lantrix_saga_savegam",
        "Anna!.lantrix_saga_savegame",
        "-0Anna.lantrix_saga_savegame",
        "",
    };
    for (const std::string& f : refused) {
        try {
            file_name_to_game_name(f);
            ADD_FAILURE() << f;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Illegal savegame file name") << f;
        }
    }
}

TEST(savegame_file_name_death, illegal_game_name_is_a_programming_error)
{
    // An illegal name given to the escaping ends the program with an assertion rather than
    // throwing. The parentheses are escaped because the message is matched as a regular
    // expression.
    EXPECT_DEATH(game_name_to_file_name(" x"), "failed assertion `game_name_is_legal\\(name\\)'");
}

// Only regular files placed directly in the user folder whose names decode are listed. The ".bak"
// copy, other files, "_x", a directory with the extension and a save inside a subfolder are all
// passed over.
TEST(saved_game_names, lists_the_saved_games_of_the_user_folder_only)
{
    const boost::filesystem::path dir = get_user_dir();
    const boost::filesystem::path listed = dir / "listing";
    boost::filesystem::create_directory(listed);
    const std::string previous = get_user_dir();
    set_user_dir(listed.string());
    EXPECT_TRUE(saved_game_names().empty());
    for (const char* f : {"Anna-0s_Game.lantrix_saga_savegame", "Anna-0s_Game.lantrix_saga_savegame.bak", "config",
                          "log.txt", "_x.lantrix_saga_savegame", "B.lantrix_saga_savegame"})
        std::ofstream(listed / f) << "x";
    boost::filesystem::create_directory(listed / "Folder.lantrix_saga_savegame");
    boost::filesystem::create_directory(listed / "sub");
    std::ofstream(listed / "sub" / "Deep.lantrix_saga_savegame") << "x";
    std::vector<std::string> names = saved_game_names();
    // The user folder is restored before the checks.
    set_user_dir(previous);
    // The names are sorted so the check does not depend on the order in which the folder is read.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Anna's Game", "B"}));
}

}
