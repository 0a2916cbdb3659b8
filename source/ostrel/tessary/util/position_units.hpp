#ifndef OSTREL_TESSARY_UTIL_POSITION_UNITS_HPP
#define OSTREL_TESSARY_UTIL_POSITION_UNITS_HPP

namespace ostrel::tessary {

// Positions come in three units: pixels; eighths of a pixel, in which objects
// move and collide; and subpixels, 1/256 pixel, in which everything is drawn.
constexpr int eighth_shift = 3;
constexpr int subpixel_shift = 8;
constexpr int eighths_per_pixel = 1 << eighth_shift;
constexpr int subpixels_per_pixel = 1 << subpixel_shift;
constexpr int subpixels_per_eighth = subpixels_per_pixel / eighths_per_pixel;

// Going to a finer unit multiplies in the argument's own (promoted) type: a
// caller that needs room beyond int passes a wide value, for instance
// pixel_to_eighth<long long>(n).
template <typename T>
constexpr auto pixel_to_eighth(T pixels)
{
    return pixels * eighths_per_pixel;
}

template <typename T>
constexpr auto pixel_to_subpixel(T pixels)
{
    return pixels * subpixels_per_pixel;
}

template <typename T>
constexpr auto eighth_to_subpixel(T eighths)
{
    return eighths * subpixels_per_eighth;
}

// Going to a coarser unit shifts right, which rounds toward minus infinity
// also for negative positions.
template <typename T>
constexpr auto eighth_to_pixel(T eighths)
{
    return eighths >> eighth_shift;
}

// Sums of two positions are made wide by the caller so that they cannot
// overflow on the way.
constexpr int subpixel_to_pixel(long long subpixels)
{
    return static_cast<int>(subpixels >> subpixel_shift);
}

}

#endif
