#ifndef OSTREL_TESSARY_GAME_ENTITY_CREATURE_HPP
#define OSTREL_TESSARY_GAME_ENTITY_CREATURE_HPP

#include <vector>

#include "ostrel/tessary/game/entity/bitmap_desc.hpp"
#include "ostrel/tessary/game/entity/entity.hpp"

namespace ostrel::tessary {

// An entity that can be hurt and killed: the heroine and the monsters. It
// keeps a status effect (a damage type and the steps it still runs), shown
// as a colour tint of its sprite, and a heat aura, the radiance, which glows
// around the sprite. Its sprite is made of layers, drawn mirrored by facing
// and tested pixel by pixel.
class creature : public entity {
public:
    creature(int x, int y, int flag_id);
    // Streams of version 5 and older hold no status, of 11 and older no
    // radiance.
    explicit creature(deserializer& d);

    // The entity part, then the status type and timer and the radiance.
    void save(serializer& s) const override;
    value call_method(identifier id, const std::vector<value>& args) override;
    void set_attribute(identifier id, value v) override;
    // The layers in order, each followed by its glow.
    void draw_subpixel(const game::view& view, int x, int y) const override;
    // The aura and the status count down; a slow death ends when its status
    // runs out; lava burns every 8th frame.
    void update() override;

    // A hit that does not kill: blood for a physical one, a bubble for
    // drowning, otherwise a status of that type for 4 steps per point.
    // The type comes first.
    void take_hit(int damage_type, int amount);
    // A hit that kills: cold, light, acid, fire, dark and gas start a slow
    // death of 32 steps; every other type bursts the creature into gibs at
    // once.
    void take_lethal_hit(int damage_type);

    // The sprite layers of the moment, drawn in this order.
    virtual std::vector<bitmap_desc> get_bitmap_descs() const { return {}; }
    // False mirrors the sprite.
    virtual bool is_facing_right() const { return true; }
    // The subclass's own consequences of a death.
    virtual void handle_death() {}
    // Dead and in its slow death.
    virtual bool is_dying() const { return false; }
    // The gibs: 0 red, 1 green.
    virtual int get_splatter_type() const { return 0; }

    // Whether the level pixel falls on an opaque pixel of a sprite layer.
    bool contains_pixel(int x, int y) const;
    // The same through layers already asked for.
    bool contains_pixel(const std::vector<bitmap_desc>& layers, int x, int y) const;
    // A script may write a negative radiance: it counts as none.
    bool has_radiance() const { return radiance > 0; }

    // Steps the status effect (or the slow death) still runs; 0 for none.
    int status_timer = 0;
    // Its damage type: cold 0, electrical 1, light 2, physical 3, drowning
    // 4, acid 5, fire 6, dark 7, gas 8.
    int status_type = 0;
    // Steps the heat aura still runs; 0 for none.
    int radiance = 0;

private:
    // The creature's own consequences, then the particles of its status.
    void end_slow_death();
};

}

#endif
