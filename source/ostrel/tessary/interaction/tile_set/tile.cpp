#include "ostrel/tessary/interaction/tile_set/tile.hpp"

#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_stream.hpp"
#include "ostrel/tessary/scripting/stream_primitives.hpp"

namespace ostrel::tessary {

Tile::Tile(TileSet* owner, std::istream& in, int version) : owner(owner)
{
    int count = 0;
    require_bytes(in, 4, "frame count");
    load(in, count);
    if (count < 0)
        throw_damaged("negative frame count");
    require_bytes(in, 2 * static_cast<long long>(count) + (version > 0 ? 1 : 0), "frame entries");
    frames.resize(count);
    for (unsigned short& entry : frames)
        load(in, entry);
    if (version > 0)
        load(in, reserved);
}

int Tile::get_length() const
{
    return static_cast<int>(frames.size());
}

unsigned int Tile::entry_for(int frame) const
{
    if (frames.empty())
        return 0;
    return frames[static_cast<unsigned int>(frame) % frames.size()];
}

int Tile::get_alpha_at(int x, int y, int frame) const
{
    return owner->get_image_alpha_at(static_cast<int>(entry_for(frame) & frame_image_mask), x, y);
}

}
