#include "ostrel/tessary/game/entity/lightning.hpp"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ostrel/tessary/game/entity/damage_type.hpp"
#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_style.hpp"
#include "ostrel/tessary/scripting/container_serialization.hpp"
#include "ostrel/tessary/scripting/serializable_class.hpp"
#include "ostrel/tessary/util/position_units.hpp"
#include "ostrel/tessary/util/step_count.hpp"

namespace ostrel::tessary {

namespace {

// The power of a saved bolt sets its length and the number of pieces drawn:
// a stream beyond this bound is damaged.
constexpr int max_power = 256;

bool is_horizontal(int dir)
{
    return dir == 2 || dir == 6;
}

bool is_vertical(int dir)
{
    return dir == 0 || dir == 4;
}

class lightning : public entity {
public:
    lightning(int x, int y, int dir, int power, int alignment)
        : entity(x, y, -1), dir(dir), power(std::clamp(power, 0, max_power)), alignment(alignment),
          origin(is_vertical(dir) ? y : x)
    {
    }

    explicit lightning(deserializer& d) : entity(d)
    {
        d >> dir >> power >> alignment >> origin >> already_hit >> age >> stopped;
        // Power 0 is what a bolt ends with: one saved in the step it ended
        // comes back and ends at its next update.
        if (power < 0 || power > max_power)
            throw deserializer::error("illegal lightning power");
        // A set in the stream; the writer never repeats an object.
        std::vector<ptr<entity>> unique;
        for (const ptr<entity>& e : already_hit)
            if (e && std::find(unique.begin(), unique.end(), e) == unique.end())
                unique.push_back(e);
        already_hit.swap(unique);
    }

    void save(serializer& s) const override
    {
        entity::save(s);
        s << dir << power << alignment << origin << already_hit << age << stopped;
    }

    void update() override;
    void draw_subpixel(const game::view& view, int x, int y) const override;

    bool is_collidable() const override { return false; }
    int get_alignment() const override { return alignment; }
    int get_width() const override { return is_horizontal(dir) ? length(get_pixel_x()) : 8; }
    int get_height() const override { return is_vertical(dir) ? length(get_pixel_y()) : 8; }
    int get_x_offset() const override { return dir == 2 ? get_width() : dir == 6 ? 0 : 4; }
    int get_y_offset() const override { return dir == 4 ? get_height() : dir == 0 ? 0 : 4; }

private:
    // The distance travelled from the launch point along the axis, at most
    // 16 pixels per point of power.
    int length(int head) const
    {
        const long long travelled = std::abs(static_cast<long long>(head) - origin);
        return static_cast<int>(std::min(16LL * power, travelled));
    }

    bool has_hit(const ptr<entity>& e) const
    {
        return std::find(already_hit.begin(), already_hit.end(), e) != already_hit.end();
    }

    int dir;
    int power;
    int alignment;
    // The launch point's pixel x (horizontal bolts) or y (vertical ones).
    int origin;
    // Each object is hurt at most once. Kept in the order of the hits, so
    // that a game saved again after loading gives the same bytes; saved as
    // a set.
    std::vector<ptr<entity>> already_hit;
    // Steps lived; the animation frame.
    int age = 0;
    bool stopped = false;
};

void lightning::update()
{
    count_up(age);
    if (subpixel_move_dir(dir, pixel_to_eighth(16)) == 0) {
        stopped = true;
        --power;
    }
    if (power <= 0) {
        alive = false;
        return;
    }
    for (const ptr<entity>& e : get_colliders()) {
        if (alignment != 0 && e->get_alignment() == alignment)
            continue;
        if (!e->blocks_missile(damage_electrical) || has_hit(e))
            continue;
        e->take_damage(power * 3 / 2, damage_electrical);
        already_hit.push_back(e);
    }
}

// Where the head and the tail of a bolt lie from its box's corner, in
// pixels, and the style it is drawn with: the far end lies a power's worth
// of 16 pixels along, less one piece.
struct bolt_layout {
    int style;
    int head_x, head_y;
    int tail_x, tail_y;
    bool vertical;
};

bolt_layout layout_of(int dir, int power)
{
    const int far = 16 * power - 16;
    switch (dir) {
    case 6:
        return {0, -4, -2, far, 0, false};
    case 2:
        return {tile_mirror, far, -2, -16, 0, false};
    case 0:
        return {tile_quarter_turn, -2, -4, 0, far, true};
    default:
        return {tile_quarter_turn | tile_mirror, -2, far, 0, -16, true};
    }
}

void lightning::draw_subpixel(const game::view& view, int x, int y) const
{
    // Looked up at each draw: a reference kept from an earlier run of the
    // tile-set cache would point into a set that is gone.
    const TileSequenceId body_seq("lightning_body", 0, 0);
    const TileSequenceId head_seq("lightning_head", 0, 0);
    const TileSequenceId tail_seq("lightning_body", 1, 0);
    game::draw_subpixel_bar(view, x, y, pixel_to_subpixel(get_width()), pixel_to_subpixel(get_height()), 0);
    const bolt_layout l = layout_of(dir, power);
    const auto draw = [&](const TileSequenceId& seq, int px, int py) {
        game::draw_subpixel_bitmap(view, seq, x + pixel_to_subpixel(px), y + pixel_to_subpixel(py), age, l.style, 255);
    };
    draw(head_seq, l.head_x, l.head_y);
    for (int i = 0; i < power / 2 - 1; ++i) {
        const int along = 16 + 32 * i;
        draw(body_seq, l.vertical ? 0 : along, l.vertical ? along : 0);
    }
    draw(tail_seq, l.tail_x, l.tail_y);
}

}

void launch_lightning(int x, int y, int dir, int power, int alignment)
{
    game::add_object(ptr<entity>(new lightning(x, y, dir, power, alignment)));
}

serializable_type lightning_type()
{
    return serializable_type::of<lightning>();
}

}
