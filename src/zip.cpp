/*
 * Finds members in zip archives and extracts them. zip_open locates the end record at the file's
 * tail and loads the whole central directory into memory, so zip_read_next_entry walks it without
 * touching the file. Extraction checks the entry, finds the data through the local header, then
 * copies or inflates it. A small cache, most recently used first, owns the archives that
 * load_zipped_file and checksum_zipped_file search. Both suspend an archive after a hit or a miss,
 * which closes its stream but keeps the directory; the next extraction reopens the stream.
 */
#include "zip.h"

#include "osdepend.h"
#include "regular_file.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <new>
#include <set>

namespace {

constexpr uint32_t ECD_SIGNATURE = 0x06054b50;
constexpr unsigned ECD_FIXED_SIZE = 22;
constexpr unsigned CD_ENTRY_FIXED_SIZE = 46;
constexpr unsigned LOCAL_HEADER_SIZE = 30;
constexpr unsigned ECD_FIRST_WINDOW = 1024;
constexpr uint64_t ECD_LAST_WINDOW = ECD_FIXED_SIZE + 0xffff;   // the record plus the longest comment
// Deflate writes at most 1032 bytes for each byte of its stream: a larger declared size is a damaged entry.
constexpr uint64_t DEFLATE_MAX_RATIO = 1032;
constexpr unsigned INFLATE_INPUT_SIZE = 16384;
constexpr int ZIP_CACHE_SLOTS = 5;

const char* const ERROR_FILESYSTEM = "Your filesystem seems to be corrupt, please check it";
const char* const ERROR_CORRUPT = "The zipfile seems to be corrupt, please check it";
const char* const ERROR_UNSUPPORTED = "The format of this zipfile is not supported, please recompress it";

// Slot 0 is the most recently used archive, and a slot may be null. The cache owns what it holds:
// calling zip_close directly on a cached archive would leave a dangling slot, so zip_cache_discard
// is the way to drop one.
ZipFile* zip_cache[ZIP_CACHE_SLOTS];
// Archives that failed to open since the last zip_cache_forget_failures: not tried (nor reported) again.
std::set<std::string> failed_archives;
// Faults reported since then, by archive and step: every lookup walks the same directory past the same
// damage, and a member that failed is found again once its archive is reopened.
std::set<std::string> reported_faults;

// Assembling the value byte by byte gives little-endian order on any host and needs no alignment:
// 50 4b 05 06 reads as 0x06054b50 through read_u32.
uint16_t read_u16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t read_u32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

void zip_report_error(const char* step, const char* user_text, const char* path)
{
    // The set's insert doubles as the test for a repeat. The newline separates path and step in
    // the key, and the user text plays no part in it.
    if (!reported_faults.insert(std::string(path) + '\n' + step).second)
        return;
    std::printf("Error in zipfile %s\n%s\n", path, user_text);
    error_log_printf("Error in zipfile %s: %s\n", path, step);
}

bool seek_to(std::FILE* stream, uint64_t offset)
{
    return fseeko(stream, off_t(offset), SEEK_SET) == 0;
}

// The end record lies in the last 22 + 65535 bytes; the window grows until it holds it, that much or the
// whole file.
bool zip_read_ecd(ZipFile* zip)
{
    // A file of 5000 bytes is searched with windows of 1024, 2048, 4096 and 5000 bytes; a large
    // one ends at 65557. Each window reaches to the end of the file, so a retry reads the earlier
    // bytes again.
    const uint64_t search_limit = std::min(ECD_LAST_WINDOW, zip->length);
    uint64_t window = std::min<uint64_t>(ECD_FIRST_WINDOW, search_limit);
    for (;;) {
        if (!seek_to(zip->stream, zip->length - window))
            return false;
        std::vector<uint8_t> data;
        try {
            data.resize(window);
        } catch (const std::bad_alloc&) {
            return false;
        }
        if (std::fread(data.data(), 1, window, zip->stream) != window)
            return false;
        if (window >= ECD_FIXED_SIZE) {
            // The scan runs backwards, so the signature nearest the end of the file wins. In a
            // window of 1024 it starts at 1002, which guarantees the 22 bytes that decode_ecd
            // reads without a check. The test before the decrement lets the unsigned index visit 0
            // and then stop.
            for (uint64_t at = window - ECD_FIXED_SIZE + 1; at-- > 0;) {
                if (read_u32(&data[at]) == ECD_SIGNATURE) {
                    zip->ecd.assign(data.begin() + long(at), data.end());
                    return true;
                }
            }
        }
        if (window >= search_limit)
            return false;
        window = std::min<uint64_t>(window * 2, search_limit);
        error_log_printf("Retry reading of zip ecd for %d bytes\n", int(window));
    }
}

void decode_ecd(ZipFile* zip)
{
    const uint8_t* p = zip->ecd.data();
    zip->end_of_cent_dir_sig = read_u32(p);
    zip->number_of_this_disk = read_u16(p + 4);
    zip->number_of_disk_start_cent_dir = read_u16(p + 6);
    zip->total_entries_cent_dir_this_disk = read_u16(p + 8);
    zip->total_entries_cent_dir = read_u16(p + 10);
    zip->size_of_cent_dir = read_u32(p + 12);
    zip->offset_to_start_of_cent_dir = read_u32(p + 16);
    zip->zipfile_comment_length = read_u16(p + 20);
    // Trailing bytes shorter than the announced comment: keep only the comment bytes that exist.
    zip->zipfile_comment_length = uint16_t(std::min<size_t>(zip->zipfile_comment_length, zip->ecd.size() - ECD_FIXED_SIZE));
    // This points into the vector's buffer, so ecd must not be resized or reassigned while the
    // comment is in use.
    zip->zipfile_comment = p + ECD_FIXED_SIZE;
}

// Closes the half-built archive, with its stream if one is open, and returns null, so each failing
// step of zip_open can leave in one statement.
ZipFile* fail_open(ZipFile* zip, const char* step, const char* user_text, const char* path)
{
    zip_report_error(step, user_text, path);
    zip_close(zip);
    return nullptr;
}

// Leaves the stream on the first byte of the member's data, reopening the file if the archive was
// suspended. data_length is the number of bytes that must lie between there and the end of the
// file. A failed reopening returns -1 without a report.
int zip_seek_to_data(ZipFile* zip, const ZipEntry* entry, uint64_t data_length)
{
    const char* path = zip->path.c_str();
    if (!zip->stream) {
        std::string reason;
        zip->stream = open_regular_file(path, "rb", reason);
        if (!zip->stream)
            return -1;
    }
    uint64_t header = entry->offset_lcl_hdr_frm_frst_disk;
    if (header + LOCAL_HEADER_SIZE > zip->length || !seek_to(zip->stream, header)) {
        zip_report_error("Seeking to header", ERROR_CORRUPT, path);
        return -1;
    }
    uint8_t local[LOCAL_HEADER_SIZE];
    if (std::fread(local, 1, LOCAL_HEADER_SIZE, zip->stream) != LOCAL_HEADER_SIZE) {
        zip_report_error("Reading header", ERROR_CORRUPT, path);
        return -1;
    }
    // The name and extra lengths come from the local header, since they may differ from those in
    // the directory. A header at 100 with an 8-byte name and no extra field puts the data at 138.
    // The sum is 64-bit, so large offsets don't wrap.
    uint64_t data = header + LOCAL_HEADER_SIZE + read_u16(local + 26) + read_u16(local + 28);
    if (data + data_length > zip->length || !seek_to(zip->stream, data)) {
        zip_report_error("Seeking to compressed data", ERROR_CORRUPT, path);
        return -1;
    }
    return 0;
}

// Inflates into a buffer of output_size bytes: the whole member, or only its first bytes when the buffer is
// smaller than the member.
int zip_inflate_member(std::FILE* stream, uint32_t compressed_size, uint8_t* buffer, uint32_t output_size,
                       uint32_t uncompressed_size)
{
    const bool prefix = output_size < uncompressed_size;
    z_stream d{};
    // Negative window bits select a raw deflate stream, because zip members carry no zlib header
    // or trailer.
    int err = inflateInit2(&d, -MAX_WBITS);
    if (err != Z_OK) {
        error_log_printf("inflateInit error: %d\n", err);
        return -1;
    }
    // One spare byte past the data, offered with the last read as zlib's raw mode once asked for.
    std::vector<uint8_t> input(INFLATE_INPUT_SIZE + 1, 0);
    uint32_t remaining = compressed_size;
    d.next_out = buffer;
    d.avail_out = output_size;
    for (;;) {
        // This test precedes the one for exhausted input, so a full prefix buffer is a success
        // however much of the stream is left. A requested length of 0 returns here on the first
        // round.
        if (prefix && d.avail_out == 0) {
            inflateEnd(&d);
            return 0;
        }
        if (remaining == 0) {
            error_log_printf("inflate error: compressed size too small\n");
            inflateEnd(&d);
            return -1;
        }
        uint32_t chunk = std::min<uint32_t>(remaining, INFLATE_INPUT_SIZE);
        if (std::fread(input.data(), 1, chunk, stream) != chunk) {
            error_log_printf("inflate error: compressed data truncated\n");
            inflateEnd(&d);
            return -1;
        }
        remaining -= chunk;
        input[chunk] = 0;
        // Unless the stream ends or the output is full, inflate takes in the whole chunk, so the
        // next round can overwrite the input buffer.
        d.next_in = input.data();
        d.avail_in = remaining == 0 ? chunk + 1 : chunk;
        err = inflate(&d, Z_NO_FLUSH);
        if (err == Z_STREAM_END)
            break;
        // For a prefix, a buffer error with no output space left only means that the wanted bytes
        // are there; the top of the loop then returns 0.
        if (err != Z_OK && !(prefix && err == Z_BUF_ERROR && d.avail_out == 0)) {
            error_log_printf("inflate error: %d\n", err);
            inflateEnd(&d);
            return -1;
        }
    }
    err = inflateEnd(&d);
    if (err != Z_OK) {
        error_log_printf("inflateEnd error: %d\n", err);
        return -1;
    }
    // The stream must have filled the buffer and its compressed bytes must have been read to the
    // last. A member declared as 1000 bytes that yields 990 leaves avail_out at 10 and fails.
    if (d.avail_out > 0 || remaining > 0) {
        error_log_printf("zip size mismatch. %i\n", int(remaining));
        return -1;
    }
    return 0;
}

// Turns "set/a.bin" into "a.bin"; a name that ends in a slash gives an empty string.
std::string base_name(const std::string& name)
{
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool equal_ignoring_case(const std::string& a, const char* b)
{
    size_t n = std::strlen(b);
    if (a.size() != n)
        return false;
    // The casts matter because tolower is undefined for negative values other than EOF, which a
    // plain char above 127 can produce.
    for (size_t i = 0; i < n; ++i)
        if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i]))
            return false;
    return true;
}

bool matches_crc_text(const ZipEntry& entry, const char* name)
{
    // A CRC of 0 counts as unknown, so the name "00000000" selects nothing by this route.
    if (entry.crc32 == 0)
        return false;
    char text[9];
    // The text has eight lower-case digits with leading zeros: 0x1a2b is matched by "00001a2b",
    // but not by "1a2b" or "00001A2B".
    std::snprintf(text, sizeof text, "%08x", entry.crc32);
    return std::strcmp(text, name) == 0;
}

} // namespace

// On success the caller owns the archive, its stream still open and its directory loaded. On
// failure the result is null and nothing stays allocated.
ZipFile* zip_open(const char* path)
{
    ZipFile* zip = new (std::nothrow) ZipFile{};
    if (!zip)
        return nullptr;
    zip->path = path;
    std::string reason;
    zip->stream = open_regular_file(path, "rb", reason);
    if (!zip->stream) {
        const std::string text = "The zipfile cannot be opened: " + (reason.empty() ? std::string("not found") : reason);
        return fail_open(zip, "Opening for reading", text.c_str(), path);
    }
    if (fseeko(zip->stream, 0, SEEK_END) != 0)
        return fail_open(zip, "Seeking to end", ERROR_FILESYSTEM, path);
    off_t size = ftello(zip->stream);
    if (size < 0)
        return fail_open(zip, "Get file size", ERROR_FILESYSTEM, path);
    if (size == 0)
        return fail_open(zip, "Empty file", ERROR_CORRUPT, path);
    zip->length = uint64_t(size);
    if (!zip_read_ecd(zip))
        return fail_open(zip, "Reading ECD (end of central directory)", ERROR_CORRUPT, path);
    decode_ecd(zip);
    // An archive without entries is a valid one in which nothing is found.
    if (zip->number_of_this_disk != zip->number_of_disk_start_cent_dir
        || zip->total_entries_cent_dir_this_disk != zip->total_entries_cent_dir)
        return fail_open(zip, "Cannot span disks", ERROR_UNSUPPORTED, path);
    // The sum is formed in 64 bits, as two 32-bit fields could wrap to a small value. Checking it
    // before the resize below limits the allocation to the length of the file.
    uint64_t cd_end = uint64_t(zip->offset_to_start_of_cent_dir) + zip->size_of_cent_dir;
    if (zip->offset_to_start_of_cent_dir > zip->length || !seek_to(zip->stream, zip->offset_to_start_of_cent_dir))
        return fail_open(zip, "Seeking to central directory", ERROR_CORRUPT, path);
    if (cd_end > zip->length)
        return fail_open(zip, "Reading central directory", ERROR_CORRUPT, path);
    try {
        zip->cd.resize(zip->size_of_cent_dir);
    } catch (const std::bad_alloc&) {
        zip_close(zip);
        return nullptr;
    }
    if (std::fread(zip->cd.data(), 1, zip->cd.size(), zip->stream) != zip->cd.size())
        return fail_open(zip, "Reading central directory", ERROR_CORRUPT, path);
    zip->cd_pos = 0;
    return zip;
}

// Returns the archive's single entry object, which the next call overwrites and closing the
// archive destroys. Null means the end of the directory or a damaged entry; after damage cd_pos
// stays put, so further calls stop at the same place.
const ZipEntry* zip_read_next_entry(ZipFile* zip)
{
    if (zip->cd_pos >= zip->cd.size())
        return nullptr;
    const uint64_t left = zip->cd.size() - zip->cd_pos;
    const uint8_t* p = zip->cd.data() + zip->cd_pos;
    // The first test must come first: it makes sure that the name length at offset 28 is inside
    // the directory. With 50 bytes left and a 10-byte name the entry needs 56 and is refused.
    if (left < CD_ENTRY_FIXED_SIZE || left < CD_ENTRY_FIXED_SIZE + uint64_t(read_u16(p + 28))) {
        zip_report_error("Invalid filename length in directory", ERROR_CORRUPT, zip->path.c_str());
        return nullptr;
    }
    ZipEntry& e = zip->entry;
    e.cent_file_header_sig = read_u32(p);
    e.version_made_by = p[4];
    e.host_os = p[5];
    e.version_needed_to_extract = p[6];
    e.os_needed_to_extract = p[7];
    e.general_purpose_bit_flag = read_u16(p + 8);
    e.compression_method = read_u16(p + 10);
    e.last_mod_file_time = read_u16(p + 12);
    e.last_mod_file_date = read_u16(p + 14);
    e.crc32 = read_u32(p + 16);
    e.compressed_size = read_u32(p + 20);
    e.uncompressed_size = read_u32(p + 24);
    e.filename_length = read_u16(p + 28);
    e.extra_field_length = read_u16(p + 30);
    e.file_comment_length = read_u16(p + 32);
    e.disk_number_start = read_u16(p + 34);
    e.internal_file_attrib = read_u16(p + 36);
    e.external_file_attrib = read_u32(p + 38);
    e.offset_lcl_hdr_frm_frst_disk = read_u32(p + 42);
    e.name.assign(reinterpret_cast<const char*>(p + CD_ENTRY_FIXED_SIZE), e.filename_length);
    uint64_t next = uint64_t(zip->cd_pos) + CD_ENTRY_FIXED_SIZE + e.filename_length + e.extra_field_length
        + e.file_comment_length;
    // The extra field and the comment are skipped without being read, so their lengths are not
    // checked above. The clamp turns an overlong skip into a normal end of the walk, and the
    // result fits 32 bits because the directory's size does.
    zip->cd_pos = uint32_t(std::min<uint64_t>(next, zip->cd.size()));
    return &e;
}

void zip_rewind(ZipFile* zip)
{
    zip->cd_pos = 0;
}

// Gives up the file handle only. The directory and cd_pos survive, so a walk can go on, and
// zip_seek_to_data opens the file again when data is needed.
void zip_suspend(ZipFile* zip)
{
    if (zip->stream)
        std::fclose(zip->stream);
    zip->stream = nullptr;
}

void zip_close(ZipFile* zip)
{
    // Null is accepted because the cache passes its empty slots here.
    if (!zip)
        return;
    zip_suspend(zip);
    delete zip;
}

int zip_check_member(const ZipFile* zip, const ZipEntry* entry)
{
    const char* path = zip->path.c_str();
    switch (entry->compression_method) {
    case 0:
        // Stored members are read by their uncompressed size but range-checked by their compressed
        // size, so the two must agree.
        if (entry->compressed_size != entry->uncompressed_size) {
            zip_report_error("Wrong uncompressed size in store compression", ERROR_CORRUPT, path);
            return -3;
        }
        break;
    case 8:
        if (entry->version_needed_to_extract > 0x14) {
            zip_report_error("Version too new", ERROR_UNSUPPORTED, path);
            return -2;
        }
        if (entry->os_needed_to_extract != 0) {
            zip_report_error("OS not supported", ERROR_UNSUPPORTED, path);
            return -2;
        }
        if (entry->disk_number_start != zip->number_of_this_disk) {
            zip_report_error("Cannot span disks", ERROR_UNSUPPORTED, path);
            return -2;
        }
        // Ten compressed bytes allow at most 11352 bytes of output. The product is 64-bit because
        // a large compressed size times 1032 exceeds 32 bits. Passing this test is what lets
        // load_zipped_file allocate by the declared size.
        if (entry->uncompressed_size > uint64_t(entry->compressed_size) * DEFLATE_MAX_RATIO + DEFLATE_MAX_RATIO) {
            zip_report_error("Uncompressed size impossible for the compressed size", ERROR_CORRUPT, path);
            return -3;
        }
        break;
    default:
        zip_report_error("Compression method unsupported", ERROR_UNSUPPORTED, path);
        return -2;
    }
    // The data lies past the local header: neither may reach beyond the file.
    const uint64_t header_end = uint64_t(entry->offset_lcl_hdr_frm_frst_disk) + LOCAL_HEADER_SIZE;
    if (header_end > zip->length) {
        zip_report_error("Seeking to header", ERROR_CORRUPT, path);
        return -1;
    }
    if (header_end + entry->compressed_size > zip->length) {
        zip_report_error("Seeking to compressed data", ERROR_CORRUPT, path);
        return -1;
    }
    return 0;
}

int zip_read_member(ZipFile* zip, const ZipEntry* entry, uint8_t* buffer)
{
    return zip_read_member_prefix(zip, entry, buffer, entry->uncompressed_size);
}

int zip_read_member_prefix(ZipFile* zip, const ZipEntry* entry, uint8_t* buffer, uint32_t length)
{
    if (int err = zip_check_member(zip, entry))
        return err;
    // After this clamp, length is below the uncompressed size exactly when a prefix is wanted,
    // which is how zip_inflate_member tells the two cases apart.
    length = std::min(length, entry->uncompressed_size);
    if (zip_seek_to_data(zip, entry, entry->compressed_size) != 0)
        return -1;
    const char* path = zip->path.c_str();
    if (entry->compression_method == 0) {
        if (std::fread(buffer, 1, length, zip->stream) != length) {
            zip_report_error("Reading compressed data", ERROR_CORRUPT, path);
            return -1;
        }
        return 0;
    }
    if (zip_inflate_member(zip->stream, entry->compressed_size, buffer, length, entry->uncompressed_size) != 0) {
        zip_report_error("Inflating compressed data", ERROR_CORRUPT, path);
        return -3;
    }
    return 0;
}

int zip_read_compressed(ZipFile* zip, const ZipEntry* entry, uint8_t* buffer)
{
    // zip_check_member is not called here: the bytes are copied without being interpreted, so the
    // compression method doesn't matter.
    if (zip_seek_to_data(zip, entry, entry->compressed_size) != 0)
        return -1;
    if (std::fread(buffer, 1, entry->compressed_size, zip->stream) != entry->compressed_size) {
        zip_report_error("Reading compressed data", ERROR_CORRUPT, zip->path.c_str());
        return -1;
    }
    return 0;
}

// Returns an archive positioned at its first entry, from the cache if the same path text is there.
// The cache keeps ownership, and a later open may close the archive, so the pointer is not for
// keeping.
ZipFile* zip_cache_open(const char* path)
{
    for (int i = 0; i < ZIP_CACHE_SLOTS; ++i) {
        ZipFile* zip = zip_cache[i];
        if (zip && zip->path == path) {
            zip_rewind(zip);
            // Slots 0 to i-1 move up by one over slot i, so a hit in slot 3 shifts three archives
            // and leaves slot 0 free for this one.
            std::move_backward(zip_cache, zip_cache + i, zip_cache + i + 1);
            zip_cache[0] = zip;
            return zip;
        }
    }
    if (failed_archives.count(path))
        return nullptr;
    ZipFile* zip = zip_open(path);
    if (!zip) {
        failed_archives.insert(path);
        return nullptr;
    }
    // The last slot is closed before the shift overwrites it; otherwise its archive would leak.
    zip_close(zip_cache[ZIP_CACHE_SLOTS - 1]);
    std::move_backward(zip_cache, zip_cache + ZIP_CACHE_SLOTS - 1, zip_cache + ZIP_CACHE_SLOTS);
    zip_cache[0] = zip;
    return zip;
}

void zip_cache_discard(ZipFile* zip)
{
    // The slot is emptied before the archive is deleted, so the next lookup of that path opens the
    // file afresh. The path isn't entered in failed_archives.
    for (ZipFile*& slot : zip_cache)
        if (slot == zip)
            slot = nullptr;
    zip_close(zip);
}

void zip_cache_forget_failures()
{
    failed_archives.clear();
    reported_faults.clear();
}

void zip_cache_clear()
{
    zip_cache_forget_failures();
    for (ZipFile*& slot : zip_cache) {
        zip_close(slot);
        slot = nullptr;
    }
}

// Takes the first entry in directory order that matches by name or by CRC text. When the check,
// the allocation or the read fails, the archive is discarded and the search does not go on to
// later entries. length and crc in out are set only on success.
int load_zipped_file(const char* zip_path, const char* file_name, ZipMemberData& out, uint32_t max_length)
{
    ZipFile* zip = zip_cache_open(zip_path);
    if (!zip)
        return -1;
    while (const ZipEntry* entry = zip_read_next_entry(zip)) {
        if (!equal_ignoring_case(base_name(entry->name), file_name) && !matches_crc_text(*entry, file_name))
            continue;
        // Nothing is allocated for a member until its sizes are known to be possible.
        if (zip_check_member(zip, entry) != 0) {
            zip_cache_discard(zip);
            return -1;
        }
        // With max_length 4096, a member of 1048576 bytes gets a 4096-byte buffer, while
        // out.length still reports 1048576.
        const uint32_t kept = std::min(entry->uncompressed_size, max_length);
        try {
            out.bytes.assign(kept, 0);
        } catch (const std::bad_alloc&) {
            std::printf("load_zipped_file(): Unable to allocate %d bytes of RAM\n", int(kept));
            zip_cache_discard(zip);
            return -1;
        }
        if (zip_read_member_prefix(zip, entry, out.bytes.data(), kept) != 0) {
            // A failed read may have filled part of the buffer, so the bytes are dropped.
            out.bytes.clear();
            zip_cache_discard(zip);
            return -1;
        }
        out.length = entry->uncompressed_size;
        out.crc = entry->crc32;
        zip_suspend(zip);
        return 0;
    }
    zip_suspend(zip);
    return -1;
}

// Makes two passes, so a name match anywhere in the directory wins over a CRC match that stands
// earlier. *crc is input as well as output: a name match overwrites it, while a CRC match writes
// only *length.
int checksum_zipped_file(const char* zip_path, const char* file_name, uint32_t* length, uint32_t* crc)
{
    ZipFile* zip = zip_cache_open(zip_path);
    if (!zip)
        return -1;
    while (const ZipEntry* entry = zip_read_next_entry(zip)) {
        if (equal_ignoring_case(base_name(entry->name), file_name)) {
            *length = entry->uncompressed_size;
            *crc = entry->crc32;
            zip_suspend(zip);
            return 0;
        }
    }
    zip_suspend(zip);
    if (*crc == 0)
        return -1;
    // Fetching the archive again rewinds the directory, which the first pass walked to its end.
    zip = zip_cache_open(zip_path);
    if (!zip)
        return -1;
    while (const ZipEntry* entry = zip_read_next_entry(zip)) {
        if (entry->crc32 == *crc) {
            *length = entry->uncompressed_size;
            zip_suspend(zip);
            return 0;
        }
    }
    zip_suspend(zip);
    return -1;
}
