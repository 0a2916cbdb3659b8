/*
 * Checks that each C++ file under the source root includes only headers of its own layer or of
 * lower ones. The layer of a path is the target of the longest folder entry in layer_folders.inc
 * that holds it, and its rank is worked out from the order of those entries. Each include is
 * resolved to a file beside the includer or under the root, and anything else is ignored. Two
 * tests run over the real source tree, while the others check folder matching, layer order and
 * what gets reported, using a temporary tree.
 */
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

// The targets' folders under source/, as the build declares them: targets
// from the bottom layer up, each of which may include only its own headers
// and those of the layers beneath it.
struct target_folder {
    const char* folder;
    const char* target;
};

// The order of the entries matters, since ranks are worked out from it and several folders may
// share a target.
const target_folder target_folders[] = {
#include "layer_folders.inc"
};

struct layer {
    std::string target;
    // 0 for the bottom layer.
    int rank;
};

// The layer of a path relative to the source root, with forward slashes: the
// longest folder that holds the file decides.
std::optional<layer> layer_of(const std::string& path)
{
    std::optional<layer> found;
    std::size_t longest = 0;
    std::vector<std::string> targets;
    // The rank counts the distinct targets met up to and including this entry, less one.
    for (const target_folder& f : target_folders) {
        if (std::find(targets.begin(), targets.end(), f.target) == targets.end())
            targets.push_back(f.target);
        // The trailing slash keeps a folder such as ostrel/tessary/game from matching
        // ostrel/tessary/gamer/x.hpp.
        const std::string folder = std::string(f.folder) + "/";
        // The comparison is strict, so when two folders have the same length the earlier entry
        // keeps the file.
        if (path.compare(0, folder.size(), folder) == 0 && folder.size() > longest) {
            found = layer{f.target, static_cast<int>(targets.size()) - 1};
            longest = folder.size();
        }
    }
    return found;
}

std::optional<std::string> target_of(const std::string& path)
{
    const std::optional<layer> found = layer_of(path);
    return found ? std::optional<std::string>(found->target) : std::nullopt;
}

std::vector<std::string> source_files(const fs::path& root)
{
    std::vector<std::string> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && (e.path().extension() == ".cpp" || e.path().extension() == ".hpp"))
            files.push_back(e.path().lexically_relative(root).generic_string());
    // Sorting gives the report a fixed order, and the paths use forward slashes so that layer_of
    // can match them.
    std::sort(files.begin(), files.end());
    return files;
}

// An include names a file beside the includer or one under the root; what
// is neither (a system or generated header) has no layer.
std::optional<std::string> resolve(const fs::path& root, const std::string& includer, const std::string& name)
{
    // lexically_normal removes "..", so "../game.hpp" in ostrel/tessary/game/level/near.cpp
    // becomes ostrel/tessary/game/game.hpp.
    const fs::path beside = (fs::path(includer).parent_path() / name).lexically_normal();
    if (fs::is_regular_file(root / beside))
        return beside.generic_string();
    if (fs::is_regular_file(root / name))
        return fs::path(name).lexically_normal().generic_string();
    return std::nullopt;
}

// "file:line: included" for every include of a higher layer, quoted or in
// angle brackets: every target has the whole source root on its include path.
std::vector<std::string> upward_includes(const fs::path& root)
{
    // Spaces are allowed around "#" and "include"; a quoted name is captured in group 1 and an
    // angle-bracket name in group 2.
    static const std::regex include(R"re(^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>))re");
    std::vector<std::string> found;
    for (const std::string& file : source_files(root)) {
        const std::optional<layer> own = layer_of(file);
        std::ifstream in(root / file);
        int line_number = 0;
        for (std::string line; std::getline(in, line);) {
            ++line_number;
            std::smatch m;
            // Files that belong to no layer are skipped here; every_source_file_lies_in_a_layer
            // reports them.
            if (!own || !std::regex_search(line, m, include))
                continue;
            // Only quoted names are looked up beside the includer.
            const std::string name = m[1].matched ? m[1].str() : m[2].str();
            const std::optional<std::string> included =
                m[1].matched ? resolve(root, file, name) : resolve(root, "", name);
            const std::optional<layer> theirs = included ? layer_of(*included) : std::nullopt;
            // Only a strictly higher rank counts, so includes within the same layer pass, and the
            // name is reported as written.
            if (theirs && theirs->rank > own->rank)
                found.push_back(file + ":" + std::to_string(line_number) + ": " + name);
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

// Nested folders are mapped to different targets, for example main/intro to the game and
// main/command_line.hpp to the engine.
TEST(include_layers, longest_folder_decides)
{
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"ostrel/util/log.hpp", "ostrel_util"},
        {"ostrel/tessary/util/direction.hpp", "tessary_engine"},
        {"ostrel/tessary/interaction/tile_set/tile.hpp", "tessary_engine"},
        {"ostrel/tessary/game/level/world.hpp", "tessary_levels"},
        {"ostrel/tessary/game/entity/entity.hpp", "tessary_entities"},
        {"ostrel/tessary/game/game.hpp", "tessary_game"},
        {"ostrel/tessary/main/intro/intro.hpp", "tessary_game"},
        {"ostrel/tessary/main/command_line.hpp", "tessary_engine"},
        {"ostrel/tessary/main/program/main.cpp", "lantrix_saga"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(target_of(c.path), c.expected) << c.path;
    EXPECT_EQ(target_of("ostrel/tessary/gamer/x.hpp"), std::nullopt);
}

TEST(include_layers, the_targets_stand_in_the_order_of_the_layers)
{
    const char* const bottom_up[] = {"ostrel/util/log.hpp",
                                     "pixory/bitmap.hpp",
                                     "ostrel/tessary/scripting/value.hpp",
                                     "ostrel/tessary/base/log_error.hpp",
                                     "ostrel/tessary/game/level/level.hpp",
                                     "ostrel/tessary/game/entity/entity.hpp",
                                     "ostrel/tessary/game/game.hpp",
                                     "ostrel/tessary/main/program/main.cpp"};
    // The paths are listed bottom-up, one per layer, so the rank of each must equal its position
    // in the list.
    for (int i = 0; i < static_cast<int>(std::size(bottom_up)); ++i) {
        const std::optional<layer> found = layer_of(bottom_up[i]);
        ASSERT_TRUE(found) << bottom_up[i];
        EXPECT_EQ(found->rank, i) << bottom_up[i];
    }
}

TEST(include_layers, reports_upward_includes_by_either_path_in_either_spelling_and_nothing_else)
{
    const lantrix_test::temp_folder folder;
    folder.write("source/ostrel/tessary/game/game.hpp", "");
    folder.write("source/ostrel/tessary/game/level/world.hpp", "");
    folder.write("source/ostrel/tessary/game/level/level.cpp",
                 "#include \"ostrel/tessary/game/level/world.hpp\"\n"
                 "#include <vector>\n"
                 "  #  include \"ostrel/tessary/game/game.hpp\"\n"
                 "#include \"generated.hpp\"\n"
                 "#include <ostrel/tessary/game/game.hpp>\n"
                 "#include <ostrel/tessary/game/level/world.hpp>\n"
                 "#include <../game.hpp>\n");
    folder.write("source/ostrel/tessary/game/level/near.cpp", "#include \"../game.hpp\"\n");
    // This include reaches a lower layer, so it must not be reported.
    folder.write("source/ostrel/tessary/game/game.cpp", "#include \"ostrel/tessary/game/level/world.hpp\"\n");
    const fs::path root = folder.file("source");

    EXPECT_THAT(upward_includes(root),
                testing::ElementsAre("ostrel/tessary/game/level/level.cpp:3: ostrel/tessary/game/game.hpp",
                                     "ostrel/tessary/game/level/level.cpp:5: ostrel/tessary/game/game.hpp",
                                     "ostrel/tessary/game/level/near.cpp:1: ../game.hpp"));
}

}
