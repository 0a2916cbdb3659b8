// The names that the world's scripts and cutscenes hand to the game (monster
// types, items, missiles, particles, sounds, songs, levels, cutscenes, tile
// sets) name data that the world holds: a name that is missing would end
// the game, or silence a monster, when the script runs.

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/game/entity/definition_file.hpp"
#include "ostrel/tessary/scripting/lexer.hpp"
#include "support/user_dir_in_temp_folder.hpp"
#include "world_archive.hpp"

namespace {

using namespace ostrel::tessary;

class world_names : public testing::Test {
protected:
    static void SetUpTestSuite() { lantrix_test::open_world_archive(); }

    // Whether a name of that kind is in the world.
    static bool exists(const std::string& kind, const std::string& name)
    {
        if (kind == "monster")
            return data_files.exists("monsters/" + name + ".txt");
        if (kind == "sound")
            return data_files.exists("sounds/" + name + ".ogg");
        if (kind == "song")
            return data_files.exists("music/" + name + ".it");
        if (kind == "cutscene")
            return data_files.exists("cutscenes/" + name + ".txt");
        if (kind == "tile set")
            return data_files.exists("tilesets/" + name + ".tessary_tileset");
        if (kind == "level") {
            const std::size_t slash = name.find('/');
            return slash != std::string::npos && data_files.exists("areas/" + name.substr(0, slash) + ".txt") &&
                   rooms_of(name.substr(0, slash)).count(name.substr(slash + 1));
        }
        const std::map<std::string, std::pair<std::string, std::string>> tables = {
            {"item", {"items.txt", "item"}},
            {"missile", {"missiles.txt", "missile"}},
            {"particle", {"particles.txt", "particle"}},
        };
        const auto& [file, keyword] = tables.at(kind);
        const std::vector<std::string> names = defined_names(file, keyword);
        return std::find(names.begin(), names.end(), name) != names.end();
    }

private:
    static std::vector<std::string> defined_names(const std::string& file, const std::string& keyword)
    {
        std::vector<std::string> names;
        read_definitions(data_files.read_text(file), file, keyword, [](const std::string&) { return false; },
                         [&](const std::string& name, token_scanner&) { names.push_back(name); });
        return names;
    }

    static std::set<std::string> rooms_of(const std::string& area)
    {
        std::set<std::string> rooms;
        std::vector<token> tokens;
        lex(data_files.read_text("areas/" + area + ".txt"), tokens, area);
        for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
            if (tokens[i].type == token::WORD && tokens[i].text == "room" && tokens[i].column == 1)
                rooms.insert(tokens[i + 1].text);
        return rooms;
    }
};

// What the first text argument of each script function names (every text
// argument, for the few functions listed below the table).
const std::map<std::string, std::string> named_by_function = {
    {"create_monster", "monster"},    {"create_monster_with_id", "monster"}, {"create_item", "item"},
    {"player_receive", "item"},       {"player_equip", "item"},              {"player_unequip", "item"},
    {"player_has", "item"},           {"player_has_equipped", "item"},       {"drop_item", "item"},
    {"launch_missile", "missile"},    {"emit_particle", "particle"},         {"play_sound", "sound"},
    {"play_displaced_sound", "sound"}, {"play_cutscene", "cutscene"},        {"enter_level", "level"},
    {"buy_menu", "item"},
};

// The functions whose every text argument, not only the first, names.
const std::set<std::string> naming_every_argument = {"buy_menu"};

// The names that the scripts of a definition file hand to the functions
// above, as "kind: name".
std::vector<std::pair<std::string, std::string>> names_in_scripts(const std::string& file)
{
    std::vector<token> tokens;
    lex(data_files.read_text(file), tokens, file);
    std::vector<std::pair<std::string, std::string>> names;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        const auto kind = named_by_function.find(tokens[i].text);
        if (tokens[i].type != token::WORD || kind == named_by_function.end() || tokens[i + 1].text != "(")
            continue;
        for (std::size_t j = i + 2; j < tokens.size() && tokens[j].text != ")"; ++j)
            if (tokens[j].type == token::STRING) {
                names.emplace_back(kind->second, tokens[j].text);
                if (!naming_every_argument.count(kind->first))
                    break;
            }
    }
    return names;
}

TEST_F(world_names, the_scripts_name_what_the_world_holds)
{
    std::vector<std::string> files = {"game.txt", "items.txt"};
    for (const char* folder : {"areas/", "monsters/"})
        for (const std::string& file : data_files.list_files(folder))
            files.push_back(file);
    int names = 0;
    for (const std::string& file : files)
        for (const auto& [kind, name] : names_in_scripts(file)) {
            ++names;
            EXPECT_TRUE(exists(kind, name)) << file << " names the " << kind << " '" << name << "'";
        }
    EXPECT_GT(names, 20);
}

// What the words of each cutscene command name, by position after the
// command word.
const std::map<std::string, std::vector<std::pair<std::size_t, std::string>>> named_by_command = {
    {"level", {{0, "level"}}},       {"create", {{3, "tile set"}}}, {"set_appearance", {{1, "tile set"}}},
    {"play_sound", {{0, "sound"}}}, {"play_music", {{0, "song"}}},
};

TEST_F(world_names, the_cutscenes_name_what_the_world_holds)
{
    const std::vector<std::string> cutscenes = data_files.list_files("cutscenes/");
    ASSERT_GE(cutscenes.size(), 3u);
    for (const std::string& file : cutscenes) {
        std::istringstream lines(data_files.read_text(file));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string command;
            words >> command;
            const auto named = named_by_command.find(command);
            if (named == named_by_command.end())
                continue;
            const std::vector<std::string> arguments{std::istream_iterator<std::string>(words),
                                                     std::istream_iterator<std::string>()};
            for (const auto& [position, kind] : named->second) {
                ASSERT_LT(position, arguments.size()) << file << ": " << line;
                std::string name = arguments[position];
                // A tile-set name may end in style marks.
                while (kind == "tile set" && !name.empty() && std::string("!-+*").find(name.back()) != std::string::npos)
                    name.pop_back();
                EXPECT_TRUE(exists(kind, name)) << file << ": " << line;
            }
        }
    }
}

}
