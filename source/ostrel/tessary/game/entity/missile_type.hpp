#ifndef OSTREL_TESSARY_GAME_ENTITY_MISSILE_TYPE_HPP
#define OSTREL_TESSARY_GAME_ENTITY_MISSILE_TYPE_HPP

#include <map>
#include <string>
#include <vector>

#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"

namespace ostrel::tessary {

class token_scanner;

// The behaviour bits of a missile type.
enum missile_flag : int {
    // The vertical speed changes at every step.
    missile_gravity = 0x01,
    // With gravity: rises under water instead of falling.
    missile_float = 0x02,
    // Cannot leave the water.
    missile_underwater = 0x04,
    // The sprite is mirrored while the missile flies left...
    missile_mirror_horiz = 0x08,
    // ... and flipped while it flies up.
    missile_mirror_vert = 0x10,
    // The sprite turns with the flight, and the box turns for vertical flight.
    missile_rotate = 0x20,
};

// One kind of missile, from a "missile" definition of "missiles.txt".
struct MissileType {
    // Reads the definition's property lines; a width or height left at 0 or
    // below becomes the image size of the appearance's tile set.
    MissileType(const std::string& name, token_scanner& block);

    std::string name;
    TileSequenceId appearance;
    int damage = 0;
    int damage_type = 0;
    int flags = 0;
    // The collision box in pixels for horizontal flight.
    int width = 0;
    int height = 0;
    int x_offset = 0;
    int y_offset = 0;
};

// The missile types of "missiles.txt" in the order of their definitions,
// read at the first use of the table and kept for the run. A type's
// position is its number.
class missile_data {
public:
    // Reads "missiles.txt"; a missing file raises ostrel::file_not_found.
    missile_data();
    // Reads the table from its text.
    explicit missile_data(const std::string& text);

    // The number of the type of that name; any other name raises
    // std::runtime_error "Illegal missile name: '" + name + "'".
    int find(const std::string& name) const;
    bool has(const std::string& name) const { return index.count(name) > 0; }
    // Type number n, 0 <= n < size().
    const MissileType& get(int n) const;
    int size() const { return static_cast<int>(types.size()); }

private:
    std::vector<MissileType> types;
    std::map<std::string, int> index;
};

}

#endif
