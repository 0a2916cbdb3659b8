#ifndef OSTREL_TESSARY_GAME_ENTITY_OVERLAND_PLAYER_HPP
#define OSTREL_TESSARY_GAME_ENTITY_OVERLAND_PLAYER_HPP

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ostrel/tessary/game/entity/entity.hpp"

namespace ostrel::tessary {

// The heroine on an overland map, seen from above: she goes from cell
// centre to cell centre of the level's primary map, on foot, in a boat or
// on the dragon. Only saved games bring one into a game.
class overland_player : public entity {
public:
    enum mode_type { walking = 0, in_boat = 1, flying = 2, taking_off = 3, landing = 4 };

    // At pixel (x, y); sets the timed effects of the side view to 0.
    overland_player(int x, int y, int dir, bool on_dragon);
    // A direction, mode or timer that the game never writes is a damaged
    // stream; a position off the walker's grid is moved to the nearest cell
    // centre.
    explicit overland_player(deserializer& d);

    void save(serializer& s) const override;
    value call_method(identifier id, const std::vector<value>& args) override;
    void set_attribute(identifier id, value v) override;
    void draw_subpixel(const game::view& view, int x, int y) const override;
    void update() override;
    bool is_always_active() const override { return true; }

    // 0 up, 2 right, 4 down, 6 left.
    int dir = 4;
    int mode = walking;
    // Steps of the current take-off or landing.
    int timer = 0;

private:
    void arrive();
    // Tries the neighbouring cell in `dir`; false when it lies outside the
    // map, so that the step goes on.
    bool try_step();
    void use_fire();
};

// What the walker leaves lying on the map: it is saved as a plain entity
// and stays active wherever the view is.
class overland_vehicle : public entity {
public:
    using entity::entity;

    void save(serializer& s) const override;
    bool is_always_active() const override { return true; }
};

// A boat left on the water, boarded by walking into its cell.
class boat : public overland_vehicle {
public:
    using overland_vehicle::overland_vehicle;
    boat(int x, int y) : overland_vehicle(x, y, -1) {}

    void draw_subpixel(const game::view& view, int x, int y) const override;
    int get_z() const override { return 0; }
};

// The dragon left on the ground after a landing.
class dragon : public overland_vehicle {
public:
    using overland_vehicle::overland_vehicle;
    dragon(int x, int y) : overland_vehicle(x, y, -1) {}

    void draw_subpixel(const game::view& view, int x, int y) const override;
    int get_z() const override { return 1; }
};

// An invisible point that sends the walker (or, air-only, the dragon) to
// the destination of the side from which it is entered.
class transfer_point : public entity {
public:
    using destination = std::pair<std::string, int>;

    // Sides 0 top, 1 right, 2 bottom, 3 left: four or more entries give the
    // first four, two or three give 0, 1, 1, 0, one gives it to all.
    transfer_point(int x, int y, int flag_id, const std::vector<destination>& list, bool air_only);
    explicit transfer_point(deserializer& d);

    void save(serializer& s) const override;
    void draw_subpixel(const game::view&, int, int) const override {}

    std::array<destination, 4> destinations;
    bool air_only = false;
};

ptr<entity> create_overland_player(int x, int y, int dir, bool on_dragon);
ptr<entity> create_transfer_point(int x, int y, int flag_id, const std::vector<std::pair<std::string, int>>& list,
                                  bool air_only);
ptr<entity> create_boat(int x, int y);
ptr<entity> create_dragon(int x, int y);

}

#endif
