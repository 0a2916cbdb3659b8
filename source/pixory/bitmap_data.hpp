#ifndef PIXORY_BITMAP_DATA_HPP
#define PIXORY_BITMAP_DATA_HPP

#include <map>
#include <memory>
#include <vector>

#include <boost/rational.hpp>

#include "pixory/bitmap.hpp"
#include "pixory/native_bitmap.hpp"

namespace pixory {

// The pixel store shared by bitmap handles, with the two caches the display
// fills: the driver's native form and copies scaled by exact factors. Every
// pixel data holding a cache is in one marked list, so that the display can
// drop all caches at once.
class bitmap_data {
public:
    bitmap_data();
    // w by h opaque black pixels.
    bitmap_data(unsigned int w, unsigned int h);
    // Copies size, pixels and flags; no caches, not in the marked list.
    bitmap_data(const bitmap_data& other);
    bitmap_data& operator=(const bitmap_data&) = delete;
    ~bitmap_data();

    bool operator!() const { return pixels.empty(); }
    unsigned int get_width() const { return width; }
    unsigned int get_height() const { return height; }
    // Row y, read only; y < height.
    const unsigned int* operator[](unsigned int y) const;

    // Scans the pixels for the transparency flags unless they are valid.
    void set_flags() const;
    bool is_opaque() const;
    bool has_alpha_channel() const;

    // Invalidates the flags and drops the caches.
    void reset_cached();
    // Drops the native form and the scaled copies and leaves the marked list.
    void flush();
    // Enters the marked list (once).
    void mark();
    // The sentinel of the marked list.
    static bitmap_data& root();

    // Pixel-art enlargement by 1 to 4 (Scale2x, Scale3x, Scale2x twice).
    void scale_up(int s);
    // Nearest-neighbour enlargement.
    void scale_up_fast(int s);
    // Each s by s block becomes its average; partial blocks are dropped.
    void scale_down(int s);
    // Writes the Scale2x or Scale3x block of source pixel (x, y), whose 3 by
    // 3 neighbourhood is n[row][column], into the enlarged pixels.
    void double_pixel(const unsigned int (*n)[3], int x, int y);
    void triple_pixel(const unsigned int (*n)[3], int x, int y);

private:
    friend class bitmap;
    friend void intrusive_ptr_add_ref(bitmap_data* d);
    friend void intrusive_ptr_release(bitmap_data* d);

    // Enlarges by 2 or 3 with the pixel-art rule of that factor.
    void scale_up_rule(int s);
    bool in_marked_list() const { return next != this; }

    unsigned int width;
    unsigned int height;
    std::vector<unsigned int> pixels;
    std::unique_ptr<native_bitmap> native;
    std::map<boost::rational<int>, bitmap> scaled;
    mutable bool flags_valid;
    mutable bool has_transparent;
    mutable bool has_translucent;
    bitmap_data* prev;
    bitmap_data* next;
    int ref_count;
};

}

#endif
