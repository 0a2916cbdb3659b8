/*
 * Keeps the running game in files in the user directory and keeps the "Try again" snapshot.
 * auto_save writes the full state under the "savegame" id to the file named after
 * session().game_name. load_game reads a file back, and only on success takes its name as the
 * game's. do_save_state_snapshot takes and checks a snapshot, then auto-saves so that the file
 * holds it too.
 */
#include <optional>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/game_state_stream.hpp"
#include "ostrel/tessary/game/savegame_file.hpp"
#include "ostrel/tessary/game/savegame_name.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"

namespace ostrel::tessary::game {

namespace {

// Written by auto_save and expected by load_game, so the two agree on what a saved game is.
const char* const savegame_id = "savegame";

std::string savegame_path(const std::string& name)
{
    return get_user_file(game_name_to_file_name(name));
}

}

namespace detail {

void do_save_state_snapshot()
{
    std::string snapshot = make_state_snapshot();
    // Checked now, so that going back to it cannot fail later.
    try {
        check_state_snapshot(snapshot);
        // Only a snapshot that reads back replaces the stored one; on failure the previous
        // snapshot stays.
        session().state_snapshot = std::move(snapshot);
    } catch (const deserializer::error& e) {
        log_error("State snapshot not taken: %s", e.what());
    }
    // Runs whether or not the snapshot was taken.
    auto_save();
}

bool load_game(const std::string& name)
{
    std::string stream;
    // Optional because it is built inside the first try but read after it, where its errors are
    // handled differently.
    std::optional<deserializer> d;
    try {
        stream = read_savegame_file(savegame_path(name));
        d.emplace(stream, savegame_id);
    } catch (const std::exception& e) {
        // Unreadable, or no saved game of ours: refused, and whatever ran
        // before goes on.
        log_error(e.what());
        return false;
    }
    try {
        load_full_game_state(*d);
    } catch (const deserializer::error& e) {
        // The player's game is lost: the log says why.
        log_error("Savegame '%s' is damaged: %s", name, e.what());
        end();
        return false;
    }
    // Set only on success, so later auto-saves go to the loaded file.
    session().game_name = name;
    return true;
}

}

using namespace detail;

void auto_save()
{
    if (!session().auto_save_allowed || !objects().player || session().game_over) {
        log_error("Attempt to auto-save game in illegal game state");
        return;
    }
    // At life 0 the game first goes back to the snapshot, so the file never holds a dead heroine;
    // the heroine check below then judges the state restored.
    if (world().hp == 0)
        load_state_snapshot();
    if (!heroine_listed()) {
        log_error("Attempt to auto-save game in illegal game state");
        return;
    }
    std::string stream;
    {
        serializer s(stream, savegame_id);
        save_full_game_state(s);
    }
    write_savegame_file(savegame_path(session().game_name), stream);
}

void load_state_snapshot()
{
    // Stored snapshots were checked before they were kept, by do_save_state_snapshot and
    // load_full_game_state.
    load_snapshot(session().state_snapshot);
}

}
