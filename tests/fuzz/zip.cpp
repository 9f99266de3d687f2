// The zip reader over any file: opening, walking the directory, extracting members whole and in part, and the
// loader's lookups by name and CRC through the cache. Nothing may read or allocate beyond what the file can
// hold, and a member read in part is the start of the member read whole.
#include "fuzz_files.h"
#include "fuzz_target.h"
#include "support/zip_writer.h"
#include "zip.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_quiet_stdout();
    const std::string path = fuzz_write_file("input.zip", data, size).string();
    if (ZipFile* zip = zip_open(path.c_str())) {
        for (int n = 0; n < 64; n++) {
            const ZipEntry* entry = zip_read_next_entry(zip);
            if (!entry)
                break;
            if (zip_check_member(zip, entry) != 0)
                continue;
            // Checked sizes are possible for this file: at most 1032 times its length.
            const uint32_t length = std::min<uint32_t>(entry->uncompressed_size, 1 << 20);
            std::vector<uint8_t> whole(length), start(std::min<uint32_t>(length, 100));
            const ZipEntry copy = *entry;
            const int whole_result = zip_read_member_prefix(zip, &copy, whole.data(), length);
            const int start_result = zip_read_member_prefix(zip, &copy, start.data(), uint32_t(start.size()));
            if (whole_result == 0 && start_result == 0 && !std::equal(start.begin(), start.end(), whole.begin()))
                fuzz_fail("the start of a member differs from the member read whole");
        }
        zip_close(zip);
    }
    ZipMemberData member;
    load_zipped_file(path.c_str(), "a.bin", member, 1 << 16);
    uint32_t length = 0, crc = 0x12345678;
    checksum_zipped_file(path.c_str(), "b.bin", &length, &crc);
    zip_cache_clear();
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz_seeds()
{
    std::vector<uint8_t> data(3000);
    for (size_t i = 0; i < data.size(); i++)
        data[i] = uint8_t(i * 7 + (i >> 7));
    std::vector<std::vector<uint8_t>> seeds;
    const ZipLayout both = zip_build({{"a.bin", data, ZipMethod::stored}, {"dir/b.bin", data, ZipMethod::deflated}});
    seeds.push_back(both.bytes);
    seeds.push_back(zip_build({{"a.bin", data, ZipMethod::deflated}}, "a comment").bytes);
    // Damaged copies: cut short, a size grown, a local header moved.
    std::vector<uint8_t> cut = both.bytes;
    cut.resize(cut.size() / 2);
    seeds.push_back(cut);
    std::vector<uint8_t> grown = both.bytes;
    put_u32(grown, both.central_entry_offsets[1] + 24, 0x00ffffff);
    seeds.push_back(grown);
    std::vector<uint8_t> moved = both.bytes;
    put_u32(moved, both.central_entry_offsets[0] + 42, 17);
    seeds.push_back(moved);
    return seeds;
}
