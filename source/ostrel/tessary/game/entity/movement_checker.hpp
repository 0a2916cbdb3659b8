#ifndef OSTREL_TESSARY_GAME_ENTITY_MOVEMENT_CHECKER_HPP
#define OSTREL_TESSARY_GAME_ENTITY_MOVEMENT_CHECKER_HPP

namespace ostrel::tessary {

class entity;

// One obstacle edge, in 1/8 pixel: the points start + k steps in `dir` for k
// from 0 to `length` (a diagonal step moves one on both axes). The solid
// material lies on the left of the edge's direction. Positions are wide so
// that boxes and searched areas near the ends of the int range never
// overflow.
struct bound {
    long long x;
    long long y;
    int dir;
    long long length;
};

// The obstacle search of one movement query. It collects the obstacle edges
// of an area of the level (the sides and half-tile diagonals of the primary
// map's cells, the map's borders for movers that may not leave it, the boxes
// of wall objects) and narrows `dist` by each through its policy:
// - normal_movement: how far the mover can travel in `dir` before it meets
//   an edge facing against the move;
// - surface_touch: whether an edge lies exactly on the mover's side or cut
//   corner facing `dir` (dist 0);
// - can_fall: whether an edge lies exactly under the flat part of the
//   mover's bottom (dist 0).
// The mover is its collision box with the corners cut at 45 degrees, an
// octagon measured along x, y and the diagonals x + y and x - y.
class MovementChecker {
public:
    enum policy { normal_movement, surface_touch, can_fall };

    // Takes the mover's box now; `dir` (0 to 7) is unused by can_fall.
    MovementChecker(const entity* mover, int dist, policy kind, int dir);

    // Searches the area, right and bottom exclusive, for the edges that
    // `bound_flags` (TileMap::BOUND_*) selects; it never holds both sides of
    // an opposite pair. Only lowers dist.
    void check_area(long long left, long long top, long long right, long long bottom, int bound_flags);
    // Narrows dist by one edge.
    void handle_obstacle(bound b);

    const entity* mover;
    // The remaining allowed distance; never raised, never below 0.
    int dist;
    long long left;
    long long right;
    long long top;
    long long bottom;
    long long corner;

private:
    void narrow_move(bound b);
    void narrow_touch(const bound& b);
    void narrow_fall(bound b);
    void lower_dist(long long d);

    policy kind;
    int dir;
};

}

#endif
