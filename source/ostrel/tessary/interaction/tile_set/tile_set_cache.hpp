#ifndef OSTREL_TESSARY_INTERACTION_TILE_SET_TILE_SET_CACHE_HPP
#define OSTREL_TESSARY_INTERACTION_TILE_SET_TILE_SET_CACHE_HPP

#include <string>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"

namespace ostrel::tessary {

// The tile set of that name (case-sensitive), loaded at its first use and
// kept until unload_tile_sets; never empty. The first load registers
// unload_tile_sets with the SDL owner, which must exist.
boost::shared_ptr<TileSet> get_tile_set(const std::string& name);

// Empties the map cache, then this one; after it no map, tile or reference
// may be drawn or queried.
void unload_tile_sets();

}

#endif
