/*
 * Stores the pixels shared by bitmap handles, computes the transparency flags on first query, and
 * keeps an intrusive doubly linked list of pixel data behind a static sentinel. While outside the
 * list an object's prev and next point at itself; mark links it right after the sentinel and flush
 * unlinks it. The boost::intrusive_ptr hooks count references and delete the data at zero, whose
 * destructor drops its caches and leaves the list.
 */
#include "pixory/bitmap_data.hpp"

#include "ostrel/util/assert.hpp"

namespace pixory {

bitmap_data::bitmap_data()
    : width(0), height(0), flags_valid(true), has_transparent(false), has_translucent(false),
      prev(this), next(this), ref_count(0)
{
}

// The size is multiplied in std::size_t so that the pixel count does not wrap in unsigned int; the
// flags are left for set_flags to compute on first query.
bitmap_data::bitmap_data(unsigned int w, unsigned int h)
    : width(w), height(h), pixels(std::size_t(w) * h, 0u), flags_valid(false),
      has_transparent(false), has_translucent(false), prev(this), next(this), ref_count(0)
{
}

// The copy starts with its own self links and a count of 0, so a handle that takes it raises the
// count to 1.
bitmap_data::bitmap_data(const bitmap_data& other)
    : width(other.width), height(other.height), pixels(other.pixels),
      flags_valid(other.flags_valid), has_transparent(other.has_transparent),
      has_translucent(other.has_translucent), prev(this), next(this), ref_count(0)
{
}

bitmap_data::~bitmap_data()
{
    flags_valid = false;
    // Unlinking here keeps the list's neighbours from pointing at freed data.
    flush();
}

const unsigned int* bitmap_data::operator[](unsigned int y) const
{
    OSTREL_ASSERT(y < this->height);
    // For example width 640 and y 2 give the offset 1280.
    return pixels.data() + std::size_t(y) * width;
}

void bitmap_data::set_flags() const
{
    if (flags_valid)
        return;
    bool transparent = false;
    bool translucent = false;
    // TT 255 marks a transparent pixel and 1 to 254 a translucent one, so 0x80FF0000 sets
    // translucent; the flags are mutable so const queries can cache them.
    for (unsigned int p : pixels) {
        const unsigned int tt = p >> 24;
        transparent |= tt == 255;
        translucent |= tt != 0 && tt != 255;
    }
    has_transparent = transparent;
    has_translucent = translucent;
    flags_valid = true;
}

bool bitmap_data::is_opaque() const
{
    set_flags();
    // An image without pixels counts as opaque.
    return !has_transparent && !has_translucent;
}

bool bitmap_data::has_alpha_channel() const
{
    set_flags();
    return has_translucent;
}

void bitmap_data::reset_cached()
{
    flags_valid = false;
    flush();
}

void bitmap_data::flush()
{
    native.reset();
    // Dropping a scaled copy may unlink other pixel data (the copy's own
    // caches); this one's links are read only afterwards.
    scaled.clear();
    // On data outside the list prev and next are this, so these writes leave it unchanged and
    // flush is harmless there.
    prev->next = next;
    next->prev = prev;
    prev = this;
    next = this;
}

void bitmap_data::mark()
{
    if (in_marked_list())
        return;
    OSTREL_ASSERT(this->prev == this);
    bitmap_data& head = root();
    // Inserted between the sentinel and its old successor.
    next = head.next;
    prev = &head;
    head.next->prev = this;
    head.next = this;
}

bitmap_data& bitmap_data::root()
{
    // Never destroyed: pixel data held by statics may leave the list after
    // the end of main, in any order.
    static bitmap_data* const sentinel = new bitmap_data;
    return *sentinel;
}

void intrusive_ptr_add_ref(bitmap_data* d)
{
    ++d->ref_count;
}

void intrusive_ptr_release(bitmap_data* d)
{
    if (--d->ref_count == 0)
        delete d;
}

}
