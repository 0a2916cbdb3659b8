#ifndef PIXORY_DRIVER_HPP
#define PIXORY_DRIVER_HPP

#include <memory>
#include <string>
#include <vector>

#include "pixory/display_impl.hpp"
#include "pixory/display_settings.hpp"

namespace pixory {

// A named display driver. Drivers are static objects, registered at static
// initialisation; each new one goes to the head of the list, so the list
// reads the most recently registered first.
//
// A driver's open function sets a video mode for the settings (through
// set_video_mode, which may grow the borders) and returns its display_impl,
// or throws pixory::exception; the display then tries a smaller zoom and
// then the next driver. The settings it is given carry the driver's own name
// and the zoom to try.
//
// The drivers built into the library are listed at the end of driver.cpp.
class driver {
public:
    typedef std::unique_ptr<display_impl> (*open_function)(const display_settings& s);

    driver(open_function open, const char* name);
    // Leaves the list.
    ~driver();
    driver(const driver&) = delete;
    driver& operator=(const driver&) = delete;

    // The head of the list.
    static driver*& first();
    // The first driver of that name from the head, or null.
    static driver* find(const std::string& name);
    // Every driver from the head.
    static std::vector<driver*> find_all();

    const open_function open;
    const char* const name;
    driver* next;
};

// The names of every driver, the most recently registered first.
std::vector<std::string> get_drivers();

}

#endif
