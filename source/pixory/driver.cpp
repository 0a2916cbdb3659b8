#include "pixory/driver.hpp"

#include "pixory/opengl/open_opengl.hpp"
#include "pixory/software/sw_driver.hpp"

namespace pixory {

driver::driver(open_function open, const char* name)
    : open(open), name(name), next(first())
{
    first() = this;
}

driver::~driver()
{
    for (driver** link = &first(); *link; link = &(*link)->next) {
        if (*link == this) {
            *link = next;
            break;
        }
    }
}

driver*& driver::first()
{
    static driver* head = nullptr;
    return head;
}

driver* driver::find(const std::string& name)
{
    for (driver* d = first(); d; d = d->next)
        if (name == d->name)
            return d;
    return nullptr;
}

std::vector<driver*> driver::find_all()
{
    std::vector<driver*> all;
    for (driver* d = first(); d; d = d->next)
        all.push_back(d);
    return all;
}

std::vector<std::string> get_drivers()
{
    std::vector<std::string> names;
    for (const driver* d : driver::find_all())
        names.push_back(d->name);
    return names;
}

namespace {

// The drivers built into the library, in order of registration; the list
// reads them in reverse. They are defined here, beside the registry that
// every display reaches, so that linking the static library always keeps
// them. The display falls back to "software" whichever driver was asked for.
driver opengl_driver(&open_opengl, "opengl");
driver software_driver(&open_sw, "software");

}

}
