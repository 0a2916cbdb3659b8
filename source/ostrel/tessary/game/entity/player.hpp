#ifndef OSTREL_TESSARY_GAME_ENTITY_PLAYER_HPP
#define OSTREL_TESSARY_GAME_ENTITY_PLAYER_HPP

#include <string>
#include <vector>

#include "ostrel/tessary/game/entity/creature.hpp"

namespace ostrel::tessary {

// The heroine in a side-view level. A new one is made at every level entry;
// what she carries between levels (life, mana, items, timed effects) lives
// in the game and the inventory, not here.
class Player : public creature {
public:
    enum move_state_value {
        standing = 0,
        walking = 1,
        walking_down = 2,
        walking_up = 3,
        jumping = 4,
        falling = 5,
        entering_door = 6,
        crouched = 7,
        standing_up = 8,
        crouching = 9,
        landing = 10,
    };
    enum cast_state_value { idle = 0, charging = 1, charged = 2, casting = 3, recovering = 4 };

    // At pixel (x, y) facing 2 (right) or 6 (left), with the radiance of the
    // game variable "player_radiance".
    Player(int x, int y, int facing);
    // Older streams lack the later fields, which start at 0. Values that
    // index tables or drive movement are checked: out of range is a damaged
    // stream.
    explicit Player(deserializer& d);

    void save(serializer& s) const override;
    value call_method(identifier id, const std::vector<value>& args) override;
    void set_attribute(identifier id, value v) override;
    void draw_subpixel(const game::view& view, int x, int y) const override;
    void update() override;
    bool blocks_missile(int damage_type) const override;
    void take_damage(int amount, int damage_type) override;
    int get_z() const override { return 12; }
    int get_width() const override;
    int get_height() const override;
    int get_corner_cutoff() const override { return 8; }
    int get_y_offset() const override { return get_height() - 48; }
    // Her box follows her crouching and her looks, which the game's
    // variables choose.
    bool tells_box_changes() const override { return false; }
    int get_vis_width() const override { return 64; }
    int get_vis_height() const override { return 64; }
    int get_vis_x_offset() const override { return 32; }
    int get_vis_y_offset() const override { return move_state == crouched ? -16 : 16; }
    bool is_always_active() const override { return true; }
    int get_alignment() const override { return 1; }
    std::vector<bitmap_desc> get_bitmap_descs() const override;
    bool is_facing_right() const override { return facing == 2; }
    void handle_death() override {}
    bool is_dying() const override;

    // Runs once the game has made her its player and added her: brings the
    // shadow companion while "player_shadow" is set.
    void entered();

    int move_state = standing;
    // 0 ahead, 1 up, 2 down, 3 at a door or someone just addressed.
    int look_state = 0;
    int cast_state = idle;
    // 0 ice, 1 lightning, 2 fire, 3 cold blast, 4 lightning ball, 5 fire
    // beam, 6 shadow.
    int spell = 0;
    // Kept in saved games; nothing reads it.
    int max_charge = 0;
    // Pixels.
    int beam_length = 0;
    // Steps in the current timed move state.
    int anim_counter = 0;
    // Steps in the current cast state.
    int magic_timer = 0;
    // Subpixels per step; negative left and up.
    int hspeed = 0;
    int vspeed = 0;
    // 2 right, 6 left.
    int facing = 2;
    // Steps under water, up to 32.
    int air_counter = 0;

private:
    // Movement.
    void update_look_state();

    // Magic.
    void update_magic();
    void do_fire();
    void start_casting();
    void launch_missile(const std::string& name, int speed);
    int get_cast_rel_xy(bool want_x) const;
    void update_fire_beam();
    void launch_water_spark(int dir);
    // What a cast spell does when it leaves her hand.
    void launch_spell();

    // Appearance.
    void add_magic_bitmap_descs(std::vector<bitmap_desc>& descs, int x, int y) const;
    void add_fire_beam_bitmap_descs(std::vector<bitmap_desc>& descs, int x, int y) const;
};

}  // namespace ostrel::tessary

#endif
