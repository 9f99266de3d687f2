// Files by kind: ROM and sample files are loaded whole into memory from a set's directory or zip archive
// (under each entry of the path option); nvram, state and snapshot files are stdio files, written as
// saved files (host/saved_file.h).
#include "osdepend.h"

#include "crc32.h"
#include "regular_file.h"
#include "host/host_options.h"
#include "host/saved_file.h"
#include "zip.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

namespace fs = std::filesystem;

struct FakeFileHandle {
    std::FILE* file = nullptr;     // stdio file, or null for an in-memory file
    std::vector<uint8_t> data;     // contents of an in-memory file: all of it, or the first bytes its reader uses
    uint64_t size = 0;             // the whole file's size
    uint64_t offset = 0;
    uint32_t crc = 0;              // of the whole file, or of what is held while crc_rest_of names the file
    fs::path crc_rest_of;          // a file held in part: the rest is read for the CRC only when it is asked for
    // A write goes to a file of its own beside its target and becomes the target only when committed.
    fs::path target;
    fs::path written;
};

namespace {

// Why the last osd_fopen found nothing it could use; empty when the file simply is not there.
std::string open_failure;

void note_failure(const fs::path& path, const std::string& reason)
{
    if (reason.empty())
        return;
    error_log_printf("%s: %s\n", path.c_str(), reason.c_str());
    if (open_failure.empty())
        open_failure = reason;
}

// A set's folder or archive that is there but cannot be used: the reason names it, as the file's name is
// what the user's line shows.
void note_container_failure(const fs::path& path, const std::string& reason)
{
    error_log_printf("%s: %s\n", path.c_str(), reason.c_str());
    if (open_failure.empty())
        open_failure = path.string() + ": " + reason;
}

bool same_ignoring_case(const std::string& a, const std::string& b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
           });
}

enum class Sought { file, archive };

// The regular file of a directory named like `name`, letter case ignored (an exact match wins). Anything
// else of that name (a FIFO, a device, a directory) is passed over with its reason: opening it could block.
bool find_in_directory(const fs::path& dir, const std::string& name, Sought sought, fs::path& found)
{
    std::error_code ec;
    if (fs::is_regular_file(dir / name, ec)) {
        found = dir / name;
        return true;
    }
    const fs::file_status folder = fs::status(dir, ec);
    if (!fs::exists(folder))
        return false;
    if (!fs::is_directory(folder)) {
        note_container_failure(dir, "not a folder");
        return false;
    }
    fs::directory_iterator entries(dir, ec);
    if (ec) {
        note_container_failure(dir, ec.message());
        return false;
    }
    for (const fs::directory_entry& e : entries) {
        if (!same_ignoring_case(e.path().filename().string(), name))
            continue;
        if (e.is_regular_file(ec)) {
            found = e.path();
            return true;
        }
        if (sought == Sought::archive)
            note_container_failure(e.path(), NOT_A_REGULAR_FILE);
        else
            note_failure(e.path(), NOT_A_REGULAR_FILE);
    }
    return false;
}

// Holds the first max_read bytes of a file in memory; the rest is read only if its CRC is asked for.
FakeFileHandle* load_file(const fs::path& path, uint64_t max_read)
{
    std::string reason;
    std::FILE* f = open_regular_file(path.c_str(), "rb", reason);
    if (!f) {
        note_failure(path, reason);
        return nullptr;
    }
    FakeFileHandle* h = new (std::nothrow) FakeFileHandle;
    bool ok = h != nullptr;
    if (ok) {
        std::error_code ec;
        uintmax_t size = fs::file_size(path, ec);
        ok = !ec;
        if (ok) {
            h->size = size;
            try {
                h->data.resize(size_t(std::min<uint64_t>(size, max_read)));
            } catch (const std::bad_alloc&) {
                ok = false;
            }
        }
        ok = ok && std::fread(h->data.data(), 1, h->data.size(), f) == h->data.size();
        if (!ok && !ec)
            reason = std::ferror(f) ? std::strerror(errno) : "shorter than its size";
        if (ok) {
            h->crc = crc32_update(0, h->data.data(), h->data.size());
            if (h->data.size() < h->size)
                h->crc_rest_of = path;
        }
    }
    std::fclose(f);
    if (!ok) {
        note_failure(path, reason.empty() ? "out of memory" : reason);
        delete h;
        return nullptr;
    }
    return h;
}

// Adds the bytes past the held ones to the CRC of a file held in part. A rest that cannot be read leaves the
// CRC of what was read, which then does not match: the loader reports the file as damaged.
void crc_the_rest(FakeFileHandle& h)
{
    const fs::path path = std::move(h.crc_rest_of);
    h.crc_rest_of.clear();
    std::string reason;
    std::FILE* f = open_regular_file(path.c_str(), "rb", reason);
    bool ok = f && fseeko(f, off_t(h.data.size()), SEEK_SET) == 0;
    std::vector<uint8_t> piece(65536);
    for (uint64_t left = h.size - h.data.size(); ok && left > 0;) {
        size_t n = size_t(std::min<uint64_t>(left, piece.size()));
        ok = std::fread(piece.data(), 1, n, f) == n;
        h.crc = crc32_update(h.crc, piece.data(), n);
        left -= n;
    }
    if (!ok && reason.empty())
        reason = f && std::ferror(f) ? std::strerror(errno) : "shorter than its size";
    if (f)
        std::fclose(f);
    if (!ok)
        error_log_printf("%s: %s while reading it for its CRC\n", path.c_str(), reason.c_str());
}

FakeFileHandle* load_from_zip(const fs::path& zip_path, const char* filename, uint64_t max_read)
{
    ZipMemberData member;
    const uint32_t limit = uint32_t(std::min<uint64_t>(max_read, UINT32_MAX));
    if (load_zipped_file(zip_path.c_str(), filename, member, limit) != 0)
        return nullptr;
    FakeFileHandle* h = new (std::nothrow) FakeFileHandle;
    if (!h)
        return nullptr;
    h->data = std::move(member.bytes);
    h->size = member.length;
    // A member held whole has its CRC computed here; of one held in part only the directory knows it.
    h->crc = h->data.size() == h->size ? crc32_of(h->data.data(), h->data.size()) : member.crc;
    return h;
}

FakeFileHandle* open_in_sets(const std::string& path_list, const char* set, const char* filename, uint64_t max_read)
{
    if (!set || !filename)
        return nullptr;
    for (const std::string& dir : split_path_list(path_list)) {
        fs::path file;
        if (find_in_directory(fs::path(dir) / set, filename, Sought::file, file))
            if (FakeFileHandle* h = load_file(file, max_read))
                return h;
        fs::path zip;
        if (find_in_directory(dir, std::string(set) + ".zip", Sought::archive, zip))
            if (FakeFileHandle* h = load_from_zip(zip, filename, max_read))
                return h;
    }
    return nullptr;
}

FakeFileHandle* open_stdio(const fs::path& path, bool write)
{
    FakeFileHandle* h = new (std::nothrow) FakeFileHandle;
    if (!h)
        return nullptr;
    std::string reason;
    if (write) {
        h->target = path;
        h->file = saved_file_open(path, h->written, reason);
    } else {
        h->file = open_regular_file(path.c_str(), "rb", reason);
    }
    if (!h->file) {
        note_failure(path, reason);
        delete h;
        return nullptr;
    }
    return h;
}

fs::path screenshot_path(const char* name)
{
    return fs::path(host_options.snapshot_directory) / (std::string(name) + ".png");
}

fs::path nvram_path(const char* game)
{
    return fs::path(host_options.nvram_directory) / (std::string(game) + ".nv");
}

} // namespace

FakeFileHandle* osd_fopen(const char* game, const char* filename, int kind, int write, uint64_t max_read)
{
    open_failure.clear();
    switch (kind) {
    case FILEKIND_ROM:
        return write ? nullptr : open_in_sets(host_options.rompath, game, filename, max_read);
    case FILEKIND_SAMPLE:
        return write ? nullptr : open_in_sets(host_options.samplepath, game, filename, max_read);
    case FILEKIND_NVRAM:
        return game ? open_stdio(nvram_path(game), write) : nullptr;
    case FILEKIND_STATE:
        if (!game || !filename)
            return nullptr;
        return open_stdio(fs::path(host_options.state_directory) / (std::string(game) + "-" + filename + ".sta"),
                          write);
    case FILEKIND_SCREENSHOT:
        return filename && write ? open_stdio(screenshot_path(filename), true) : nullptr;
    default:
        return nullptr;
    }
}

uint32_t osd_fread(FakeFileHandle* file, void* buffer, uint32_t length)
{
    if (file->file)
        return uint32_t(std::fread(buffer, 1, length, file->file));
    if (file->offset >= file->data.size())
        return 0;
    uint32_t n = uint32_t(std::min<uint64_t>(length, file->data.size() - file->offset));
    std::copy_n(file->data.data() + file->offset, n, static_cast<uint8_t*>(buffer));
    file->offset += n;
    return n;
}

uint32_t osd_fwrite(FakeFileHandle* file, const void* buffer, uint32_t length)
{
    return file->file ? uint32_t(std::fwrite(buffer, 1, length, file->file)) : 0;
}

int osd_fseek(FakeFileHandle* file, int64_t offset, int whence)
{
    if (file->file)
        return fseeko(file->file, off_t(offset), whence == 2 ? SEEK_END : whence == 1 ? SEEK_CUR : SEEK_SET);
    int64_t base = whence == 2 ? int64_t(file->size) : whence == 1 ? int64_t(file->offset) : 0;
    int64_t target = base + offset;
    if (target < 0)
        return -1;
    file->offset = uint64_t(target);
    return 0;
}

void osd_fclose(FakeFileHandle* file)
{
    if (!file)
        return;
    if (file->file)
        std::fclose(file->file);
    if (!file->written.empty()) {
        std::error_code ec;
        fs::remove(file->written, ec);
    }
    delete file;
}

const char* osd_fopen_failure()
{
    return open_failure.c_str();
}

int osd_fcommit(FakeFileHandle* file)
{
    if (!file)
        return 1;
    bool complete = true;
    if (file->file && !file->written.empty()) {
        complete = saved_file_commit(file->file, file->written, file->target);
        file->file = nullptr;
        file->written.clear();
    }
    osd_fclose(file);
    return complete ? 0 : 1;
}

uint64_t osd_fsize(FakeFileHandle* file)
{
    if (!file->file)
        return file->size;
    off_t here = ftello(file->file);
    fseeko(file->file, 0, SEEK_END);
    off_t size = ftello(file->file);
    fseeko(file->file, here, SEEK_SET);
    return size < 0 ? 0 : uint64_t(size);
}

uint32_t osd_fcrc(FakeFileHandle* file)
{
    if (!file->crc_rest_of.empty())
        crc_the_rest(*file);
    return file->crc;
}

// Anything at the name counts, a dangling link too: a name is taken however it is taken.
int osd_file_exists(const char* name, int kind)
{
    std::error_code ec;
    switch (kind) {
    case FILEKIND_SCREENSHOT:
        return fs::exists(fs::symlink_status(screenshot_path(name), ec)) ? 1 : 0;
    case FILEKIND_NVRAM:
        return fs::exists(fs::symlink_status(nvram_path(name), ec)) ? 1 : 0;
    default:
        return 0;
    }
}

int osd_show_loading(const char* name, int, int)
{
    if (name)
        std::printf("loading %-12s\r", name);
    else
        std::printf("                    \r");
    std::fflush(stdout);
    return 0;
}
