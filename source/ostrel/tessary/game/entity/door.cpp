/*
 * Defines the door entity behind create_door and door_type. It is built either from level data or
 * from a saved stream, and the stream holds the same fields in the same order that save writes
 * them. Each update counts the hidden-phase timer down. Drawing skips the sprite while that timer
 * is positive, unless the door is always shown. Its box is fixed at 32 by 64 pixels.
 */
#include "ostrel/tessary/game/entity/door.hpp"

#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializable_class.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"

namespace ostrel::tessary {

namespace {

class door : public entity {
public:
    door(int x, int y, int flag_id, int tile, bool always_shown, const std::string& first_text, int number,
         const std::string& second_text)
        : entity(x, y, flag_id), appearance("door", tile, 0), always_shown(always_shown), first_text(first_text),
          number(number), second_text(second_text)
    {
    }

    explicit door(deserializer& d) : entity(d)
    {
        // This order must match save below; changing one without the other breaks reading saved
        // games.
        d >> appearance >> always_shown >> first_text >> number >> second_text >> timer;
    }

    void save(serializer& s) const override
    {
        entity::save(s);
        s << appearance << always_shown << first_text << number << second_text << timer;
    }

    // Nothing in the door starts the hidden phase: a saved one goes on. A
    // negative timer, which no door writes, counts as none.
    void update() override
    {
        if (timer > 0)
            --timer;
    }

    void draw_subpixel(const game::view& view, int x, int y) const override
    {
        // Drawing follows the timer step by step, so a saved timer of 2 hides the door until two
        // updates have brought it to 0.
        if (always_shown || timer <= 0)
            game::draw_subpixel_bitmap(view, appearance, x, y, game::get_frame(), 0, 255);
    }

    // Its drawing-order key is 0, lower than the default 16 of entities.
    int get_z() const override { return 0; }
    int get_width() const override { return 32; }
    int get_height() const override { return 64; }

private:
    // Tile `tile` of the tile set "door", style 0.
    TileSequenceId appearance;
    bool always_shown;
    // Carried and saved; nothing reads them.
    std::string first_text;
    int number;
    std::string second_text;
    // Steps left of the hidden phase.
    int timer = 0;
};

}

ptr<entity> create_door(int x, int y, int flag_id, int tile, bool always_shown, const std::string& first_text,
                        int number, const std::string& second_text)
{
    return ptr<entity>(new door(x, y, flag_id, tile, always_shown, first_text, number, second_text));
}

serializable_type door_type()
{
    // Ties saved games to door's deserializer constructor and its save.
    return serializable_type::of<door>();
}

}
