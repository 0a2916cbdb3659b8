#include "pixory/opengl/swap_control.hpp"

#include <GL/glx.h>

namespace pixory {
namespace detail {

bool enable_vertical_sync()
{
    typedef int (*set_interval)(unsigned int);
    const auto get = [](const char* name) {
        return reinterpret_cast<set_interval>(
            glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
    };
    if (const set_interval mesa = get("glXSwapIntervalMESA"))
        return mesa(1) == 0;
    // An indirect context (a remote or virtual X server) refuses the SGI
    // request with an X error that ends the program.
    const set_interval sgi = get("glXSwapIntervalSGI");
    if (sgi && glXIsDirect(glXGetCurrentDisplay(), glXGetCurrentContext()))
        return sgi(1) == 0;
    return false;
}

}
}
