// Builds the self-test ROM set from the assembled programs and the font table: pads each image
// to its chip size, sets the 68000 ROM's checksum word, draws the font into the graphics ROM and
// writes a header with every file's size and CRC-32 for the game's ROM definition.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// An even size, so the checksum loop can take whole words to the end of the padded image.
constexpr size_t program_size = 0x8000;
constexpr size_t program_checksum_offset = 0x400;
constexpr size_t sound_size = 0x10000;
constexpr size_t glyph_count = 128;
constexpr size_t glyph_bytes = 8;
constexpr int glyph_rows = 7;
constexpr int glyph_columns = 5;

using Bytes = std::vector<uint8_t>;

// Returning false lets a caller print the reason and give up in one return statement.
bool fail(const std::string& message)
{
    std::fprintf(stderr, "make_selftest_roms: %s\n", message.c_str());
    return false;
}

// An empty file counts as read; for the program, set_program_checksum then rejects the image,
// because padding has filled its checksum word with 0xff.
bool read_file(const std::string& path, Bytes& data)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail("cannot read " + path);
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// An image of exactly the chip size passes unchanged, and a longer one is refused, not cut.
bool pad_to(Bytes& data, size_t size, uint8_t fill, const std::string& what)
{
    if (data.size() > size)
        return fail(what + " is " + std::to_string(data.size()) + " bytes, more than its " +
                    std::to_string(size) + "-byte chip");
    data.resize(size, fill);
    return true;
}

// Makes the big-endian 16-bit words of the program sum to 0, the checksum word included.
bool set_program_checksum(Bytes& program)
{
    // The word must start as zero because the loop below counts it: any other value would enter
    // the sum, then be overwritten, and the total would miss 0. Indexing here relies on pad_to
    // having run first.
    if (program[program_checksum_offset] != 0 || program[program_checksum_offset + 1] != 0)
        return fail("the program's checksum word is not zero before it is set");
    uint16_t sum = 0;
    for (size_t i = 0; i < program.size(); i += 2)
        sum = static_cast<uint16_t>(sum + ((program[i] << 8) | program[i + 1]));
    // Two's complement of the sum: 0x1234 gives 0xEDCC, and the two add up to 0x10000, which is 0
    // in 16 bits. A sum of 0 gives 0x10000, which the cast turns into 0.
    uint16_t checksum = static_cast<uint16_t>(0x10000 - sum);
    program[program_checksum_offset] = static_cast<uint8_t>(checksum >> 8);
    program[program_checksum_offset + 1] = static_cast<uint8_t>(checksum);
    return true;
}

// One bit per pixel, eight bytes per glyph, the leftmost pixel in bit 7; glyph rows 0-6 lie in
// pixel rows 0-6 and columns 1-5, so neighbouring characters keep a gap.
bool draw_font(const std::string& table_path, Bytes& font)
{
    std::ifstream in(table_path);
    if (!in)
        return fail("cannot read " + table_path);
    // Characters the table leaves out stay blank, as does the eighth byte of each glyph, which no
    // row below writes.
    font.assign(glyph_count * glyph_bytes, 0);
    std::string line;
    for (int line_number = 1; std::getline(in, line); line_number++) {
        // Only a '#' in the first column starts a comment; the glyph for '#' itself can be given
        // by a line that begins with a space, which the field extraction skips.
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string character;
        fields >> character;
        auto bad_line = [&](const char* why) {
            return fail(table_path + ":" + std::to_string(line_number) + ": " + why);
        };
        // On a line of blanks the field is empty; its [0] is then the terminating zero, and the
        // size test rejects the line.
        unsigned code = static_cast<unsigned char>(character[0]);
        if (character.size() != 1 || code >= glyph_count)
            return bad_line("the first field is not one ASCII character");
        for (int row = 0; row < glyph_rows; row++) {
            std::string pixels;
            // Fields after the seventh row are not read.
            if (!(fields >> pixels) || pixels.size() != glyph_columns ||
                pixels.find_first_not_of("#.") != std::string::npos)
                return bad_line("a glyph needs seven rows of five '#' or '.'");
            uint8_t bits = 0;
            for (int column = 0; column < glyph_columns; column++)
                if (pixels[column] == '#')
                    bits |= static_cast<uint8_t>(0x80 >> (column + 1));
            // Row 0 of 'A' (code 65) goes to byte 520; a later line for the same character
            // replaces the earlier glyph.
            font[code * glyph_bytes + row] = bits;
        }
    }
    return true;
}

bool write_file(const std::string& path, const Bytes& data)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return out ? true : fail("cannot write " + path);
}

uint32_t crc_of(const Bytes& data)
{
    return static_cast<uint32_t>(crc32(0, data.data(), static_cast<uInt>(data.size())));
}

// Rewrites the header only when its text changes, so that the driver is not rebuilt needlessly.
bool write_header(const std::string& path, const std::string& text)
{
    std::ifstream old(path);
    if (old) {
        std::string existing((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
        if (existing == text)
            return true;
    }
    std::ofstream out(path);
    out << text;
    return out ? true : fail("cannot write " + path);
}

std::string header_entry(const char* name, const Bytes& data)
{
    // The longest entry, for "program", takes 105 characters and the terminator.
    char text[160];
    std::snprintf(text, sizeof text,
                  "constexpr uint32_t selftest_%s_size = 0x%zx;\nconstexpr uint32_t selftest_%s_crc = 0x%08x;\n",
                  name, data.size(), name, crc_of(data));
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: make_selftest_roms program.bin sound.bin font.txt set_dir header.h\n");
        return 1;
    }
    Bytes program, sound, font;
    const std::string set_dir = argv[4];
    // The order matters: padding comes before the checksum, which covers the fill bytes, and both
    // come before writing. The first failure stops the chain, leaving any ROM file already written
    // in place and the header untouched.
    bool ok = read_file(argv[1], program) && pad_to(program, program_size, 0xff, "the 68000 program") &&
              set_program_checksum(program) && read_file(argv[2], sound) &&
              pad_to(sound, sound_size, 0xff, "the Z80 program") && draw_font(argv[3], font) &&
              write_file(set_dir + "/selftest.p1", program) && write_file(set_dir + "/selftest.m1", sound) &&
              write_file(set_dir + "/selftest.c1", font);
    if (!ok)
        return 1;
    std::string header = "// Generated by make_selftest_roms: sizes and CRC-32 of the self-test ROM files.\n"
                         "#pragma once\n\n#include <cstdint>\n\n";
    // The vectors still hold exactly what was written, so these sizes and CRCs describe the files.
    header += header_entry("program", program);
    header += header_entry("sound", sound);
    header += header_entry("font", font);
    return write_header(argv[5], header) ? 0 : 1;
}
