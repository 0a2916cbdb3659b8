#include "ostrel/tessary/interaction/tile_set/tile_set_cache.hpp"

#include <map>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"

namespace ostrel::tessary {

namespace {

std::map<std::string, boost::shared_ptr<TileSet>> tile_sets;

// Whether unload_tile_sets waits in the SDL owner's clean-up list.
bool unload_registered = false;

}

boost::shared_ptr<TileSet> get_tile_set(const std::string& name)
{
    boost::shared_ptr<TileSet>& entry = tile_sets[name];
    if (!entry) {
        log_error("Loading tileset %s...", name);
        entry.reset(new TileSet(name));
        if (!unload_registered) {
            sdl_system::on_exit(unload_tile_sets);
            unload_registered = true;
        }
    }
    return entry;
}

void unload_tile_sets()
{
    // Maps point into their sets, so they go first.
    unload_tile_maps();
    tile_sets.clear();
    // A later SDL owner (a new run of the screens in one process) gets the
    // hook again with the next set.
    unload_registered = false;
}

}
