#include "ui.h"
#include "ui_popup.h"
#include "video/gfx.h"
#include "video_fixture.h"

namespace {

class PopupDrawTest : public VideoTest {
protected:
    void SetUp() override
    {
        VideoTest::SetUp();
        game_palette[5 * 3] = game_palette[5 * 3 + 1] = game_palette[5 * 3 + 2] = 255;
        Machine->ui_width = 0;
        Machine->ui_orient = ROT0;
        Machine->ui_font = ui_build_font();
    }
    void TearDown() override
    {
        free_gfx_element(Machine->ui_font);
        VideoTest::TearDown();
    }
};

TEST_F(PopupDrawTest, MessageIsDrawnInABoxWithTheFont)
{
    ASSERT_NE(Machine->ui_font, nullptr);
    EXPECT_EQ(Machine->ui_font->total_colors, 2u);
    Bitmap* b = bitmap(64, 32, 16, 9);
    ui_draw_popup_message(b);
    EXPECT_EQ(pixels_of(b), std::vector<uint32_t>(64 * 32, 9));   // nothing to show yet
    ui_show_popup_message("A~");
    ui_draw_popup_message(b);
    // A 4-cell box centred at the bottom: x 16-47, y 12-27, a bright frame around a dark inside.
    EXPECT_EQ(pixel_at(b, 16, 12), 5u);
    EXPECT_EQ(pixel_at(b, 17, 13), 0u);
    EXPECT_EQ(pixel_at(b, 15, 12), 9u);
    // 'A' in cell 1 (x 24): its top row covers columns 2-4 of the cell.
    EXPECT_EQ(pixel_at(b, 25, 16), 0u);
    EXPECT_EQ(pixel_at(b, 26, 16), 5u);
    EXPECT_EQ(pixel_at(b, 28, 16), 5u);
    EXPECT_EQ(pixel_at(b, 29, 16), 0u);
    // '~' in cell 2 (x 32): its fourth row lights columns 1, 3 and 5.
    for (int x = 32; x < 40; x++)
        EXPECT_EQ(pixel_at(b, x, 19), (x == 33 || x == 35 || x == 37) ? 5u : 0u) << x;
    EXPECT_TRUE(border_intact(b));
}

TEST_F(PopupDrawTest, LowerCaseSharesTheCapitalsGlyphs)
{
    const GfxElement* font = Machine->ui_font;
    const uint8_t* upper = font->gfxdata + 'Q' * font->char_modulo;
    const uint8_t* lower = font->gfxdata + 'q' * font->char_modulo;
    EXPECT_EQ(std::vector<uint8_t>(upper, upper + 64), std::vector<uint8_t>(lower, lower + 64));
    EXPECT_NE(font->pen_usage[uint8_t('Q')], 1u);
    EXPECT_EQ(font->pen_usage[uint8_t(' ')], 1u);
}

TEST(PopupWrap, LongMessagesBreakAtSpacesOrWithinOverlongWords)
{
    using Lines = std::vector<std::string>;
    struct Case {
        const char* text;
        int columns;
        Lines lines;
    } cases[] = {
        {"short", 10, {"short"}},
        {"", 10, {""}},
        {"state saved to slot 1", 10, {"state", "saved to", "slot 1"}},
        {"abcdefghijklmnop", 6, {"abcdef", "ghijkl", "mnop"}},
        {"ab cdefghijkl", 4, {"ab", "cdef", "ghij", "kl"}},
        {"one\ntwo words", 5, {"one", "two", "words"}},
        {"exactly10!", 10, {"exactly10!"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui_popup_wrap(c.text, c.columns), c.lines) << c.text;
}

TEST_F(PopupDrawTest, AMessageLongerThanTheScreenWrapsOntoMoreRows)
{
    Bitmap* b = bitmap(64, 48, 16, 9);
    // Six columns fit between the box's side cells: "ABCDEF" then "GH" on a second row.
    ui_show_popup_message("ABCDEF GH");
    ui_draw_popup_message(b);
    // A box of three cell rows at the bottom (y 20-43) across the whole width.
    EXPECT_EQ(pixel_at(b, 0, 20), 5u);
    EXPECT_EQ(pixel_at(b, 0, 19), 9u);
    EXPECT_EQ(pixel_at(b, 63, 43), 5u);
    // 'G' starts the second row in cell 1 (x 8, y 32); 'A' its first row (y 24).
    bool g_drawn = false, a_drawn = false;
    for (int x = 8; x < 16; x++)
        for (int y = 0; y < 8; y++) {
            g_drawn |= pixel_at(b, x, 32 + y) == 5u;
            a_drawn |= pixel_at(b, x, 24 + y) == 5u;
        }
    EXPECT_TRUE(g_drawn);
    EXPECT_TRUE(a_drawn);
    EXPECT_TRUE(border_intact(b));
}

}  // namespace
