// Builds small zip archives in memory for tests: stored or deflated members, an optional comment.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

enum class ZipMethod { stored, deflated };

struct ZipMember {
    std::string name;
    std::vector<uint8_t> data;
    ZipMethod method = ZipMethod::stored;
};

struct ZipLayout {
    std::vector<uint8_t> bytes;
    std::vector<uint32_t> local_header_offsets;   // per member
    std::vector<uint32_t> central_entry_offsets;  // per member, from the file start
    uint32_t end_record_offset = 0;
};

ZipLayout zip_build(const std::vector<ZipMember>& members, const std::string& comment = "");
void write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> read_file(const std::filesystem::path& path);
// A fresh empty directory under the system's temporary directory.
std::filesystem::path make_temp_dir(const std::string& tag);

inline void put_u16(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
inline void put_u32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    put_u16(b, at, v & 0xffff);
    put_u16(b, at + 2, v >> 16);
}
