#ifndef LANTRIX_TESTS_SUPPORT_KEEP_GL_DRIVER_LOADED_HPP
#define LANTRIX_TESTS_SUPPORT_KEEP_GL_DRIVER_LOADED_HPP

#include <cstddef>
#include <cstring>

#include <dlfcn.h>
#include <link.h>

namespace lantrix_test {

// Mesa unloads its driver when SDL closes the X connection, and the memory
// the driver keeps for the process is then reported from a nameless module.
// Kept loaded, it is named, and tests/lsan.supp can name it. Call it while
// an OpenGL context is open.
inline void keep_gl_driver_loaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (std::strstr(info->dlpi_name, "_dri.so"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace lantrix_test

#endif
