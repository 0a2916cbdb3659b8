#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

// The libraries from the bottom up; each may include only its own headers
// and those of the layers beneath it.
enum layer { util, pixory, scripting, engine, levels, entities, game, program };

struct folder_layer {
    const char* folder;
    layer where;
};

// Folders under source/; the longest folder that holds a file decides.
const folder_layer layer_table[] = {
    {"ostrel/util", util},
    {"pixory", pixory},
    {"ostrel/tessary/scripting", scripting},
    {"ostrel/tessary/base", engine},
    {"ostrel/tessary/display", engine},
    {"ostrel/tessary/font", engine},
    {"ostrel/tessary/sound", engine},
    {"ostrel/tessary/util", engine},
    {"ostrel/tessary/main", engine},
    {"ostrel/tessary/interaction", engine},
    {"ostrel/tessary/game/level", levels},
    {"ostrel/tessary/game/mini_map", levels},
    {"ostrel/tessary/game/entity", entities},
    {"ostrel/tessary/game/inventory", entities},
    {"ostrel/tessary/game", game},
    {"ostrel/tessary/main/intro", game},
    {"ostrel/tessary/main/program", program},
};

// `path` is relative to the source root, with forward slashes.
std::optional<layer> layer_of(const std::string& path)
{
    std::optional<layer> found;
    std::size_t longest = 0;
    for (const folder_layer& f : layer_table) {
        const std::string folder = std::string(f.folder) + "/";
        if (path.compare(0, folder.size(), folder) == 0 && folder.size() > longest) {
            found = f.where;
            longest = folder.size();
        }
    }
    return found;
}

std::vector<std::string> source_files(const fs::path& root)
{
    std::vector<std::string> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && (e.path().extension() == ".cpp" || e.path().extension() == ".hpp"))
            files.push_back(e.path().lexically_relative(root).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

// An include names a file beside the includer or one under the root; what
// is neither (a system or generated header) has no layer.
std::optional<std::string> resolve(const fs::path& root, const std::string& includer, const std::string& name)
{
    const fs::path beside = (fs::path(includer).parent_path() / name).lexically_normal();
    if (fs::is_regular_file(root / beside))
        return beside.generic_string();
    if (fs::is_regular_file(root / name))
        return fs::path(name).lexically_normal().generic_string();
    return std::nullopt;
}

// "file:line: included" for every quoted include of a higher layer.
std::vector<std::string> upward_includes(const fs::path& root)
{
    static const std::regex quoted_include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> found;
    for (const std::string& file : source_files(root)) {
        const std::optional<layer> own = layer_of(file);
        std::ifstream in(root / file);
        int line_number = 0;
        for (std::string line; std::getline(in, line);) {
            ++line_number;
            std::smatch m;
            if (!own || !std::regex_search(line, m, quoted_include))
                continue;
            const std::optional<std::string> included = resolve(root, file, m[1]);
            const std::optional<layer> theirs = included ? layer_of(*included) : std::nullopt;
            if (theirs && *theirs > *own)
                found.push_back(file + ":" + std::to_string(line_number) + ": " + m[1].str());
        }
    }
    return found;
}

TEST(include_layers, no_source_file_includes_a_header_of_a_higher_layer)
{
    EXPECT_THAT(upward_includes(LANTRIX_SOURCE_ROOT), testing::IsEmpty());
}

TEST(include_layers, every_source_file_lies_in_a_layer)
{
    std::vector<std::string> outside;
    for (const std::string& file : source_files(LANTRIX_SOURCE_ROOT))
        if (!layer_of(file))
            outside.push_back(file);
    EXPECT_THAT(outside, testing::IsEmpty());
}

TEST(include_layers, longest_folder_decides)
{
    const struct {
        const char* path;
        layer expected;
    } cases[] = {
        {"ostrel/util/log.hpp", util},
        {"ostrel/tessary/util/direction.hpp", engine},
        {"ostrel/tessary/interaction/tile_set/tile.hpp", engine},
        {"ostrel/tessary/game/level/world.hpp", levels},
        {"ostrel/tessary/game/entity/entity.hpp", entities},
        {"ostrel/tessary/game/game.hpp", game},
        {"ostrel/tessary/main/intro/intro.hpp", game},
        {"ostrel/tessary/main/command_line.hpp", engine},
        {"ostrel/tessary/main/program/main.cpp", program},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layer_of(c.path), c.expected) << c.path;
    EXPECT_EQ(layer_of("ostrel/tessary/gamer/x.hpp"), std::nullopt);
}

TEST(include_layers, reports_upward_includes_by_either_path_and_nothing_else)
{
    const lantrix_test::temp_folder folder;
    folder.write("source/ostrel/tessary/game/game.hpp", "");
    folder.write("source/ostrel/tessary/game/level/world.hpp", "");
    folder.write("source/ostrel/tessary/game/level/level.cpp",
                 "#include \"ostrel/tessary/game/level/world.hpp\"\n"
                 "#include <vector>\n"
                 "  #  include \"ostrel/tessary/game/game.hpp\"\n"
                 "#include \"generated.hpp\"\n");
    folder.write("source/ostrel/tessary/game/level/near.cpp", "#include \"../game.hpp\"\n");
    folder.write("source/ostrel/tessary/game/game.cpp", "#include \"ostrel/tessary/game/level/world.hpp\"\n");
    const fs::path root = folder.file("source");

    EXPECT_THAT(upward_includes(root),
                testing::ElementsAre("ostrel/tessary/game/level/level.cpp:3: ostrel/tessary/game/game.hpp",
                                     "ostrel/tessary/game/level/near.cpp:1: ../game.hpp"));
}

}
