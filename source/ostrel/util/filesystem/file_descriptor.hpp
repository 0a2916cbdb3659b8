#ifndef OSTREL_UTIL_FILESYSTEM_FILE_DESCRIPTOR_HPP
#define OSTREL_UTIL_FILESYSTEM_FILE_DESCRIPTOR_HPP

namespace ostrel {
namespace filesystem {

// Owns a POSIX file descriptor (or -1 for none) and closes it when it goes,
// for the file operations that streams do not offer: positioned reads,
// fsync, telling a missing file from an unreadable one.
class file_descriptor {
public:
    file_descriptor() = default;
    explicit file_descriptor(int fd) : fd(fd) {}
    file_descriptor(const file_descriptor&) = delete;
    file_descriptor& operator=(const file_descriptor&) = delete;
    ~file_descriptor() { close(); }

    bool is_open() const { return fd != -1; }
    int get() const { return fd; }
    // Replaces the descriptor held, closing the previous one.
    void reset(int new_fd = -1);
    // False when closing reports an error, such as a write that failed late.
    bool close();

private:
    int fd = -1;
};

}
}

#endif
