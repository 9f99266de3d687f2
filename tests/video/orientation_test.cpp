// One scene drawn through every drawing routine under each of the eight orientations equals the
// unrotated scene carried through the same orientation.
#include "video/copybitmap.h"
#include "video/drawgfx.h"
#include "video/drawgfxzoom.h"
#include "video/gfx.h"
#include "video/scanline.h"
#include "video_fixture.h"

#include <set>

namespace {

// The picture is not square, so a routine that fails to exchange width and height under a swap
// gives a wrong size or clip.
constexpr int W = 24, H = 14;

// 6 x 5 elements of 4 planes, one byte a row per plane, planes 8 bits apart.
GfxLayout decoded_layout()
{
    GfxLayout l{};
    l.width = 6;
    l.height = 5;
    l.total = 2;
    l.planes = 4;
    for (int p = 0; p < 4; p++)
        l.planeoffset[p] = uint32_t(p * 8);
    for (int x = 0; x < 6; x++)
        l.xoffset[x] = uint32_t(x);
    for (int y = 0; y < 5; y++)
        l.yoffset[y] = uint32_t(y * 32);
    l.charincrement = 5 * 32;
    return l;
}

// The CPS2 8 x 8 raw layout: packed pixels used in place.
GfxLayout raw_layout()
{
    GfxLayout l{};
    l.width = 8;
    l.height = 8;
    l.total = 2;
    l.planes = 4;
    l.planeoffset[0] = GFX_RAW;
    // Pixels start at byte 4 and rows are 8 bytes apart, of which 8 packed pixels fill 4.
    l.xoffset[0] = 32;
    l.yoffset[0] = 64;
    l.charincrement = 512;
    return l;
}

class OrientationTest : public VideoTest {
protected:
    void SetUp() override
    {
        VideoTest::SetUp();
        // Fixed patterns give each scene the same graphics, and their odd steps keep neighbouring
        // bytes different, which helps a wrong flip to show.
        for (size_t i = 0; i < sizeof(decoded_source); i++)
            decoded_source[i] = uint8_t(i * 37 + 11);
        for (size_t i = 0; i < sizeof(raw_region); i++)
            raw_region[i] = uint8_t(i * 53 + 7);
    }

    // Draws the scene in game coordinates; returns the bitmap (stored in the machine's orientation).
    Bitmap* draw_scene(int orientation, int depth)
    {
        // The orientation has to be set first, because both decoding and bitmap allocation depend
        // on it: under a swap they exchange width and height.
        Machine->orientation = orientation;
        const GfxLayout decoded = decoded_layout(), raw = raw_layout();
        GfxElement* tiles = decode_gfx_element(decoded_source, &decoded);
        GfxElement* sprites = decode_gfx_element(raw_region, &raw);
        for (GfxElement* e : {tiles, sprites}) {
            e->colortable = Machine->colortable_pens;
            e->total_colors = 8;
        }
        Bitmap* dest = track(osd_alloc_bitmap(W, H, depth));
        priority_layer_bitmap = track(osd_alloc_bitmap(W, H, 8));
        Bitmap* picture = track(osd_alloc_bitmap(7, 4, depth));
        Bitmap* texture = track(osd_alloc_bitmap(8, 8, depth));
        for (int y = 0; y < 8; y++) {
            uint32_t row[8];
            for (int x = 0; x < 8; x++)
                row[x] = uint32_t((x * 3 + y * 5) % 7);
            // The pattern makes row 0 read 0, 3, 6, 2, 5, 1, 4, 0, which differs from its mirror
            // image. The -1 matches none of these values, so zeros are stored too and later act as
            // the transparent pen.
            scanline_draw_from32(texture, 0, y, 8, row, nullptr, -1);
            if (y < 4)
                scanline_draw_from32(picture, 0, y, 7, row, nullptr, -1);
        }

        bitmap_fill_rect(dest, 1, nullptr);
        const Rectangle inner{2, 20, 1, 10};
        bitmap_fill_rect(dest, 2, &inner);
        bitmap_fill_rect(priority_layer_bitmap, 0, nullptr);
        const Rectangle left_part{0, 18, 0, 13};
        drawgfx(dest, tiles, 0, 1, 0, 0, 3, 2, nullptr, PEN_MODE_SOLID, 0);
        drawgfx(dest, tiles, 1, 2, 1, 1, 15, 6, &left_part, PEN_MODE_KEY_PEN, 0);
        drawgfx(dest, tiles, 1, 0x40, 0, 1, 20, 11, nullptr, PEN_MODE_KEY_MASK_BASE, 0x0f);
        // This sprite covers columns -2 to 5 and rows 7 to 14, so it is cut at the left and bottom
        // edges. The next one overlaps it from column 1, which makes their drawing order matter.
        pdrawgfx(dest, sprites, 0, 3, 1, 0, -2, 7, nullptr, PEN_MODE_KEY_PEN, 15, 0);
        pdrawgfx(dest, sprites, 1, 4, 0, 1, 1, 6, nullptr, PEN_MODE_KEY_PEN, 15, 0);
        copybitmap(dest, picture, 1, 0, 12, 9, &left_part, PEN_MODE_KEY_PEN, 0);
        const Rectangle roz_area{0, 9, 0, 5};
        // Coordinates are 16.16 fixed point: the start is texel 1.0 and the step 0.5, so columns 0
        // to 9 sample x from 1.0 to 5.5.
        copyrozbitmap(dest, texture, 0x10000, 0, 0x8000, 0, 0, 0x8000, 0, &roz_area, PEN_MODE_KEY_PEN, 0, 0);
        // Rotated, so a flip must move both source coordinates: clipped at the texture, then wrapping.
        const Rectangle rotated_area{12, 21, 1, 8}, wrapped_area{6, 11, 8, 13};
        copyrozbitmap(dest, texture, -0x40000, 0, 0x8000, 0x4000, -0x4000, 0x8000, 0, &rotated_area,
                      PEN_MODE_KEY_PEN, 0, 0);
        copyrozbitmap(dest, texture, 0x8000, 0x30000, 0xc000, -0x6000, 0x6000, 0xc000, 1, &wrapped_area,
                      PEN_MODE_KEY_PEN, 0, 0);
        const uint8_t run[10] = {9, 0, 8, 7, 0, 6, 5, 4, 3, 0};
        scanline_draw_from8(dest, 1, 12, 10, run, nullptr, 0);
        // Scales of 1.5 and 2.0 make the 6 x 5 element 9 x 10, so from column 17 it reaches 25 and
        // is cut at the right edge, column 23.
        drawgfxzoom(dest, tiles, 0, 0x30, 0, 1, 17, 1, nullptr, PEN_MODE_KEY_PEN_BASE, 0, 0x18000, 0x20000);
        const Rectangle tile_band{0, 5, 11, 13};
        const int scroll_x[] = {3}, scroll_y[] = {-2};
        // This solid band comes last and replaces the part of the scanline run that lies in
        // columns 1 to 5.
        copyscrolledbitmap(dest, texture, 1, scroll_x, 1, scroll_y, &tile_band, PEN_MODE_SOLID, 0);

        free_gfx_element(tiles);
        free_gfx_element(sprites);
        return dest;
    }

    // Pixel (x, y) of the game picture in a bitmap stored under an orientation.
    static uint32_t game_pixel(const Bitmap* b, int orientation, int x, int y)
    {
        // Reading through the orientation's own mapping undoes it, so the result can be compared
        // with the unrotated picture at the same x and y.
        const auto [bx, by] = oriented_point(orientation, b, x, y);
        return pixel_at(b, bx, by);
    }

    Bitmap* track(Bitmap* b)
    {
        // Returning the argument lets an allocation be registered and used in one expression.
        bitmaps.push_back(b);
        return b;
    }

    uint8_t decoded_source[2 * 5 * 4 * 8 / 8 * 8];
    uint8_t raw_region[4 + 2 * 64];
};

TEST_F(OrientationTest, EverySceneEqualsTheUnrotatedSceneTransformed)
{
    for (int depth : {8, 16, 32}) {
        const Bitmap* reference = draw_scene(ROT0, depth);
        // The pixels are copied row by row, the order in which seen is filled below.
        std::vector<uint32_t> expected = pixels_of(reference);
        // The scene uses every layer: no single colour covers it.
        EXPECT_GT(std::set<uint32_t>(expected.begin(), expected.end()).size(), 8u);
        for (int orientation = 1; orientation < 8; orientation++) {
            const Bitmap* b = draw_scene(orientation, depth);
            // A wrong size stops the test here, because the pixel reads below rely on it.
            ASSERT_EQ(b->width, (orientation & ORIENT_SWAP_XY) ? H : W);
            std::vector<uint32_t> seen;
            for (int y = 0; y < H; y++)
                for (int x = 0; x < W; x++)
                    seen.push_back(game_pixel(b, orientation, x, y));
            EXPECT_EQ(seen, expected) << "orientation " << orientation << " depth " << depth;
        }
    }
}

}  // namespace
