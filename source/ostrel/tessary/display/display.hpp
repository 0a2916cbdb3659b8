#ifndef OSTREL_TESSARY_DISPLAY_DISPLAY_HPP
#define OSTREL_TESSARY_DISPLAY_DISPLAY_HPP

#include <string>

#include "pixory/display_settings.hpp"

// The engine's screen: opening the one pixory::display, presenting frames and
// filling rectangles on it. Positions are pixels of the logical screen, or
// 1/256 pixel in the "subpixel" forms. Bar and rectangle colours are pixel
// words 0xTTRRGGBB (0 opaque black), not the 0xRRGGBBAA of texts.
namespace ostrel::tessary::display {

// Opens the display, or reopens it with new settings; the graphics library
// falls back to other drivers and smaller zoom factors. The first opening of
// the run sets the window icon before the video mode exists. The
// pixory::display object must exist; pixory::exception passes on when no
// driver opens.
void init(const pixory::display_settings& settings);
// The same, except that settings which no driver and zoom can open are
// given up for those in effect before, which open again, so that the display
// never stays closed; the result is then false.
bool init_or_keep_previous(const pixory::display_settings& settings);
// Presents the finished frame.
void show_back_buffer();
// After the application was inactive.
void restore();
// The screenshot key's hook; screenshots are not taken.
void capture_screenshot();
// The zoom factor of the open display, 1 to 4.
int get_scale();
// The settings in effect of the open display, after any fall-back.
const pixory::display_settings& get_settings();
// A text describing the display; empty.
std::string get_details();

// A filled rectangle; nothing when w or h is not positive.
void draw_bar(int x, int y, int w, int h, unsigned int colour);
// The same in 1/256 pixel: the columns from x >> 8 up to, not including,
// (x + w) >> 8, and the rows likewise.
void draw_subpixel_bar(int x, int y, int w, int h, unsigned int colour);
// A one-pixel outline, drawn as four bars.
void draw_rectangle(int x, int y, int w, int h, unsigned int colour);
void draw_subpixel_rectangle(int x, int y, int w, int h, unsigned int colour);

// Sets the window icon from "icon.bmp" of the data files, magenta
// transparent. A missing file throws ostrel::file_not_found; a file that is
// no BMP is logged and the window keeps no icon.
void set_icon();

}

#endif
