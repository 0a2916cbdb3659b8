#ifndef OSTREL_TESSARY_GAME_ENTITY_COLLIDABLE_LIST_HPP
#define OSTREL_TESSARY_GAME_ENTITY_COLLIDABLE_LIST_HPP

#include <algorithm>
#include <cstdint>
#include <list>
#include <vector>

#include <boost/iterator/transform_iterator.hpp>

#include "ostrel/tessary/game/entity/entity.hpp"

namespace ostrel::tessary::game {

// Where an object of z goes in a list in z order: before the first object
// whose z, asked now, is greater, so after every object of the same or a
// lower z.
template <class Iterator>
Iterator first_above_z(Iterator first, Iterator last, int z)
{
    return std::find_if(first, last, [z](const ptr<entity>& o) { return o->get_z() > z; });
}

// The list that the collision queries walk, in z order, with the boxes of
// its objects kept by place: a uniform grid of cells, kept up to date as
// the objects move, so that a query looks only at the objects whose boxes
// lie in the cells of its rectangle. Its answers are those of a walk over
// the whole list: the same objects in the list's order.
class collidable_list {
public:
    collidable_list();
    collidable_list(const collidable_list&) = delete;
    collidable_list& operator=(const collidable_list&) = delete;
    ~collidable_list();

private:
    struct entry;

    struct object_of {
        const ptr<entity>& operator()(const entry& e) const { return e.object; }
    };

public:
    using const_iterator = boost::iterators::transform_iterator<object_of, std::list<entry>::const_iterator>;

    const_iterator begin() const { return const_iterator(entries.begin()); }
    const_iterator end() const { return const_iterator(entries.end()); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    // At the place of z (first_above_z).
    void insert_by_z(const ptr<entity>& e, int z);
    void push_back(const ptr<entity>& e);
    // Moves the handles of the dead objects to `dead`, in order, keeping the
    // others' order.
    void take_dead(std::list<ptr<entity>>& dead);
    // Moves every handle to `taken`: the list is empty before any object
    // goes.
    void take_all(std::list<ptr<entity>>& taken);

    // Every object, or only the walls (is_wall).
    enum kind { every_object, walls };

    // The live objects of the kind, in the list's order, whose boxes in 1/8
    // pixel (left = x - 8 * x offset, right = left + 8 * width, and so on)
    // meet the rectangle: right > x1, left < x2, bottom > y1 and top < y2.
    std::vector<ptr<entity>> objects_in(long long x1, long long y1, long long x2, long long y2, kind k) const;
    // The same answer found by walking the whole list and asking every
    // object for its box: what the index must always agree with.
    std::vector<ptr<entity>> objects_in_by_walk(long long x1, long long y1, long long x2, long long y2,
                                                kind k) const;

private:
    // Where an entry's box is kept: not yet, in the cells it covers, in the
    // list of boxes too wide for cells, or nowhere (an entity that does not
    // tell every change of its box is asked for it at every query).
    enum class keeping { unplaced, cells, wide, asked };

    struct cell_range {
        long long min_x, min_y, max_x, max_y;
        bool operator==(const cell_range& o) const
        {
            return min_x == o.min_x && min_y == o.min_y && max_x == o.max_x && max_y == o.max_y;
        }
    };

    struct box {
        long long left, top, right, bottom;
    };

    struct entry final : box_watch {
        entry(collidable_list& owner, const ptr<entity>& object) : owner(owner), object(object) {}
        void box_changed() override { owner.place(*this); }

        collidable_list& owner;
        ptr<entity> object;
        // Ascending in the list's order.
        std::uint64_t order = 0;
        keeping kept = keeping::unplaced;
        // The box as last told, and the cells it covers.
        box last_box = {};
        cell_range cells = {};
        // The query that last looked at the entry.
        mutable unsigned seen_by = 0;
    };

    using entry_list = std::list<entry>;

    static box box_of(const entity& e);
    box current_box(const entry& e) const;

    void inserted(entry_list::iterator i);
    void give_order(entry_list::iterator i);
    void place(entry& e);
    void forget_place(entry& e);
    void take(entry_list::iterator first_taken, std::list<ptr<entity>>& taken);

    entry_list entries;
    // Cells hashed into a fixed number of buckets; a bucket may hold the
    // boxes of several cells.
    std::vector<std::vector<const entry*>> buckets;
    std::vector<const entry*> wide;
    std::vector<const entry*> asked;
    mutable unsigned query_count = 0;
    // Kept between queries, so that a query allocates only its answer.
    mutable std::vector<const entry*> found;
};

}

#endif
