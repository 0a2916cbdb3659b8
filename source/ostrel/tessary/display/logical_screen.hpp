#ifndef OSTREL_TESSARY_DISPLAY_LOGICAL_SCREEN_HPP
#define OSTREL_TESSARY_DISPLAY_LOGICAL_SCREEN_HPP

// The screen that everything is laid out and drawn on, in pixels, whatever
// the size of the window that shows it.
namespace ostrel::tessary::logical_screen {

constexpr int width = 640;
constexpr int height = 480;
constexpr int centre_x = width / 2;
constexpr int centre_y = height / 2;

}

#endif
