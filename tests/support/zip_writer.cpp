/*
 * Assembles an archive front to back in one vector: local headers with their payloads, the central
 * directory, then the end record. Each offset is the vector's size just before a record is
 * appended, so the order of appends defines the layout, and the returned offsets let tests patch
 * fields in place. The remaining functions move bytes to and from disk and make a directory for
 * them.
 */
#include "support/zip_writer.h"

#include <zlib.h>

#include <fstream>
#include <random>
#include <stdexcept>

namespace {

// Zip numbers are little-endian: 0x1234 is stored as 34 12. Higher bits of v are dropped.
void append_u16(std::vector<uint8_t>& b, uint32_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void append_u32(std::vector<uint8_t>& b, uint32_t v)
{
    append_u16(b, v & 0xffff);
    append_u16(b, v >> 16);
}

std::vector<uint8_t> raw_deflate(const std::vector<uint8_t>& data)
{
    z_stream s{};
    // Negative window bits give a bare deflate stream without the zlib header and checksum, as zip
    // members need.
    if (deflateInit2(&s, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // One Z_FINISH call must fit the whole output, hence the worst-case size.
    std::vector<uint8_t> out(deflateBound(&s, uLong(data.size())) + 16);
    s.next_in = const_cast<uint8_t*>(data.data());
    s.avail_in = uInt(data.size());
    s.next_out = out.data();
    s.avail_out = uInt(out.size());
    if (deflate(&s, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("deflate");
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

// Kept from the local pass so that the central directory repeats the same values.
struct Written {
    uint32_t crc, compressed, uncompressed, offset;
    uint16_t method;
};

// The fields a member's local header and its central directory entry share: flags to extra-field length.
void append_member_fields(std::vector<uint8_t>& b, const Written& w, const std::string& name)
{
    append_u16(b, 0);
    append_u16(b, w.method);
    // Time and date stay 0, so equal input gives equal bytes.
    append_u16(b, 0);
    append_u16(b, 0);
    append_u32(b, w.crc);
    append_u32(b, w.compressed);
    append_u32(b, w.uncompressed);
    append_u16(b, uint16_t(name.size()));
    append_u16(b, 0);
}

} // namespace

ZipLayout zip_build(const std::vector<ZipMember>& members, const std::string& comment)
{
    ZipLayout zip;
    std::vector<uint8_t>& b = zip.bytes;
    std::vector<Written> written;
    for (const ZipMember& m : members) {
        std::vector<uint8_t> payload = m.method == ZipMethod::deflated ? raw_deflate(m.data) : m.data;
        // CRC and uncompressed size describe the original data, not the payload. The offset is
        // taken before the header goes in.
        Written w{uint32_t(crc32(0, m.data.data(), uInt(m.data.size()))), uint32_t(payload.size()),
                  uint32_t(m.data.size()), uint32_t(b.size()), uint16_t(m.method == ZipMethod::deflated ? 8 : 0)};
        zip.local_header_offsets.push_back(w.offset);
        append_u32(b, 0x04034b50);
        append_u16(b, 20);
        append_member_fields(b, w, m.name);
        b.insert(b.end(), m.name.begin(), m.name.end());
        b.insert(b.end(), payload.begin(), payload.end());
        written.push_back(w);
    }
    uint32_t cd_start = uint32_t(b.size());
    for (size_t i = 0; i < members.size(); ++i) {
        const Written& w = written[i];
        zip.central_entry_offsets.push_back(uint32_t(b.size()));
        append_u32(b, 0x02014b50);
        // Version made by, then version needed; a local header has just the second.
        append_u16(b, 20);
        append_u16(b, 20);
        append_member_fields(b, w, members[i].name);
        // Comment length, disk number and internal attributes, then 32-bit external attributes.
        append_u16(b, 0);
        append_u16(b, 0);
        append_u16(b, 0);
        append_u32(b, 0);
        append_u32(b, w.offset);
        b.insert(b.end(), members[i].name.begin(), members[i].name.end());
    }
    // Measured before the end record is added, or it would count that too.
    uint32_t cd_size = uint32_t(b.size()) - cd_start;
    zip.end_record_offset = uint32_t(b.size());
    append_u32(b, 0x06054b50);
    append_u16(b, 0);
    append_u16(b, 0);
    append_u16(b, uint16_t(members.size()));
    append_u16(b, uint16_t(members.size()));
    append_u32(b, cd_size);
    append_u32(b, cd_start);
    append_u16(b, uint16_t(comment.size()));
    b.insert(b.end(), comment.begin(), comment.end());
    return zip;
}

void write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// A file that cannot be opened reads as empty rather than throwing.
std::vector<uint8_t> read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::filesystem::path make_temp_dir(const std::string& tag)
{
    std::random_device rd;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ovik-" + tag + "-" + std::to_string(rd()));
    // Clears a leftover should the random name repeat; removing the result is up to the caller.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
