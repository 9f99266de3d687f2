// Zip archive reader: end record, central directory, stored and deflated members, a cache of open archives.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The decoded central-directory entry that the reader is positioned on.
struct ZipEntry {
    uint32_t cent_file_header_sig;
    uint8_t version_made_by;
    uint8_t host_os;
    uint8_t version_needed_to_extract;
    uint8_t os_needed_to_extract;
    uint16_t general_purpose_bit_flag;
    uint16_t compression_method;
    uint16_t last_mod_file_time;
    uint16_t last_mod_file_date;
    uint32_t crc32;
    uint32_t compressed_size;
    uint32_t uncompressed_size;
    uint16_t filename_length;
    uint16_t extra_field_length;
    uint16_t file_comment_length;
    uint16_t disk_number_start;
    uint16_t internal_file_attrib;
    uint32_t external_file_attrib;
    uint32_t offset_lcl_hdr_frm_frst_disk;
    std::string name;
};

struct ZipFile {
    std::string path;
    std::FILE* stream;          // null while suspended
    uint64_t length;
    std::vector<uint8_t> ecd;   // from the end-record signature to the end of the search window
    std::vector<uint8_t> cd;    // the whole central directory
    uint32_t cd_pos;
    ZipEntry entry;

    uint32_t end_of_cent_dir_sig;
    uint16_t number_of_this_disk;
    uint16_t number_of_disk_start_cent_dir;
    uint16_t total_entries_cent_dir_this_disk;
    uint16_t total_entries_cent_dir;
    uint32_t size_of_cent_dir;
    uint32_t offset_to_start_of_cent_dir;
    uint16_t zipfile_comment_length;
    const uint8_t* zipfile_comment;   // into ecd; the length above is clamped to the bytes present
};

ZipFile* zip_open(const char* path);
const ZipEntry* zip_read_next_entry(ZipFile* zip);
void zip_rewind(ZipFile* zip);
void zip_suspend(ZipFile* zip);
void zip_close(ZipFile* zip);

// 0 success, -1 seek or read failure, -2 unsupported entry, -3 corrupt data.
// The buffer holds the entry's uncompressed size.
int zip_read_member(ZipFile* zip, const ZipEntry* entry, uint8_t* buffer);
// The same for only the member's first length bytes (all of it when it is shorter).
int zip_read_member_prefix(ZipFile* zip, const ZipEntry* entry, uint8_t* buffer, uint32_t length);
// Whether the entry can be extracted (method, version, disk) and its sizes are possible in this archive;
// 0, -1, -2 or -3 as zip_read_member, reported the same way. Nothing is read.
int zip_check_member(const ZipFile* zip, const ZipEntry* entry);
// Copies the compressed bytes as they are (buffer of the compressed size): 0 or -1.
int zip_read_compressed(ZipFile* zip, const ZipEntry* entry, uint8_t* buffer);

struct ZipMemberData {
    std::vector<uint8_t> bytes;   // the member, or only its first bytes (see load_zipped_file)
    uint32_t length = 0;          // the member's uncompressed size
    uint32_t crc = 0;             // its CRC-32 as the directory gives it
};
// A member found by base name (case ignored) or by the "%08x" text of its CRC. Only its first max_length
// bytes are extracted and held: a member that declares more than its reader can use costs no more memory.
// 0 or -1.
int load_zipped_file(const char* zip_path, const char* file_name, ZipMemberData& out,
                     uint32_t max_length = UINT32_MAX);
// Length and CRC of a member by base name, else by the given CRC when it is not 0. 0 or -1.
int checksum_zipped_file(const char* zip_path, const char* file_name, uint32_t* length, uint32_t* crc);

ZipFile* zip_cache_open(const char* path);
void zip_cache_discard(ZipFile* zip);
void zip_cache_clear();
// An archive that fails to open is not opened again, and a fault of an archive is not reported again,
// until this is called: once per load.
void zip_cache_forget_failures();
