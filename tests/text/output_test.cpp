/*
 * Checks that each text output member of the typeface layer draws the same pixels as textout_ex or
 * textout_aa_ex placed at its aligned start. It also checks that centre and right alignment
 * subtract half or all of the text length, and that formatted members measure and cut the text
 * after formatting it. A table pairs each member with its alignment, whether it antialiases and
 * whether it takes its own background, and lambdas adapt every member to one common signature.
 * TextTest restores the default background and solid drawing mode after each test.
 */
#include "text_support.h"

#include <functional>
#include <string>

namespace {

using OutputTest = TextTest;

using Member = std::function<void(BITMAP*, TYPEFACE*, const char*, int, int, int, int)>;

// How a member places its text relative to x, which start_of turns into the left edge it draws
// from.
enum Align { LEFT, CENTRE, RIGHT };

// aa picks which reference routine the test compares against; explicit_bg marks members whose last
// argument is the background, while the others must use the default set by typeface_text_mode.
struct MemberRow {
    const char* name;
    Member draw;
    Align align;
    bool aa;
    bool explicit_bg;
};

// Every member, with the formatted ones given the text through "%s".
const MemberRow kMembers[] = {
    {"textout",
     [](BITMAP* b, TYPEFACE* f, const char* s, int x, int y, int c, int) {
         // Members without a background argument ignore the last parameter, so their output
         // depends on the default background.
         typeface_textout(b, f, s, x, y, c);
     },
     LEFT, false, false},
    {"textout_aa",
     [](BITMAP* b, TYPEFACE* f, const char* s, int x, int y, int c, int) {
         typeface_textout_aa(b, f, s, x, y, c);
     },
     LEFT, true, false},
    {"textout_centre",
     [](BITMAP* b, TYPEFACE* f, const char* s, int x, int y, int c, int) {
         typeface_textout_centre(b, f, s, x, y, c);
     },
     CENTRE, false, false},
    {"textout_centre_ex", typeface_textout_centre_ex, CENTRE, false, true},
    {"textout_centre_aa",
     [](BITMAP* b, TYPEFACE* f, const char* s, int x, int y, int c, int) {
         typeface_textout_centre_aa(b, f, s, x, y, c);
     },
     CENTRE, true, false},
    {"textout_centre_aa_ex", typeface_textout_centre_aa_ex, CENTRE, true, true},
    {"textout_right",
     [](BITMAP* b, TYPEFACE* f, const char* s, int x, int y, int c, int) {
         typeface_textout_right(b, f, s, x, y, c);
     },
     RIGHT, false, false},
    {"textout_right_ex", typeface_textout_right_ex, RIGHT, false, true},
    {"textout_right_aa",
     [](BITMAP* b, TYPEFACE* f, const char* s, int x, int y, int c, int) {
         typeface_textout_right_aa(b, f, s, x, y, c);
     },
     RIGHT, true, false},
    {"textout_right_aa_ex", typeface_textout_right_aa_ex, RIGHT, true, true},
    {"textprintf",
     [](BITMAP* b, TYPEFACE* f, const char* s, int x, int y, int c, int) {
         // The text goes in as the argument to "%s", so nothing in it is read as a format
         // directive.
         typeface_textprintf(b, f, x, y, c, "%s", s);
     },
     LEFT, false, false},
    {"textprintf_ex",
     [](BITMAP* b, TYPEFACE* f, const char* s, int x, int y, int c, int bg) {
         typeface_textprintf_ex(b, f, x, y, c, bg, "%s", s);
     },
     LEFT, false, true},
    {"textprintf_aa",
     [](BITMAP* b, TYPEFACE* f, const char* s, int x, int y, int c, int) {
         typeface_textprintf_aa(b, f, x, y, c, "%s", s);
     },
     LEFT, true, false},
    {"textprintf_aa_ex",
     [](BITMAP* b, TYPEFACE* f, const char* s, int x, int y, int c, int bg) {
         typeface_textprintf_aa_ex(b, f, x, y, c, bg, "%s", s);
     },
     LEFT, true, true},
    {"textprintf_centre",
     [](BITMAP* b, TYPEFACE* f, const char* s, int x, int y, int c, int) {
         typeface_textprintf_centre(b, f, x, y, c, "%s", s);
     },
     CENTRE, false, false},
    {"textprintf_centre_ex",
     [](BITMAP* b, TYPEFACE* f, const char* s, int x, int y, int c, int bg) {
         typeface_textprintf_centre_ex(b, f, x, y, c, bg, "%s", s);
     },
     CENTRE, false, true},
    {"textprintf_centre_aa",
     [](BITMAP* b, TYPEFACE* f, const char* s, int x, int y, int c, int) {
         typeface_textprintf_centre_aa(b, f, x, y, c, "%s", s);
     },
     CENTRE, true, false},
    {"textprintf_centre_aa_ex",
     [](BITMAP* b, TYPEFACE* f, const char* s, int x, int y, int c, int bg) {
         typeface_textprintf_centre_aa_ex(b, f, x, y, c, bg, "%s", s);
     },
     CENTRE, true, true},
    {"textprintf_right",
     [](BITMAP* b, TYPEFACE* f, const char* s, int x, int y, int c, int) {
         typeface_textprintf_right(b, f, x, y, c, "%s", s);
     },
     RIGHT, false, false},
    {"textprintf_right_ex",
     [](BITMAP* b, TYPEFACE* f, const char* s, int x, int y, int c, int bg) {
         typeface_textprintf_right_ex(b, f, x, y, c, bg, "%s", s);
     },
     RIGHT, false, true},
    {"textprintf_right_aa",
     [](BITMAP* b, TYPEFACE* f, const char* s, int x, int y, int c, int) {
         typeface_textprintf_right_aa(b, f, x, y, c, "%s", s);
     },
     RIGHT, true, false},
    {"textprintf_right_aa_ex",
     [](BITMAP* b, TYPEFACE* f, const char* s, int x, int y, int c, int bg) {
         typeface_textprintf_right_aa_ex(b, f, x, y, c, bg, "%s", s);
     },
     RIGHT, true, true},
};

// Integer division truncates, so centring at x=100 gives a start of 97 for length 7 and 96 for
// length 8, and right alignment of length 40 gives 60.
int start_of(Align align, int x, int length) {
    return align == CENTRE ? x - length / 2 : align == RIGHT ? x - length : x;
}

} // namespace

// Each member draws exactly what its drawing routine draws at the aligned
// start, on the default background or on the one it is given.
TEST_F(OutputTest, EveryMemberMatchesItsDrawingRoutine) {
    Font font = load_sans(24);
    const int color = makecol(250, 250, 210);
    const int given_bg = makecol(0, 0, 128);
    const int beneath = makecol(40, 40, 40);
    const char* text = "Shardfall 7";
    const int length = typeface_text_length(font.get(), text);
    // Every member runs under two defaults, a colour and -1, and the expected drawing receives the
    // same value unchanged.
    for (int default_bg : {makecol(128, 0, 0), -1}) {
        typeface_text_mode(default_bg);
        for (const MemberRow& m : kMembers) {
            SCOPED_TRACE(testing::Message() << m.name << ", default " << default_bg);
            // Both bitmaps start filled with the same colour, so any background a member leaves
            // undrawn shows the same pixels in both.
            Bitmap drawn = make_bitmap(420, 40, beneath);
            m.draw(drawn.get(), font.get(), text, 200, 8, color, given_bg);
            Bitmap expected = make_bitmap(420, 40, beneath);
            // A member's own background only counts when it takes one; otherwise it must behave as
            // if given the current default.
            const int bg = m.explicit_bg ? given_bg : default_bg;
            const int x = start_of(m.align, 200, length);
            if (m.aa) {
                typeface_textout_aa_ex(expected.get(), font.get(), text, x, 8, color, bg);
            } else {
                // The reference always draws left-aligned at the computed start, so a wrong
                // alignment shift shows up as a pixel mismatch.
                typeface_textout_ex(expected.get(), font.get(), text, x, 8, color, bg);
            }
            EXPECT_TRUE(same_pixels(drawn.get(), expected.get()));
        }
    }
}

// The box of a built font's text shows where it starts: 'A' advances 7 or
// 8 pixels at size 10, 'B' 40.
TEST_F(OutputTest, AlignmentArithmetic) {
    // Seventy entries reach code 'A', which draws glyph 65 because the built face has no character
    // map; every other glyph advances 0.
    std::vector<int> advances(70, 0);
    const int box = makecol(0, 255, 0);
    struct Case {
        int advance;
        Align align;
        int start;
    };
    // Traced examples: advance 7 centred at 100 starts at 100 - 3 = 97 and ends at 103; advance 40
    // right-aligned starts at 60. Zero advances draw nothing, so first and last stay at -1.
    const Case cases[] = {{7, CENTRE, 97}, {8, CENTRE, 96},  {40, RIGHT, 60},
                          {40, LEFT, 100}, {0, CENTRE, 100}, {0, RIGHT, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.advance << " " << c.align);
        advances['A'] = c.advance;
        Font font = load_built_font(advances, 10);
        // With no extra spacing the drawn cell is exactly the advance wide, so the last pixel is
        // start + advance - 1.
        typeface_set_char_spacing(font.get(), 0);
        Bitmap bmp = make_bitmap(200, 20, 0);
        if (c.align == CENTRE) {
            // Foreground and background are both the box colour, so the whole cell shows whether
            // it is inked or background.
            typeface_textout_centre_ex(bmp.get(), font.get(), "A", 100, 0, box, box);
        } else if (c.align == RIGHT) {
            typeface_textout_right_ex(bmp.get(), font.get(), "A", 100, 0, box, box);
        } else {
            typeface_textout_ex(bmp.get(), font.get(), "A", 100, 0, box, box);
        }
        int first = -1;
        int last = -1;
        for (int x = 0; x < 200; x++) {
            // Row 5 lies inside the ten-pixel line, so it crosses the full width of the cell.
            if (getpixel(bmp.get(), x, 5) == box) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        EXPECT_EQ(first, c.advance ? c.start : -1);
        EXPECT_EQ(last, c.advance ? c.start + c.advance - 1 : -1);
    }
}

// Each formatted member must match the plain routine given the text already formatted (and cut to
// its first 511 characters when longer).
TEST_F(OutputTest, FormattedTextIsMeasuredAndCutAsFormatted) {
    Font font = load_sans(8);
    const int color = makecol(255, 255, 255);
    const int bg = makecol(0, 0, 255);
    const std::string long_text(600, 'i');
    // The first 511 characters of the 600, which is what the formatted members are expected to
    // draw.
    const std::string cut(long_text, 0, 511);
    struct Case {
        const char* name;
        std::function<void(BITMAP*)> formatted;
        std::function<void(BITMAP*)> plain;
    };
    const Case cases[] = {
        {"number measured as its digits",
         [&](BITMAP* b) {
             // Right alignment must measure the formatted digits "12345" rather than the format
             // string "%d".
             typeface_textprintf_right_ex(b, font.get(), 300, 2, color, bg, "%d", 12345);
         },
         [&](BITMAP* b) { typeface_textout_right_ex(b, font.get(), "12345", 300, 2, color, bg); }},
        {"600 characters cut to 511",
         [&](BITMAP* b) {
             typeface_textprintf_aa_ex(b, font.get(), 2, 2, color, bg, "%s", long_text.c_str());
         },
         [&](BITMAP* b) { typeface_textout_aa_ex(b, font.get(), cut.c_str(), 2, 2, color, bg); }},
        {"cut text right-aligned",
         [&](BITMAP* b) {
             // Right-aligned at 1400, so only the width of the cut text may set the start.
             typeface_textprintf_right_ex(b, font.get(), 1400, 2, color, bg, "%s",
                                          long_text.c_str());
         },
         [&](BITMAP* b) {
             typeface_textout_right_ex(b, font.get(), cut.c_str(), 1400, 2, color, bg);
         }},
    };
    // Keeps the cut text's start past x=10 when right-aligned at 1400, so every drawn pixel falls
    // on the 1500-wide bitmap and a difference cannot be clipped away.
    ASSERT_LT(typeface_text_length(font.get(), cut.c_str()), 1390);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap drawn = make_bitmap(1500, 14, 0);
        Bitmap expected = make_bitmap(1500, 14, 0);
        // Each case draws on a fresh pair of black bitmaps, so earlier cases leave no pixels
        // behind.
        c.formatted(drawn.get());
        c.plain(expected.get());
        EXPECT_TRUE(same_pixels(drawn.get(), expected.get()));
    }
}
