/*
 * Keeps each level for the rest of the run in a table keyed by area and room name. get_level fills
 * the table on a key's first lookup by parsing the room from its area. confirm_door reads only
 * levels already in the table, so door checks see just the levels built so far.
 */
#include "ostrel/tessary/game/level/level_table.hpp"

#include <map>
#include <stdexcept>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/level/game_area.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

std::map<std::string, boost::shared_ptr<Level>>& levels()
{
    // A function-local static is made on first use, whatever order other files initialise in.
    static std::map<std::string, boost::shared_ptr<Level>> table;
    return table;
}

const Level* find_level(const std::string& key)
{
    const auto found = levels().find(key);
    return found == levels().end() ? nullptr : found->second.get();
}

// Logs a link to a level that is not in the table.
void confirm_level(const std::string& from, const std::string& to)
{
    if (!to.empty() && !find_level(to))
        log_error("Level '%s' contains bad link to level '%s'.", from, to);
}

}

boost::shared_ptr<Level> get_level(const std::string& key)
{
    const auto found = levels().find(key);
    if (found != levels().end())
        return found->second;
    // For the key "caves/entry2", the area is "caves" and the room is "entry2"; any later slash
    // stays in the room name.
    const std::string::size_type slash = key.find('/');
    // No caller can go on without a level.
    if (slash == std::string::npos) {
        log_error("Level does not exist: '%s'", key);
        throw std::runtime_error("Level does not exist: '" + key + "'");
    }
    const std::string room_name = key.substr(slash + 1);
    const boost::shared_ptr<game_area> area = get_game_area(key.substr(0, slash));
    const auto room = area->rooms.find(room_name);
    if (room == area->rooms.end())
        throw std::runtime_error("Room not found in area: '" + room_name + "'");
    const boost::shared_ptr<Level> level(
        new Level(area->name, area->scripts.data(), token_scanner(room->second)));
    // The level is stored only after the constructor returns. A room that throws leaves no entry
    // and is read again at the next call.
    levels()[key] = level;
    return level;
}

void confirm_door(const std::string& level, int n)
{
    OSTREL_ASSERT(n >= 0 && n < 16);
    const Level* from = find_level(level);
    OSTREL_ASSERT(from != nullptr);
    const Level::Exit& target = from->doors[n].target;
    if (target.level.empty())
        return;
    const Level* to = find_level(target.level);
    if (!to) {
        confirm_level(level, target.level);
        return;
    }
    // Entries outside 0..15 name no door slot and go unchecked.
    if (static_cast<unsigned int>(target.entry) > 15)
        return;
    const Level::Exit& back = to->doors[target.entry].target;
    if (!back.level.empty() && (back.level != level || back.entry != n))
        log_error("(%s, %s) does not link back to (%s, %s).", target.level, target.entry, level, n);
}

}
