#include "ostrel/tessary/game/entity/collidable_list.hpp"

#include <climits>
#include <list>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "box_entity.hpp"
#include "support/addresses.hpp"

namespace {

using namespace ostrel::tessary;
using game::collidable_list;
using lantrix_test::addresses;

// A box whose z a test sets. One that tells its changes says so when it
// changes its box; one that does not changes it silently, as the heroine
// does.
class shape : public lantrix_test::box_entity {
public:
    shape(int x, int y, int z, bool tells) : box_entity(x, y), z(z), tells(tells) {}

    int get_z() const override { return z; }
    bool tells_box_changes() const override { return tells; }

    // A negative offset is half the size.
    void resize(int w, int h, int xo, int yo)
    {
        width = w;
        height = h;
        x_offset = xo;
        y_offset = yo;
        if (tells)
            box_changed();
    }

    const int z;
    const bool tells;
};

// A room of random shapes changed at random, in a plane of `span` pixels
// whose sides a wrapping level's objects cross (negative places, places
// past the far side), asked after every change for the objects in random
// rectangles, of both kinds, by the index and by a walk over the list.
class random_room {
public:
    random_room(unsigned seed, int span) : random(seed), span(span) {}

    void run(int changes)
    {
        for (int i = 0; i < changes; ++i) {
            change();
            for (int q = 0; q < 4; ++q)
                expect_same_answers();
        }
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
    bool chance(int percent) { return pick(0, 99) < percent; }

    // A place in 1/8 pixel, mostly inside the plane, sometimes far off.
    int place()
    {
        if (chance(3))
            return chance(50) ? INT_MIN / 16 + pick(0, 1000) : INT_MAX / 16 - pick(0, 1000);
        return pick(-span / 4, span + span / 4) * 8 + pick(0, 7);
    }

    // Mostly a creature's size; sometimes huge, empty or turned inside out.
    int size()
    {
        const int roll = pick(0, 99);
        if (roll < 4)
            return pick(span, span * 4);
        if (roll < 8)
            return 0;
        if (roll < 10)
            return -pick(1, 40);
        return pick(1, 64);
    }

    shape* any_shape()
    {
        auto i = list.begin();
        std::advance(i, pick(0, static_cast<int>(list.size()) - 1));
        return static_cast<shape*>(i->get());
    }

    void add()
    {
        const ptr<shape> s(new shape(0, 0, pick(0, 4) * 4, !chance(10)));
        s->x = place();
        s->y = place();
        s->resize(size(), size(), pick(-8, 40), pick(-8, 40));
        s->wall = chance(30);
        if (chance(30))
            list.push_back(s);
        else
            list.insert_by_z(s, s->z);
        // Now and then an object goes in twice.
        if (chance(2))
            list.push_back(s);
    }

    void change()
    {
        const int roll = pick(0, 99);
        if (list.size() < 20 || roll < 15) {
            add();
            return;
        }
        shape* s = any_shape();
        if (roll < 25) {
            s->alive = false;
        } else if (roll < 30) {
            std::list<ptr<entity>> dead;
            list.take_dead(dead);
        } else if (roll < 70) {
            // A step or a jump, one coordinate at a time as movement goes.
            s->x += chance(80) ? pick(-40, 40) : place() - s->x;
            s->y += chance(80) ? pick(-40, 40) : place() - s->y;
        } else if (roll < 85) {
            s->resize(size(), size(), pick(-8, 40), pick(-8, 40));
        } else if (roll < 95) {
            s->wall = !s->wall;
        } else if (roll < 97) {
            std::list<ptr<entity>> taken;
            list.take_all(taken);
        } else if (chance(50)) {
            list.push_back(ptr<entity>(s));
        } else {
            list.insert_by_z(ptr<entity>(s), s->z);
        }
    }

    // A rectangle as the queries ask for: small ones where the objects are,
    // sometimes huge, empty or reversed.
    void expect_same_answers()
    {
        long long x1 = place();
        long long y1 = place();
        long long x2 = x1 + 8LL * pick(0, 80);
        long long y2 = y1 + 8LL * pick(0, 80);
        const int roll = pick(0, 99);
        if (roll < 5) {
            x1 = -8LL * span;
            x2 = 16LL * span;
        } else if (roll < 8) {
            std::swap(x1, x2);
        } else if (roll < 10) {
            x1 = LLONG_MIN / 4;
            y1 = LLONG_MIN / 4;
            x2 = LLONG_MAX / 4;
            y2 = LLONG_MAX / 4;
        }
        for (const collidable_list::kind k : {collidable_list::every_object, collidable_list::walls}) {
            const std::vector<ptr<entity>> by_index = list.objects_in(x1, y1, x2, y2, k);
            const std::vector<ptr<entity>> by_walk = list.objects_in_by_walk(x1, y1, x2, y2, k);
            ASSERT_EQ(addresses(by_index), addresses(by_walk))
                << "rectangle " << x1 << ", " << y1 << ", " << x2 << ", " << y2 << " of kind " << k;
        }
    }

    std::mt19937 random;
    const int span;
    collidable_list list;
};

struct room_case {
    unsigned seed;
    int span;
};

class collidable_list_random_rooms : public testing::TestWithParam<room_case> {};

TEST_P(collidable_list_random_rooms, answer_as_a_walk_over_the_list)
{
    random_room(GetParam().seed, GetParam().span).run(1500);
}

INSTANTIATE_TEST_SUITE_P(rooms, collidable_list_random_rooms,
                         testing::Values(room_case{1, 640}, room_case{2, 1280}, room_case{3, 4000},
                                         room_case{4, 200}));

TEST(collidable_list, keeps_the_order_of_insertion_by_z_and_touching_boxes_are_not_taken)
{
    collidable_list list;
    const ptr<shape> back(new shape(10, 10, 4, true));
    const ptr<shape> front(new shape(10, 10, 20, true));
    const ptr<shape> middle(new shape(10, 10, 8, true));
    const ptr<shape> also_middle(new shape(10, 10, 8, false));
    for (const ptr<shape>& s : {back, front, middle, also_middle})
        list.insert_by_z(s, s->z);
    EXPECT_EQ(addresses(list.objects_in(0, 0, 8, 8, collidable_list::every_object)),
              (std::vector<const void*>{back.get(), middle.get(), also_middle.get(), front.get()}));
    // Boxes from pixel -6 to 26: a rectangle ending at -6 or starting at 26
    // only touches them.
    EXPECT_TRUE(list.objects_in(-100, -100, -48, 8, collidable_list::every_object).empty());
    EXPECT_TRUE(list.objects_in(208, 0, 300, 8, collidable_list::every_object).empty());
    EXPECT_EQ(list.objects_in(-100, -100, -47, 8, collidable_list::every_object).size(), 4u);
}

TEST(collidable_list, follows_moves_and_told_changes_and_lets_go_of_what_it_gave_up)
{
    collidable_list list;
    const ptr<shape> s(new shape(0, 0, 16, true));
    list.push_back(s);
    s->x = 8000;
    EXPECT_TRUE(list.objects_in(0, 0, 8, 8, collidable_list::every_object).empty());
    EXPECT_EQ(list.objects_in(8000, 0, 8008, 8, collidable_list::every_object).size(), 1u);
    s->resize(4000, 32, 2000, -1);
    EXPECT_EQ(list.objects_in(0, 0, 8, 8, collidable_list::every_object).size(), 1u);
    s->wall = true;
    EXPECT_EQ(list.objects_in(0, 0, 8, 8, collidable_list::walls).size(), 1u);
    std::list<ptr<entity>> taken;
    list.take_all(taken);
    EXPECT_EQ(s->get_box_watch(), nullptr);
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken.front(), s);
}

}
