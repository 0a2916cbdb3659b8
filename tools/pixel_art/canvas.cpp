/*
 * Draws pixel art into an array of premultiplied pixel words. Every drawing call ends in plot,
 * which clips to the canvas and blends with over, so all shapes share one compositing rule. Filled
 * shapes scan a bounding box and keep the pixels whose centres (x + 0.5, y + 0.5) pass a geometric
 * test. mirror and flip rearrange the array in place.
 */
#include "pixel_art/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <stdexcept>

namespace ostrel::tools {

namespace {

int opacity_of(unsigned int pixel)
{
    // TT counts transparency, so opacity is its complement: 0xFF gives 0 and 0x00 gives 255.
    return 255 - int(pixel >> 24);
}

int channel(unsigned int pixel, int shift)
{
    return int((pixel >> shift) & 0xFF);
}

// Premultiplied "over": the source's colour plus what its transparency lets
// through of the destination.
unsigned int over(unsigned int source, unsigned int destination)
{
    // Example: pixel_with_opacity(0xFF0000, 128) is 0x7F800000. Laid over opaque blue 0x000000FF,
    // keep is 127, so red stays 128, blue becomes (255 * 127 + 127) / 255 = 127 and opacity 128 +
    // 127 = 255, giving 0x0080007F.
    const int keep = 255 - opacity_of(source);
    auto mix = [&](int shift) { return channel(source, shift) + (channel(destination, shift) * keep + 127) / 255; };
    const int opacity = std::min(255, opacity_of(source) + (opacity_of(destination) * keep + 127) / 255);
    return unsigned(255 - opacity) << 24 | unsigned(std::min(255, mix(16))) << 16 |
           unsigned(std::min(255, mix(8))) << 8 | unsigned(std::min(255, mix(0)));
}

// Squared distance from (px, py) to the segment from (x1, y1) to (x2, y2).
double segment_distance2(double px, double py, double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double length2 = dx * dx + dy * dy;
    // t is the point's projection as a fraction of the segment's length. A zero-length segment
    // uses its start, so a capsule with equal ends is a disc.
    double t = length2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = x1 + t * dx - px, ey = y1 + t * dy - py;
    return ex * ex + ey * ey;
}

}

unsigned int pixel_with_opacity(unsigned int rgb, int opacity)
{
    opacity = std::clamp(opacity, 0, 255);
    // Scaling every channel by the opacity makes the result premultiplied.
    auto scaled = [&](int shift) { return unsigned((channel(rgb, shift) * opacity + 127) / 255); };
    return unsigned(255 - opacity) << 24 | scaled(16) << 16 | scaled(8) << 8 | scaled(0);
}

canvas::canvas(int width, int height) : w(width), h(height)
{
    // The cap keeps width * height at most 4096 * 4096 pixels.
    if (width < 1 || height < 1 || width > 4096 || height > 4096)
        throw std::invalid_argument("canvas size must be 1 to 4096 pixels each way");
    data.assign(std::size_t(w) * std::size_t(h), transparent_pixel);
}

unsigned int canvas::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= w || y >= h)
        return transparent_pixel;
    return data[std::size_t(y) * std::size_t(w) + std::size_t(x)];
}

void canvas::plot(int x, int y, unsigned int colour)
{
    if (x < 0 || y < 0 || x >= w || y >= h)
        return;
    unsigned int& pixel = data[std::size_t(y) * std::size_t(w) + std::size_t(x)];
    // Blending the fully transparent word would leave the pixel unchanged, so that word erases
    // instead.
    pixel = colour == transparent_pixel ? transparent_pixel : over(colour, pixel);
}

void canvas::fill_rect(int x, int y, int width, int height, unsigned int colour)
{
    for (int row = std::max(0, y); row < std::min(h, y + height); ++row)
        for (int column = std::max(0, x); column < std::min(w, x + width); ++column)
            plot(column, row, colour);
}

void canvas::vertical_gradient(int x, int y, int width, int height, unsigned int top, unsigned int bottom)
{
    for (int row = 0; row < height; ++row) {
        // t runs from 0 to 255 down the rows: height 3 gives 0, 127 and 255, and a single row
        // takes the top colour. Each row's word has TT 0, so it covers what is below.
        const int t = height > 1 ? row * 255 / (height - 1) : 0;
        auto mix = [&](int shift) {
            return unsigned((channel(top, shift) * (255 - t) + channel(bottom, shift) * t + 127) / 255);
        };
        fill_rect(x, y + row, width, 1, mix(16) << 16 | mix(8) << 8 | mix(0));
    }
}

void canvas::line(int x1, int y1, int x2, int y2, unsigned int colour)
{
    // Bresenham's line with one error term for both axes. From (0,0) to (3,1) it plots (0,0),
    // (1,0), (2,1) and (3,1).
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        plot(x1, y1, colour);
        if (x1 == x2 && y1 == y2)
            return;
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}

void canvas::ellipse(double cx, double cy, double rx, double ry, unsigned int colour)
{
    if (rx <= 0 || ry <= 0)
        return;
    for (int y = std::max(0, int(std::floor(cy - ry))); y <= std::min(h - 1, int(std::ceil(cy + ry))); ++y)
        for (int x = std::max(0, int(std::floor(cx - rx))); x <= std::min(w - 1, int(std::ceil(cx + rx))); ++x) {
            const double ex = (x + 0.5 - cx) / rx, ey = (y + 0.5 - cy) / ry;
            if (ex * ex + ey * ey <= 1.0)
                plot(x, y, colour);
        }
}

void canvas::capsule(double x1, double y1, double x2, double y2, double r, unsigned int colour)
{
    // The segment's extent, grown by r and clipped to the canvas, bounds the search.
    const int left = std::max(0, int(std::floor(std::min(x1, x2) - r)));
    const int right = std::min(w - 1, int(std::ceil(std::max(x1, x2) + r)));
    const int top = std::max(0, int(std::floor(std::min(y1, y2) - r)));
    const int bottom = std::min(h - 1, int(std::ceil(std::max(y1, y2) + r)));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (segment_distance2(x + 0.5, y + 0.5, x1, y1, x2, y2) <= r * r)
                plot(x, y, colour);
}

void canvas::polygon(const std::vector<std::pair<double, double>>& corners, unsigned int colour)
{
    if (corners.size() < 3)
        throw std::invalid_argument("a polygon needs 3 corners or more");
    // Every pixel of the canvas is tested, whatever the polygon's extent.
    for (int y = 0; y < h; ++y) {
        const double py = y + 0.5;
        for (int x = 0; x < w; ++x) {
            const double px = x + 0.5;
            bool inside = false;
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const auto [xi, yi] = corners[i];
                const auto [xj, yj] = corners[j];
                // An edge counts only when it straddles the centre's row. The test is half open,
                // so a shared vertex counts once and a horizontal edge never does. The division
                // runs only after that test passes, so yj - yi is never zero.
                if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
                    inside = !inside;
            }
            if (inside)
                plot(x, y, colour);
        }
    }
}

void canvas::outline(unsigned int colour)
{
    // Reads go to the copy, so pixels set by this pass never count as opaque and the outline stays
    // one pixel thick.
    const canvas before = *this;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!before.is_opaque_at(x, y) && (before.is_opaque_at(x - 1, y) || before.is_opaque_at(x + 1, y) ||
                                               before.is_opaque_at(x, y - 1) || before.is_opaque_at(x, y + 1)))
                plot(x, y, colour);
}

void canvas::speckle(int x, int y, int width, int height, unsigned int seed, int count, unsigned int colour)
{
    if (width < 1 || height < 1)
        return;
    // The standard fixes minstd_rand's sequence exactly, so the art is the
    // same on every machine.
    std::minstd_rand numbers(seed == 0 ? 1 : seed);
    // Each pick draws two numbers, x then y. A pick that lands on a transparent pixel still uses
    // up one of the count.
    for (int i = 0; i < count; ++i) {
        const int px = x + int(numbers() % unsigned(width));
        const int py = y + int(numbers() % unsigned(height));
        if (is_opaque_at(px, py))
            plot(px, py, colour);
    }
}

void canvas::draw(const canvas& other, int dx, int dy)
{
    for (int y = 0; y < other.h; ++y)
        for (int x = 0; x < other.w; ++x) {
            const unsigned int pixel = other.at(x, y);
            // Skipped because plot would erase the destination pixel.
            if (pixel != transparent_pixel)
                plot(x + dx, y + dy, pixel);
        }
}

void canvas::mirror()
{
    for (int y = 0; y < h; ++y)
        std::reverse(data.begin() + std::ptrdiff_t(y) * w, data.begin() + std::ptrdiff_t(y + 1) * w);
}

void canvas::flip()
{
    // Swaps row y with row h - 1 - y over the top half; the middle row of an odd height stays.
    for (int y = 0; y < h / 2; ++y)
        std::swap_ranges(data.begin() + std::ptrdiff_t(y) * w, data.begin() + std::ptrdiff_t(y + 1) * w,
                         data.begin() + std::ptrdiff_t(h - 1 - y) * w);
}

}
