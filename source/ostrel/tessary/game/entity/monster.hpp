#ifndef OSTREL_TESSARY_GAME_ENTITY_MONSTER_HPP
#define OSTREL_TESSARY_GAME_ENTITY_MONSTER_HPP

#include <string>
#include <vector>

#include "ostrel/tessary/game/entity/creature.hpp"
#include "ostrel/tessary/game/entity/monster_type.hpp"
#include "ostrel/tessary/scripting/value.hpp"

namespace ostrel::tessary {

// A creature whose behaviour is data: its type's state in the slot of its
// `state` gives its box, flags, damage masks, touch damage, sprite, song and
// side, and runs the event handlers that make it act. Nothing of the state
// is copied into the monster: a change of state changes all of it at once.
class Monster : public creature {
public:
    // At pixel (x, y) bound to the level flag `flag_id` (none when negative):
    // 1 life point, facing right, in state 0. create_monster runs "init".
    Monster(int x, int y, int flag_id, const MonsterTypeDesc& type);
    // A stream whose state lies outside 0..15, or whose type has no file,
    // is damaged.
    explicit Monster(deserializer& d);

    // The creature part, the type's name, life, full life, facing, vertical
    // speed, state, frame, speed, the two script values and the steps spent
    // under water.
    void save(serializer& s) const override;
    // The attributes and methods of its handlers.
    value call_method(identifier id, const std::vector<value>& args) override;
    void set_attribute(identifier id, value v) override;
    // The sprite, then the "draw" event at the drawing position.
    void draw_subpixel(const game::view& view, int x, int y) const override;
    // A boss's life bar, below those drawn before it in the frame.
    void draw_fg() const override;
    // The creature's step; then, unless dead or held by cold: the frame
    // count, drowning, touch damage every 8th frame and the "update" event.
    void update() override;
    bool blocks_missile(int damage_type) const override;
    bool is_wall() const override { return get_state_desc().solid; }
    bool is_ceiling_crawler() const override { return get_state_desc().ceiling_crawler; }
    // Radiance melts cold away; then the masks; a hit the monster survives
    // bleeds or tints it and raises "damage" with 0; a lethal one raises
    // "damage" with 1 and kills it into its death state, by its custom death
    // or as a creature.
    void take_damage(int amount, int damage_type) override;
    // Raises "interact"; true when the state has a handler for it.
    bool interact() override;
    // Raises "notify" with the choice, the code as the event's number.
    void notify(int code, int choice) override;
    int get_z() const override { return type->z; }
    int get_width() const override { return get_state_desc().width; }
    int get_height() const override { return get_state_desc().height; }
    int get_corner_cutoff() const override { return get_state_desc().corner_cutoff; }
    int get_x_offset() const override { return get_state_desc().x_offset; }
    int get_y_offset() const override { return get_state_desc().y_offset; }
    int get_speech_x_offset() const override;
    int get_speech_y_offset() const override { return get_state_desc().speech_y_offset; }
    bool can_leave() const override { return !get_state_desc().no_leave; }
    boost::shared_ptr<Sound> get_music() const override { return get_state_desc().music; }
    bool is_always_active() const override { return get_state_desc().always_active; }
    int get_alignment() const override { return get_state_desc().alignment; }
    std::vector<bitmap_desc> get_bitmap_descs() const override;
    bool is_facing_right() const override { return facing > 0; }
    // Clears the level flag, raises "death" and feeds the wearer of the
    // reaper's ring; the caller ends the monster.
    void handle_death() override;
    bool is_dying() const override { return hp == 0; }
    int get_splatter_type() const override { return get_state_desc().splatter; }

    // Raises "init" with the creation value; the life it leaves is the full
    // life.
    void init(value v);
    // Runs the leave and enter handlers from the current state to the state
    // of slot n & 15, then makes that the state with frame 0. During the
    // handlers `state` still holds the old number.
    void change_state(int n);
    // One step of falling by `dy`, or of rising for a negative `dy`; true
    // when the monster stands or has landed.
    bool apply_gravity();
    // Hands the event to the current state's handler; false when it has
    // none.
    bool call_event_handler(int event, value v, int a = 0, int b = 0, const game::view& view = {0, 0, 0, 0});

    const MonsterTypeDesc& get_type_desc() const { return *type; }
    // The state in the slot of `state`, read afresh at each use.
    const MonsterStateDesc& get_state_desc() const;

    // Kept by the type cache for the whole run.
    const MonsterTypeDesc* type;
    // 0 marks a dying or dead monster.
    int hp = 1;
    // The life that "init" left; the length of a boss bar.
    int max_hp = 0;
    // 1 right, 0 left; scripts may store any number.
    int facing = 1;
    // 2 subpixels per step, downward.
    int dy = 0;
    // The slot of the current state, 0 to 15.
    int state = 0;
    // Steps acted in the current state; the sprite's animation frame.
    int frame = 0;
    // 2 subpixels per step, a magnitude; `facing` gives the direction.
    int speed = 0;
    // Free for the scripts.
    value aux0;
    value aux1;
    // Steps spent under water in a row, up to 32.
    int underwater_count = 0;
};

// A monster of the named type at pixel (x, y), bound to the level flag
// `flag_id`, after its "init" event with the value v; the caller adds it to
// the game. A type without a file raises ostrel::file_not_found.
ptr<entity> create_monster(int x, int y, int flag_id, const std::string& name, value v);
// The same without a level flag.
ptr<entity> create_monster(int x, int y, const std::string& name, value v);

}

#endif
