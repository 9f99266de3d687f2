/*
 * Opens a path as a stdio stream only if it is a regular file, and otherwise returns null with a
 * reason. The checks run on the open descriptor, so the file examined is the one used.
 */
#include "regular_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::FILE* fail(std::string& reason, int error)
{
    // A missing file leaves the reason empty, which lets callers tell it from a file that exists
    // but cannot be opened.
    reason = error == ENOENT ? "" : std::strerror(error);
    return nullptr;
}

} // namespace

std::FILE* open_regular_file(const char* path, const char* mode, std::string& reason)
{
    reason.clear();
    const bool write = mode[0] == 'w' || mode[0] == 'a';
    // Non-blocking, so opening a FIFO returns at once; the file's kind is checked on the open descriptor.
    int flags = (write ? O_WRONLY | O_CREAT : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(path, flags, 0666);
    if (fd < 0 && errno == ENXIO) {   // a FIFO opened for writing with no reader
        reason = NOT_A_REGULAR_FILE;
        return nullptr;
    }
    if (fd < 0)
        return fail(reason, errno);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        // Saved first because close may overwrite errno.
        int error = errno;
        ::close(fd);
        return fail(reason, error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        reason = NOT_A_REGULAR_FILE;
        return nullptr;
    }
    // Truncation waits until the file is known to be regular, and applies to "w" only, so "a"
    // keeps the contents.
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 || (mode[0] == 'w' && ::ftruncate(fd, 0) != 0)) {
        int error = errno;
        ::close(fd);
        return fail(reason, error);
    }
    // On success the stream owns the descriptor, and fclose closes both.
    std::FILE* file = ::fdopen(fd, mode);
    if (!file) {
        int error = errno;
        ::close(fd);
        return fail(reason, error);
    }
    return file;
}
