// Files by kind: ROM and sample files are loaded whole into memory from a set's directory or zip archive
// (under each entry of the path option); nvram, state and snapshot files are stdio files.
#include "osdepend.h"

#include "crc32.h"
#include "host/host_options.h"
#include "zip.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

namespace fs = std::filesystem;

struct FakeFileHandle {
    std::FILE* file = nullptr;     // stdio file, or null for an in-memory file
    std::vector<uint8_t> data;     // contents of an in-memory file
    uint64_t offset = 0;
    uint32_t crc = 0;
    // A replacing write goes to a file beside its target and becomes the target only when committed.
    fs::path target;
    fs::path written;
};

namespace {

bool same_ignoring_case(const std::string& a, const std::string& b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
           });
}

// The entry of a directory named like `name`, letter case ignored (an exact match wins).
bool find_in_directory(const fs::path& dir, const std::string& name, fs::path& found)
{
    std::error_code ec;
    if (fs::is_regular_file(dir / name, ec)) {
        found = dir / name;
        return true;
    }
    if (!fs::is_directory(dir, ec))
        return false;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
        if (same_ignoring_case(e.path().filename().string(), name)) {
            found = e.path();
            return true;
        }
    }
    return false;
}

FakeFileHandle* load_whole_file(const fs::path& path)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return nullptr;
    FakeFileHandle* h = new (std::nothrow) FakeFileHandle;
    bool ok = h != nullptr;
    if (ok) {
        std::error_code ec;
        uintmax_t size = fs::file_size(path, ec);
        try {
            h->data.resize(ec ? 0 : size_t(size));
        } catch (const std::bad_alloc&) {
            ok = false;
        }
        ok = ok && !ec && std::fread(h->data.data(), 1, h->data.size(), f) == h->data.size();
    }
    std::fclose(f);
    if (!ok) {
        delete h;
        return nullptr;
    }
    h->crc = crc32_of(h->data.data(), h->data.size());
    return h;
}

FakeFileHandle* load_from_zip(const fs::path& zip_path, const char* filename)
{
    uint8_t* buffer = nullptr;
    uint32_t length = 0;
    if (load_zipped_file(zip_path.c_str(), filename, &buffer, &length) != 0)
        return nullptr;
    FakeFileHandle* h = new (std::nothrow) FakeFileHandle;
    if (h) {
        try {
            h->data.assign(buffer, buffer + length);
            h->crc = crc32_of(h->data.data(), h->data.size());
        } catch (const std::bad_alloc&) {
            delete h;
            h = nullptr;
        }
    }
    delete[] buffer;
    return h;
}

FakeFileHandle* open_in_sets(const std::string& path_list, const char* set, const char* filename)
{
    if (!set || !filename)
        return nullptr;
    for (const std::string& dir : split_path_list(path_list)) {
        fs::path file;
        if (find_in_directory(fs::path(dir) / set, filename, file))
            if (FakeFileHandle* h = load_whole_file(file))
                return h;
        fs::path zip;
        if (find_in_directory(dir, std::string(set) + ".zip", zip))
            if (FakeFileHandle* h = load_from_zip(zip, filename))
                return h;
    }
    return nullptr;
}

enum class WriteMode { Read, Overwrite, Replace };

FakeFileHandle* open_stdio(const fs::path& path, WriteMode mode)
{
    FakeFileHandle* h = new (std::nothrow) FakeFileHandle;
    if (!h)
        return nullptr;
    fs::path opened = path;
    if (mode != WriteMode::Read) {
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
    }
    if (mode == WriteMode::Replace) {
        h->target = path;
        opened += ".tmp";
        h->written = opened;
    }
    h->file = std::fopen(opened.c_str(), mode == WriteMode::Read ? "rb" : "wb");
    if (!h->file) {
        delete h;
        return nullptr;
    }
    return h;
}

// Saved files that a failed write must not destroy.
WriteMode write_mode_of(int kind, int write)
{
    if (!write)
        return WriteMode::Read;
    return kind == FILEKIND_NVRAM || kind == FILEKIND_STATE ? WriteMode::Replace : WriteMode::Overwrite;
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

FakeFileHandle* osd_fopen(const char* game, const char* filename, int kind, int write)
{
    switch (kind) {
    case FILEKIND_ROM:
        return write ? nullptr : open_in_sets(host_options.rompath, game, filename);
    case FILEKIND_SAMPLE:
        return write ? nullptr : open_in_sets(host_options.samplepath, game, filename);
    case FILEKIND_NVRAM:
        return game ? open_stdio(nvram_path(game), write_mode_of(kind, write)) : nullptr;
    case FILEKIND_STATE:
        if (!game || !filename)
            return nullptr;
        return open_stdio(fs::path(host_options.state_directory) / (std::string(game) + "-" + filename + ".sta"),
                          write_mode_of(kind, write));
    case FILEKIND_SCREENSHOT:
        return filename && write ? open_stdio(screenshot_path(filename), WriteMode::Overwrite) : nullptr;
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
    int64_t base = whence == 2 ? int64_t(file->data.size()) : whence == 1 ? int64_t(file->offset) : 0;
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

int osd_fcommit(FakeFileHandle* file)
{
    if (!file)
        return 1;
    // Every byte must have reached the file before it may take the old one's place.
    bool complete = true;
    if (file->file) {
        complete = std::fflush(file->file) == 0 && !std::ferror(file->file);
        complete = std::fclose(file->file) == 0 && complete;
        file->file = nullptr;
    }
    if (complete && !file->written.empty()) {
        std::error_code ec;
        fs::rename(file->written, file->target, ec);
        if (ec)
            complete = false;
        else
            file->written.clear();
    }
    osd_fclose(file);
    return complete ? 0 : 1;
}

uint64_t osd_fsize(FakeFileHandle* file)
{
    if (!file->file)
        return file->data.size();
    off_t here = ftello(file->file);
    fseeko(file->file, 0, SEEK_END);
    off_t size = ftello(file->file);
    fseeko(file->file, here, SEEK_SET);
    return size < 0 ? 0 : uint64_t(size);
}

uint32_t osd_fcrc(FakeFileHandle* file)
{
    return file->crc;
}

int osd_file_exists(const char* name, int kind)
{
    std::error_code ec;
    switch (kind) {
    case FILEKIND_SCREENSHOT:
        return fs::exists(screenshot_path(name), ec) ? 1 : 0;
    case FILEKIND_NVRAM:
        return fs::exists(nvram_path(name), ec) ? 1 : 0;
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
