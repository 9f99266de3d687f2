#include "host/saved_file.h"

#include "regular_file.h"

#include <cerrno>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Tries so many fresh names before giving up: only files planted on purpose make a name taken.
constexpr int NAME_ATTEMPTS = 64;

std::FILE* fail(std::string& reason, int error)
{
    reason = std::strerror(error);
    return nullptr;
}

fs::path fresh_name_beside(const fs::path& target, std::mt19937_64& random)
{
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%016llx", static_cast<unsigned long long>(random()));
    fs::path name = target;
    name += suffix;
    return name;
}

// The folder's entry of the rename reaches the disk as well; a folder that cannot be synced is not an error.
void sync_folder(const fs::path& folder)
{
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::FILE* saved_file_open(const fs::path& target, fs::path& temporary, std::string& reason)
{
    reason.clear();
    temporary.clear();
    std::error_code ignored;
    fs::create_directories(target.parent_path(), ignored);

    // A new file gets the usual mode; a replaced one keeps its own. A link at the target is replaced, not followed.
    mode_t mode = 0666;
    bool keep_mode = false;
    struct stat st;
    if (::lstat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return fail(reason, EISDIR);
        if (S_ISREG(st.st_mode)) {
            if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
                return fail(reason, errno);
            mode = st.st_mode & 0777;
            keep_mode = true;
        } else if (!S_ISLNK(st.st_mode)) {
            reason = NOT_A_REGULAR_FILE;
            return nullptr;
        }
    }

    std::mt19937_64 random(std::random_device{}());
    int fd = -1;
    fs::path name;
    for (int attempt = 0; attempt < NAME_ATTEMPTS && fd < 0; ++attempt) {
        name = fresh_name_beside(target, random);
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            return fail(reason, errno);
    }
    if (fd < 0)
        return fail(reason, EEXIST);
    if (keep_mode && ::fchmod(fd, mode) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(name.c_str());
        return fail(reason, error);
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        const int error = errno;
        ::close(fd);
        ::unlink(name.c_str());
        return fail(reason, error);
    }
    temporary = name;
    return file;
}

bool saved_file_commit(std::FILE* file, const fs::path& temporary, const fs::path& target)
{
    bool complete = std::fflush(file) == 0 && !std::ferror(file);
    complete = complete && ::fsync(::fileno(file)) == 0;
    complete = std::fclose(file) == 0 && complete;
    complete = complete && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!complete) {
        ::unlink(temporary.c_str());
        return false;
    }
    sync_folder(target.parent_path());
    return true;
}
