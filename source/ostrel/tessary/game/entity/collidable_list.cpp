/*
 * Keeps the collidable objects in z order and indexes their boxes in a hashed grid of cells. Each
 * entry is its entity's box watch, so every change of an anchor calls `place`, which moves the
 * entry between buckets. Boxes too wide for cells go to a wide list, and entities that do not
 * report changes go to an asked list. A query gathers entries from the buckets of its cells and
 * from both lists, checks each box, and sorts the hits by order number so they come out in list
 * order. Order numbers are spread apart on insertion and given anew when no gap is left.
 */
#include "ostrel/tessary/game/entity/collidable_list.hpp"

#include <algorithm>
#include <iterator>
#include <limits>

#include "ostrel/tessary/util/position_units.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary::game {

namespace {

// Cells of 64 pixels: a creature's box covers one to four of them, and so
// does the rectangle of one of its moves.
constexpr long long cell_size = pixel_to_eighth(64);
// Different cells can share a bucket, so a bucket may hold boxes far from the query; the box test
// in `objects_in` filters them out.
constexpr std::size_t bucket_count = 4096;
// A box over more cells than this is kept in the wide list, and a query over
// more cells than this walks the whole list.
constexpr long long most_cells = 64;
// The gap between neighbours' order numbers when they are given anew:
// insertions between two neighbours halve it.
constexpr std::uint64_t order_spacing = std::uint64_t(1) << 32;

// Rounds toward minus infinity, with 512 eighths to a cell. For example 0 and 511 fall in cell 0,
// -1 and -512 in cell -1, and -513 in cell -2.
long long cell_of(long long v)
{
    return v >= 0 ? v / cell_size : -((-(v + 1)) / cell_size) - 1;
}

// The cells of both corners' closed span: a box that meets a rectangle by
// the rule of the queries shares at least one point of these spans with
// it, also when a side is empty or reversed.
template <class Range>
Range cells_spanned(long long x1, long long y1, long long x2, long long y2)
{
    return {cell_of(std::min(x1, x2)), cell_of(std::min(y1, y2)), cell_of(std::max(x1, x2)),
            cell_of(std::max(y1, y2))};
}

long long cell_count(long long min_x, long long min_y, long long max_x, long long max_y)
{
    // Both spans are inclusive, so 3 columns by 2 rows gives 6. A span wider or taller than the
    // cap returns cap + 1 before any product is taken, which keeps huge rectangles from
    // overflowing.
    const long long w = max_x - min_x + 1;
    const long long h = max_y - min_y + 1;
    return w > most_cells || h > most_cells ? most_cells + 1 : w * h;
}

std::size_t bucket_index(long long cell_x, long long cell_y)
{
    const auto h = static_cast<std::uint64_t>(cell_x) * 0x9E3779B97F4A7C15ull
                   ^ static_cast<std::uint64_t>(cell_y) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>(h >> 40) % bucket_count;
}

template <class T>
void erase_one(std::vector<const T*>& v, const T* p)
{
    // The last entry is swapped into the gap. Order inside a bucket or the wide list does not
    // matter, because query answers are sorted by order number.
    const auto i = std::find(v.begin(), v.end(), p);
    OSTREL_ASSERT(i != v.end());
    *i = v.back();
    v.pop_back();
}

template <class T>
void erase_in_order(std::vector<const T*>& v, const T* p)
{
    // This keeps the order of the remaining asked entries.
    v.erase(std::find(v.begin(), v.end(), p));
}

}

collidable_list::collidable_list() : buckets(bucket_count)
{
}

collidable_list::~collidable_list()
{
    // Taking every entry clears the box watches that point into the entries before they are freed;
    // the handles go when `taken` is destroyed.
    std::list<ptr<entity>> taken;
    take_all(taken);
}

collidable_list::box collidable_list::box_of(const entity& e)
{
    // Computed in `long long`, so extreme offsets or sizes cannot overflow.
    const long long left = e.x - pixel_to_eighth<long long>(e.get_x_offset());
    const long long top = e.y - pixel_to_eighth<long long>(e.get_y_offset());
    return {left, top, left + pixel_to_eighth<long long>(e.get_width()),
            top + pixel_to_eighth<long long>(e.get_height())};
}

collidable_list::box collidable_list::current_box(const entry& e) const
{
    // Asked entries are measured afresh; any other entry's `last_box` is kept current by
    // `box_changed`.
    return e.kept == keeping::asked ? box_of(*e.object) : e.last_box;
}

void collidable_list::insert_by_z(const ptr<entity>& e, int z)
{
    // `first_above_z` walks the transforming iterators, and `base()` gives the list position to
    // insert before.
    inserted(entries.emplace(first_above_z(begin(), end(), z).base(), *this, e));
}

void collidable_list::push_back(const ptr<entity>& e)
{
    inserted(entries.emplace(entries.end(), *this, e));
}

void collidable_list::inserted(entry_list::iterator i)
{
    // The order number comes first, so the entry sorts correctly from its first query.
    give_order(i);
    entity& e = *i->object;
    // An object in the list twice is watched through its first entry; the
    // others are asked at every query.
    if (e.tells_box_changes() && !e.get_box_watch()) {
        e.set_box_watch(&*i);
        place(*i);
    } else {
        i->kept = keeping::asked;
        asked.push_back(&*i);
    }
}

void collidable_list::give_order(entry_list::iterator i)
{
    // For example, with no neighbours, before = 0 and after = the maximum, so the order is 2^32.
    // Between 2^32 and 2^33 it is 2^32 + 2^31. When the gap is under 2, every entry is renumbered
    // 2^32 apart in list order, the new one included.
    const std::uint64_t before = i == entries.begin() ? 0 : std::prev(i)->order;
    const auto next = std::next(i);
    const std::uint64_t after = next == entries.end() ? std::numeric_limits<std::uint64_t>::max() : next->order;
    if (after - before >= 2) {
        i->order = before + std::min((after - before) / 2, order_spacing);
        return;
    }
    std::uint64_t order = 0;
    for (entry& e : entries)
        e.order = order += order_spacing;
}

void collidable_list::place(entry& e)
{
    // `last_box` is always updated, even when the cells stay the same.
    e.last_box = box_of(*e.object);
    const box& b = e.last_box;
    const auto cells = cells_spanned<cell_range>(b.left, b.top, b.right, b.bottom);
    const bool fits = cell_count(cells.min_x, cells.min_y, cells.max_x, cells.max_y) <= most_cells;
    // A move within the same cells leaves the buckets alone.
    if (fits && e.kept == keeping::cells && cells == e.cells)
        return;
    // The old place must be removed while `kept` and `cells` still describe it.
    forget_place(e);
    e.cells = cells;
    if (!fits) {
        e.kept = keeping::wide;
        wide.push_back(&e);
        return;
    }
    e.kept = keeping::cells;
    for (long long cy = cells.min_y; cy <= cells.max_y; ++cy)
        for (long long cx = cells.min_x; cx <= cells.max_x; ++cx)
            buckets[bucket_index(cx, cy)].push_back(&e);
}

void collidable_list::forget_place(entry& e)
{
    // An entry is in exactly one place, given by `kept`: some buckets, the wide list, the asked
    // list or none.
    switch (e.kept) {
    case keeping::unplaced:
        break;
    case keeping::cells:
        for (long long cy = e.cells.min_y; cy <= e.cells.max_y; ++cy)
            for (long long cx = e.cells.min_x; cx <= e.cells.max_x; ++cx)
                erase_one(buckets[bucket_index(cx, cy)], static_cast<const entry*>(&e));
        break;
    case keeping::wide:
        erase_one(wide, static_cast<const entry*>(&e));
        break;
    case keeping::asked:
        erase_in_order(asked, static_cast<const entry*>(&e));
        break;
    }
}

void collidable_list::take(entry_list::iterator i, std::list<ptr<entity>>& taken)
{
    forget_place(*i);
    // Only the entry that watches the object clears the watch; a second entry of the same object
    // never held it.
    if (i->object->get_box_watch() == &*i)
        i->object->set_box_watch(nullptr);
    taken.push_back(std::move(i->object));
    entries.erase(i);
}

void collidable_list::take_dead(std::list<ptr<entity>>& dead)
{
    for (auto i = entries.begin(); i != entries.end();) {
        // The following iterator is taken first, because `take` erases `i`.
        const auto next = std::next(i);
        if (!i->object->alive)
            take(i, dead);
        i = next;
    }
}

void collidable_list::take_all(std::list<ptr<entity>>& taken)
{
    while (!entries.empty())
        take(entries.begin(), taken);
}

std::vector<ptr<entity>> collidable_list::objects_in(long long x1, long long y1, long long x2, long long y2,
                                                     kind k) const
{
    // The kind first: it spares asking for the boxes that are not kept.
    const auto meets = [&](const entry& e) {
        if (!e.object->alive || (k == walls && !e.object->is_wall()))
            return false;
        const box b = current_box(e);
        return b.right > x1 && b.left < x2 && b.bottom > y1 && b.top < y2;
    };
    const auto cells = cells_spanned<cell_range>(x1, y1, x2, y2);
    std::vector<ptr<entity>> v;
    // A very large rectangle walks the list itself, which already gives list order without
    // sorting.
    if (cell_count(cells.min_x, cells.min_y, cells.max_x, cells.max_y) > most_cells) {
        for (const entry& e : entries)
            if (meets(e))
                v.push_back(e.object);
        return v;
    }
    // An entry spanning several cells, or several cells hashed into one bucket, is seen more than
    // once; the mark makes each entry count once per query.
    const unsigned query = ++query_count;
    found.clear();
    for (long long cy = cells.min_y; cy <= cells.max_y; ++cy)
        for (long long cx = cells.min_x; cx <= cells.max_x; ++cx)
            for (const entry* e : buckets[bucket_index(cx, cy)])
                if (e->seen_by != query) {
                    e->seen_by = query;
                    if (meets(*e))
                        found.push_back(e);
                }
    // Wide and asked entries are in no bucket, so they are checked here without the mark.
    for (const std::vector<const entry*>* unplaced : {&wide, &asked})
        for (const entry* e : *unplaced)
            if (meets(*e))
                found.push_back(e);
    // Two entries of one object both stay in the answer, as they would in a walk over the list.
    std::sort(found.begin(), found.end(), [](const entry* a, const entry* b) { return a->order < b->order; });
    v.reserve(found.size());
    for (const entry* e : found)
        v.push_back(e->object);
    return v;
}

std::vector<ptr<entity>> collidable_list::objects_in_by_walk(long long x1, long long y1, long long x2,
                                                             long long y2, kind k) const
{
    std::vector<ptr<entity>> v;
    for (const entry& e : entries) {
        // Every box is measured afresh here, so the answer does not depend on any kept state.
        const box b = box_of(*e.object);
        if (e.object->alive && b.right > x1 && b.left < x2 && b.bottom > y1 && b.top < y2
            && (k == every_object || e.object->is_wall()))
            v.push_back(e.object);
    }
    return v;
}

}
