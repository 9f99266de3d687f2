// Pixel throughput of element drawing and bitmap copies; compare bytes per second with BM_Memcpy, and
// px_per_cycle (pixels per host cycle at the clock the library reads) across machines.
#include "bitmap.h"
#include "machine.h"
#include "video/copybitmap.h"
#include "video/drawgfx.h"
#include "video/drawgfxzoom.h"
#include "video/gfx.h"
#include "video/palette.h"
#include "video/video_globals.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int SCREEN_W = 384, SCREEN_H = 224;
constexpr int TILES_ACROSS = SCREEN_W / 16, TILES_DOWN = SCREEN_H / 16;

struct VideoBenchMachine {
    MachineDefinition definition{};
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> large_pixels;
    GfxElement tiles{};
    GfxElement large{};   // 128 x 112 elements: six cover the screen

    VideoBenchMachine()
    {
        definition.total_colors = 4096;
        Machine->machine_definition = &definition;
        Machine->orientation = ROT0;
        Machine->screen_depth = 16;
        select_pixel_functions();
        palette_alloc_tables();
        palette_load_initial();
        // 64 decoded 16 x 16 tiles; a quarter of each tile's pixels are the transparent pen 15.
        pixels.resize(64 * 256);
        for (size_t i = 0; i < pixels.size(); i++)
            pixels[i] = uint8_t((i * 7 + i / 16) % 4 == 0 ? 15 : i % 15);
        tiles.width = tiles.height = 16;
        tiles.total_elements = 64;
        tiles.color_granularity = 16;
        tiles.colortable = Machine->colortable_pens;
        tiles.total_colors = 256;
        tiles.gfxdata = pixels.data();
        tiles.line_modulo = 16;
        tiles.char_modulo = 256;
        large = tiles;
        large.width = 128;
        large.height = 112;
        large.total_elements = 6;
        large.line_modulo = 128;
        large.char_modulo = 128 * 112;
        large_pixels.resize(size_t(6) * 128 * 112);
        for (size_t i = 0; i < large_pixels.size(); i++)
            large_pixels[i] = uint8_t((i * 7 + i / 128) % 4 == 0 ? 15 : i % 15);
        large.gfxdata = large_pixels.data();
    }
};

VideoBenchMachine& bench_machine()
{
    static VideoBenchMachine machine;
    return machine;
}

// Bitmaps of stored extents for one benchmark, freed at its end; with a priority bitmap the screen's size
// when asked for one (it is the drawing routines' global for as long).
struct BenchBitmaps {
    std::vector<Bitmap*> owned;
    bool with_priority = false;

    Bitmap* make(int width, int height, int depth)
    {
        owned.push_back(osd_alloc_bitmap(width, height, -depth));
        return owned.back();
    }
    void make_priority()
    {
        priority_layer_bitmap = make(SCREEN_W, SCREEN_H, 8);
        with_priority = true;
    }
    ~BenchBitmaps()
    {
        if (with_priority)
            priority_layer_bitmap = nullptr;
        for (Bitmap* b : owned)
            bitmap_free(b);
    }
};

void set_pixel_counts(benchmark::State& state, int64_t pixels_per_iteration, int depth)
{
    state.SetItemsProcessed(int64_t(state.iterations()) * pixels_per_iteration);
    state.SetBytesProcessed(int64_t(state.iterations()) * pixels_per_iteration * bitmap_pixel_size(depth));
    state.counters["px_per_cycle"] =
        benchmark::Counter(double(state.iterations()) * double(pixels_per_iteration) /
                               benchmark::CPUInfo::Get().cycles_per_second,
                           benchmark::Counter::kIsRate);
}

// The screen covered by elements of one set, every other column mirrored; arg 0 the depth, arg 1 the pen
// mode.
void draw_screen_of(benchmark::State& state, const GfxElement& set)
{
    const int depth = int(state.range(0));
    const int mode = int(state.range(1));
    const int across = SCREEN_W / set.width, down = SCREEN_H / set.height;
    BenchBitmaps bitmaps;
    Bitmap* screen = bitmaps.make(SCREEN_W, SCREEN_H, depth);
    for (auto _ : state) {
        for (int ty = 0; ty < down; ty++)
            for (int tx = 0; tx < across; tx++)
                drawgfx(screen, &set, uint32_t(ty * across + tx), uint32_t(tx), tx & 1, 0, tx * set.width,
                        ty * set.height, nullptr, mode, 15);
        benchmark::ClobberMemory();
    }
    set_pixel_counts(state, int64_t(SCREEN_W) * SCREEN_H, depth);
}

// A screen of 16 x 16 tiles.
void BM_Drawgfx(benchmark::State& state)
{
    draw_screen_of(state, bench_machine().tiles);
}
BENCHMARK(BM_Drawgfx)
    ->ArgNames({"depth", "mode"})
    ->Args({16, PEN_MODE_SOLID})
    ->Args({16, PEN_MODE_KEY_PEN})
    ->Args({32, PEN_MODE_SOLID})
    ->Args({32, PEN_MODE_KEY_PEN});

// A screen of six 128 x 112 elements.
void BM_DrawgfxLarge(benchmark::State& state)
{
    draw_screen_of(state, bench_machine().large);
}
BENCHMARK(BM_DrawgfxLarge)
    ->ArgNames({"depth", "mode"})
    ->Args({16, PEN_MODE_SOLID})
    ->Args({16, PEN_MODE_KEY_PEN});

// A screen of decoded 16 x 16 elements drawn through pdrawgfx with the transparent pen.
void BM_PdrawgfxSprites(benchmark::State& state)
{
    VideoBenchMachine& m = bench_machine();
    BenchBitmaps bitmaps;
    Bitmap* screen = bitmaps.make(SCREEN_W, SCREEN_H, 16);
    bitmaps.make_priority();
    for (auto _ : state) {
        bitmap_fill_rect(priority_layer_bitmap, 0, nullptr);
        for (int ty = 0; ty < TILES_DOWN; ty++)
            for (int tx = 0; tx < TILES_ACROSS; tx++)
                pdrawgfx(screen, &m.tiles, uint32_t(tx + ty), 3, 0, ty & 1, tx * 16, ty * 16, nullptr,
                         PEN_MODE_KEY_PEN, 15, 0);
        benchmark::ClobberMemory();
    }
    set_pixel_counts(state, int64_t(SCREEN_W) * SCREEN_H, 16);
}
BENCHMARK(BM_PdrawgfxSprites);

// The CPS2 sprite path: raw packed 16 x 16 elements drawn in place from a region through pdrawgfx.
void BM_PdrawgfxRawSprites(benchmark::State& state)
{
    bench_machine();
    std::vector<uint8_t> region(64 * 128);
    for (size_t i = 0; i < region.size(); i++)
        region[i] = uint8_t((i * 37) % 7 == 0 ? 0xff : (i * 13) & 0xee);
    GfxLayout raw{};
    raw.width = raw.height = 16;
    raw.total = 64;
    raw.planes = 4;
    raw.planeoffset[0] = GFX_RAW;
    raw.xoffset[0] = 0;
    raw.yoffset[0] = 64;
    raw.charincrement = 1024;
    GfxElement* sprites = decode_gfx_element(region.data(), &raw);
    sprites->colortable = Machine->colortable_pens;
    sprites->total_colors = 256;
    BenchBitmaps bitmaps;
    Bitmap* screen = bitmaps.make(SCREEN_W, SCREEN_H, 16);
    bitmaps.make_priority();
    for (auto _ : state) {
        bitmap_fill_rect(priority_layer_bitmap, 0, nullptr);
        for (int ty = 0; ty < TILES_DOWN; ty++)
            for (int tx = 0; tx < TILES_ACROSS; tx++)
                pdrawgfx(screen, sprites, uint32_t(tx + ty), 3, tx & 1, 0, tx * 16 - 3, ty * 16 + 5, nullptr,
                         PEN_MODE_KEY_PEN, 15, 0);
        benchmark::ClobberMemory();
    }
    set_pixel_counts(state, int64_t(SCREEN_W) * SCREEN_H, 16);
    free_gfx_element(sprites);
}
BENCHMARK(BM_PdrawgfxRawSprites);

// A screen of 16 x 16 tiles drawn at one and a half times their size through drawgfxzoom; arg the pen mode.
void BM_Drawgfxzoom(benchmark::State& state)
{
    VideoBenchMachine& m = bench_machine();
    const int mode = int(state.range(0));
    constexpr int step = 24, across = SCREEN_W / step, down = SCREEN_H / step;
    BenchBitmaps bitmaps;
    Bitmap* screen = bitmaps.make(SCREEN_W, SCREEN_H, 16);
    for (auto _ : state) {
        for (int ty = 0; ty < down; ty++)
            for (int tx = 0; tx < across; tx++)
                drawgfxzoom(screen, &m.tiles, uint32_t(ty * across + tx), uint32_t(tx), tx & 1, 0, tx * step,
                            ty * step, nullptr, mode, 15, 0x18000, 0x18000);
        benchmark::ClobberMemory();
    }
    set_pixel_counts(state, int64_t(across * step) * (down * step), 16);
}
BENCHMARK(BM_Drawgfxzoom)->ArgName("mode")->Arg(PEN_MODE_KEY_PEN)->Arg(PEN_MODE_KEY_PEN_BASE);

// A whole-screen copy; arg 0 the depth, arg 1 the pen mode (1 raw rows, 3 transparent pen).
void BM_Copybitmap(benchmark::State& state)
{
    bench_machine();
    const int depth = int(state.range(0));
    const int mode = int(state.range(1));
    BenchBitmaps bitmaps;
    Bitmap* src = bitmaps.make(SCREEN_W, SCREEN_H, depth);
    Bitmap* dest = bitmaps.make(SCREEN_W, SCREEN_H, depth);
    bitmap_fill_rect(src, 5, nullptr);
    for (auto _ : state) {
        copybitmap(dest, src, 0, 0, 0, 0, nullptr, mode, 0);
        benchmark::ClobberMemory();
    }
    set_pixel_counts(state, int64_t(SCREEN_W) * SCREEN_H, depth);
}
BENCHMARK(BM_Copybitmap)
    ->ArgNames({"depth", "mode"})
    ->Args({16, PEN_MODE_SOLID_BASE})
    ->Args({16, PEN_MODE_KEY_PEN_BASE})
    ->Args({8, PEN_MODE_KEY_PEN_BASE})
    ->Args({32, PEN_MODE_SOLID_BASE});

// A screen through copyrozbitmap; arg 0: 0 unzoomed, 1 zoomed, 2 rotated, 3 wrapping.
void BM_Copyrozbitmap(benchmark::State& state)
{
    bench_machine();
    BenchBitmaps bitmaps;
    Bitmap* src = bitmaps.make(512, 512, 16);
    Bitmap* dest = bitmaps.make(SCREEN_W, SCREEN_H, 16);
    bitmap_fill_rect(src, 5, nullptr);
    const int kind = int(state.range(0));
    const int col_step_x = kind == 0 ? 0x10000 : 0xc000;
    const int skew = kind >= 2 ? 0x2000 : 0;
    for (auto _ : state) {
        copyrozbitmap(dest, src, 0x8000, 0x8000, col_step_x, skew, -skew, 0xc000, kind == 3, nullptr,
                      PEN_MODE_KEY_PEN, 0, 0);
        benchmark::ClobberMemory();
    }
    set_pixel_counts(state, int64_t(SCREEN_W) * SCREEN_H, 16);
}
BENCHMARK(BM_Copyrozbitmap)->ArgName("path")->Arg(0)->Arg(1)->Arg(2)->Arg(3);

}  // namespace
