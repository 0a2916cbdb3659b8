#include "ostrel/tessary/game/entity/creature_burst.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "ostrel/tessary/game/entity/clamped_int.hpp"
#include "ostrel/tessary/game/entity/creature.hpp"
#include "ostrel/tessary/game/entity/particle.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"

namespace ostrel::tessary {

namespace {

// Boxes come from data files and may be of any size: a burst covers at
// most this many pixels of each side of the box, from its top-left corner,
// and makes at most this many particles.
constexpr long long max_burst_side = 1024;
constexpr int max_burst_particles = 1024;

constexpr int cell_size = 16;
constexpr int smallest_piece = 4;

class burst {
public:
    burst(creature& c, const std::string& name, int spread)
        : c(c), name(name), spread(spread), layers(c.get_bitmap_descs())
    {
    }

    void run()
    {
        if (layers.empty())
            return;
        const long long left = c.get_left();
        const long long top = c.get_top();
        const long long right = std::min(left + c.get_width(), left + max_burst_side);
        const long long bottom = std::min(top + c.get_height(), top + max_burst_side);
        for (long long y = top; y < bottom; y += cell_size)
            for (long long x = left; x < right; x += cell_size)
                cover(static_cast<int>(x), static_cast<int>(y), cell_size);
    }

private:
    // One particle for the square when it is opaque at its corners, else
    // its quarters in turn, the upper two first, each row from left to
    // right.
    void cover(int x, int y, int size)
    {
        if (made == max_burst_particles)
            return;
        if (contains_area(x, y, size)) {
            const int px = x + game::rand(size);
            const int py = y + game::rand(size);
            add_particle(px, py);
            return;
        }
        if (size == smallest_piece)
            return;
        const int half = size / 2;
        for (const auto& [qx, qy] : {std::pair{x, y}, {x + half, y}, {x, y + half}, {x + half, y + half}})
            cover(qx, qy, half);
    }

    // The four corners, in this order, stopping at the first transparent
    // one.
    bool contains_area(int x, int y, int size) const
    {
        const int last = size - 1;
        return c.contains_pixel(layers, x, y) && c.contains_pixel(layers, x + last, y)
               && c.contains_pixel(layers, x, y + last) && c.contains_pixel(layers, x + last, y + last);
    }

    void add_particle(int x, int y)
    {
        const int vx = clamped_int((static_cast<long long>(x) - c.get_pixel_x()) * spread + game::rand(32) - 16);
        const int vy = clamped_int((static_cast<long long>(y) - c.get_pixel_y()) * spread + game::rand(32) - 16);
        game::add_object(create_particle(name, x, y, vx, vy, ptr<entity>(&c)));
        ++made;
    }

    creature& c;
    const std::string& name;
    const int spread;
    // Asked for once: every pixel test goes through all of them.
    const std::vector<bitmap_desc> layers;
    int made = 0;
};

}

void burst_into_particles(creature& c, const std::string& name, int spread)
{
    burst(c, name, spread).run();
}

}
