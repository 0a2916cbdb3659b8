/*
 * Builds, composes and blends affine colour matrices of bytes. Weights are in units of 1/255, so
 * composition divides each row-by-column sum by 255 before the offset is added, and every result
 * is truncated into a byte.
 */
#include "pixory/color_transform.hpp"

#include "ostrel/util/assert.hpp"

namespace pixory {

color_transform::color_transform()
    : entries{}
{
    // A weight of 255 stands for 1, so the diagonal passes each channel through unchanged.
    for (int c = 0; c < 3; ++c)
        entries[c][c] = 255;
}

color_transform::color_transform(unsigned int mul, unsigned int grey, unsigned int add)
    : entries{}
{
    // Grey weights of input red, green and blue; each share truncates on its own.
    static const unsigned int grey_percent[3] = {30, 60, 10};
    for (int c = 0; c < 3; ++c) {
        // Shift 16 picks red for row 0, 8 green for row 1, 0 blue for row 2.
        const int shift = 16 - 8 * c;
        const unsigned int m = (mul >> shift) & 0xFF;
        const unsigned int g = (grey >> shift) & 0xFF;
        for (int i = 0; i < 3; ++i)
            entries[c][i] = static_cast<unsigned char>(g * grey_percent[i] / 100 + (i == c ? m : 0));
        entries[c][3] = static_cast<unsigned char>((add >> shift) & 0xFF);
    }
}

unsigned char color_transform::operator()(int row, int column) const
{
    OSTREL_ASSERT(row >= 0 && row < 3 && column >= 0 && column < 4);
    return entries[row][column];
}

unsigned char& color_transform::operator()(int row, int column)
{
    OSTREL_ASSERT(row >= 0 && row < 3 && column >= 0 && column < 4);
    return entries[row][column];
}

color_transform operator*(const color_transform& a, const color_transform& b)
{
    // The matrix product b times a; a's offsets are carried through b's
    // weights and b's own offsets added after.
    color_transform c;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            unsigned int sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += b(i, k) * a(k, j);
            sum /= 255;
            if (j == 3)
                sum += b(i, 3);
            c(i, j) = static_cast<unsigned char>(sum);
        }
    }
    return c;
}

color_transform& color_transform::operator*=(const color_transform& b)
{
    // Calls the free operator with this on the left, so this transform applies first and b after.
    return *this = *this * b;
}

color_transform mix_colors(const color_transform& a, const color_transform& b,
                           boost::rational<int> f)
{
    const int n = f.numerator();
    const int d = f.denominator();
    color_transform c;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            c(i, j) = static_cast<unsigned char>((a(i, j) * n + b(i, j) * (d - n)) / d);
    return c;
}

}
