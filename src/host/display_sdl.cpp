/*
 * Shows frames in an SDL window and turns its keyboard events into game input codes and user
 * requests. make_sdl_display starts SDL video and returns a display only when a real window system
 * answers; open then creates window, renderer and texture. Each show converts the visible part of
 * the bitmap to 32-bit colour in the texture and lets SDL scale it to the window. poll must run
 * regularly, as it is what updates the key state that is_code_down and poll_new_code report.
 */
#include "host/display_sdl.h"

#include "bitmap.h"
#include "host/host_options.h"
#include "host/sdl_keys.h"
#include "machine.h"

#include <SDL2/SDL.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

namespace {

constexpr int window_scale = 2;

class SdlDisplay final : public Display {
public:
    ~SdlDisplay() override
    {
        // The window and renderer must go while SDL is still running.
        close();
        SDL_Quit();   // the window is SDL's only user; this also releases what SDL keeps beside its subsystems
    }

    bool open(const DisplayMode& mode) override
    {
        // Lets open be called again for a new mode without leaking the old window.
        close();
        visible_ = {0, mode.width - 1, 0, mode.height - 1};
        window_ = SDL_CreateWindow("ovik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mode.width * window_scale,
                                   mode.height * window_scale, SDL_WINDOW_RESIZABLE);
        if (window_)
            renderer_ = SDL_CreateRenderer(window_, -1, 0);
        // If the window failed, renderer_ is still null and make_texture is not tried.
        if (!renderer_ || !make_texture()) {
            // Logged before close, whose SDL calls could replace the error text.
            error_log_printf("SDL window: %s\n", SDL_GetError());
            close();
            return false;
        }
        return true;
    }

    // Goes from texture to renderer to window, since destroying a renderer also frees its
    // textures. Clearing the pointers makes a second call do nothing.
    void close() override
    {
        if (texture_)
            SDL_DestroyTexture(texture_);
        if (renderer_)
            SDL_DestroyRenderer(renderer_);
        if (window_)
            SDL_DestroyWindow(window_);
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
    }

    void set_visible_area(int min_x, int max_x, int min_y, int max_y) override
    {
        // An empty or inverted area is ignored, so width and height stay positive.
        if (max_x < min_x || max_y < min_y)
            return;
        visible_ = {min_x, max_x, min_y, max_y};
        if (!window_)
            return;
        SDL_SetWindowSize(window_, width() * window_scale, height() * window_scale);
        // The texture must have the new size, because show writes height() rows of width() pixels
        // into it.
        make_texture();
    }

    void show(const Bitmap& bitmap, uint32_t) override
    {
        if (!texture_)
            return;
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0)
            return;
        // Only these depths hold pen numbers; 15 and 32 bit pixels carry their own colour. The
        // pens are fetched again for each frame because the palette may have changed.
        if (bitmap.depth == 8 || bitmap.depth == 16)
            refresh_pen_colours();
        for (int y = 0; y < height(); y++) {
            // Rows are pitch bytes apart, which can be more than width() * 4.
            uint32_t* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
            int source_y = visible_.min_y + y;
            if (source_y < 0 || source_y >= bitmap.height) {
                // Cleared explicitly, as a locked texture does not promise to hold its earlier
                // pixels.
                std::memset(out, 0, sizeof(uint32_t) * width());
                continue;
            }
            convert_row(bitmap, source_y, out);
        }
        SDL_UnlockTexture(texture_);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    void poll(OsdUiRequests& requests) override
    {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                requests.quit = 1;
            } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
                bool down = event.type == SDL_KEYDOWN;
                int code = sdl_scancode_to_code(event.key.keysym.scancode);
                if (code >= 0 && code < int(held_.size())) {
                    // SDL repeats key-down events while a key is held; only the first one counts
                    // as a new press.
                    if (down && !held_[size_t(code)])
                        new_presses_.push_back(code);
                    held_[size_t(code)] = down;
                }
                // User keys are handled apart from input codes, so one key press can do both.
                if (down && !event.key.repeat)
                    take_ui_key(event.key.keysym, requests);
            }
        }
    }

    bool is_code_down(int code) const override
    {
        // The state as of the last poll; unknown codes read as up.
        return code >= 0 && code < int(held_.size()) && held_[size_t(code)];
    }

    int poll_new_code() override
    {
        // Presses are handed out oldest first, one per call, so quick ones between two calls are
        // not lost.
        if (new_presses_.empty())
            return -1;
        int code = new_presses_.front();
        new_presses_.pop_front();
        return code;
    }

    bool interactive() const override { return true; }

private:
    int width() const { return visible_.max_x - visible_.min_x + 1; }
    int height() const { return visible_.max_y - visible_.min_y + 1; }

    bool make_texture()
    {
        if (texture_)
            SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, width(),
                                     height());
        if (texture_)
            SDL_RenderSetLogicalSize(renderer_, width(), height());
        return texture_ != nullptr;
    }

    void refresh_pen_colours()
    {
        for (size_t pen = 0; pen < pen_colours_.size(); pen++) {
            unsigned char r, g, b;
            osd_get_pen(int(pen), &r, &g, &b);
            // Packed as 0x00RRGGBB, the layout of the XRGB8888 texture.
            pen_colours_[pen] = (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
        }
    }

    // Copies the visible part of one row; columns outside the bitmap stay black.
    void convert_row(const Bitmap& bitmap, int source_y, uint32_t* out) const
    {
        const uint8_t* row = bitmap.line[source_y];
        switch (bitmap.depth) {
        case 8:
            convert_pixels(bitmap, out, [&](int x) { return pen_colours_[row[x]]; });
            break;
        case 15:
            convert_pixels(bitmap, out, [&](int x) {
                // Five bits each of red, green and blue from the top: 0x7c00 becomes 0xff0000.
                const uint32_t p = pixel16(row, x);
                return expand5((p >> 10) & 0x1f) << 16 | expand5((p >> 5) & 0x1f) << 8 | expand5(p & 0x1f);
            });
            break;
        case 16:
            convert_pixels(bitmap, out, [&](int x) { return pen_colours_[pixel16(row, x)]; });
            break;
        default:
            convert_pixels(bitmap, out, [&](int x) {
                uint32_t p;
                std::memcpy(&p, row + x * 4, sizeof p);
                // Drops the unused top byte.
                return p & 0xffffff;
            });
            break;
        }
    }

    // Calls colour only for columns inside the bitmap, which the callers' unchecked row reads rely
    // on.
    template <class Colour>
    void convert_pixels(const Bitmap& bitmap, uint32_t* out, Colour colour) const
    {
        for (int x = 0; x < width(); x++) {
            const int source_x = visible_.min_x + x;
            out[x] = source_x >= 0 && source_x < bitmap.width ? colour(source_x) : 0;
        }
    }

    static uint16_t pixel16(const uint8_t* row, int x)
    {
        uint16_t p;
        std::memcpy(&p, row + x * 2, sizeof p);
        return p;
    }

    // Repeating the top bits at the bottom stretches 0..31 over the full 0..255: 31 gives 255 and
    // 16 gives 132.
    static uint32_t expand5(uint32_t v) { return (v << 3) | (v >> 2); }

    // Esc quits, F3 resets, F12 takes a snapshot, F10 switches throttling; F7 loads and Shift+F7 saves
    // the state of slot 1.
    static void take_ui_key(const SDL_Keysym& key, OsdUiRequests& requests)
    {
        switch (key.scancode) {
        case SDL_SCANCODE_ESCAPE:
            requests.quit = 1;
            break;
        case SDL_SCANCODE_F3:
            requests.reset = 1;
            break;
        case SDL_SCANCODE_F12:
            requests.snapshot = 1;
            break;
        case SDL_SCANCODE_F10:
            // Switched directly in the host's options; the other keys only leave a request for the
            // caller.
            host_options.throttle = !host_options.throttle;
            break;
        case SDL_SCANCODE_F7:
            if (key.mod & KMOD_SHIFT)
                requests.save_slot = '1';
            else
                requests.load_slot = '1';
            break;
        default:
            break;
        }
    }

    Rectangle visible_{};
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    // One entry for each 16-bit value, so no pixel can index past the end.
    std::array<uint32_t, 65536> pen_colours_{};
    std::array<bool, SDL_KEY_CODE_COUNT> held_{};
    std::deque<int> new_presses_;
};

} // namespace

std::unique_ptr<Display> make_sdl_display()
{
    const char* x_display = std::getenv("DISPLAY");
    const char* wayland_display = std::getenv("WAYLAND_DISPLAY");
    // Without either variable there is no window system to try, and SDL is not started at all.
    if ((!x_display || !*x_display) && (!wayland_display || !*wayland_display))
        return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_log_printf("SDL video: %s\n", SDL_GetError());
        return nullptr;
    }
    // When the window system cannot be reached SDL falls back to drivers that show nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        error_log_printf("SDL video: no window system (driver %s)\n", driver ? driver : "none");
        // Undoes the successful start above, as no SdlDisplay will exist to shut SDL down.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::make_unique<SdlDisplay>();
}
