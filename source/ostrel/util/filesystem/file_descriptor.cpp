/*
 * Closing always forgets the descriptor, even when close fails, so it is never closed twice; reset
 * closes the old one before adopting the new.
 */
#include "ostrel/util/filesystem/file_descriptor.hpp"

#include <unistd.h>

namespace ostrel {
namespace filesystem {

void file_descriptor::reset(int new_fd)
{
    close();
    fd = new_fd;
}

bool file_descriptor::close()
{
    if (fd == -1)
        return true;
    const int closed = ::close(fd);
    fd = -1;
    return closed == 0;
}

}
}
