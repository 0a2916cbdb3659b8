#ifndef OSTREL_TESSARY_GAME_ENTITY_BOX_WATCH_HPP
#define OSTREL_TESSARY_GAME_ENTITY_BOX_WATCH_HPP

namespace ostrel::tessary {

// Told when an entity's collision box may have changed: the game's
// collision index, which keeps the boxes by place, watches the entities of
// its collidable list.
class box_watch {
public:
    virtual void box_changed() = 0;

protected:
    ~box_watch() = default;
};

// A coordinate of an entity's anchor, in 1/8 pixel: it reads and is written
// as an int, and a change tells the entity's watch, so that no move can
// leave the collision index behind. A copy is a plain value: the watch
// stays with the entity.
class anchor_coordinate {
public:
    anchor_coordinate(int v) : v(v) {}
    anchor_coordinate(const anchor_coordinate& other) : v(other.v) {}

    operator int() const { return v; }

    anchor_coordinate& operator=(int n)
    {
        if (n != v) {
            v = n;
            if (watch)
                watch->box_changed();
        }
        return *this;
    }
    anchor_coordinate& operator=(const anchor_coordinate& other) { return *this = other.v; }
    anchor_coordinate& operator+=(int d) { return *this = v + d; }
    anchor_coordinate& operator-=(int d) { return *this = v - d; }

    // Null when nothing watches.
    box_watch* watch = nullptr;

private:
    int v;
};

}

#endif
