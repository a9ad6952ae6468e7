#include "support/case_rows.h"
#include "text_support.h"

#include <climits>
#include <cstdlib>
#include <map>
#include <set>

namespace {

// Line heights by pixel height, for searches no real font can show.  At a
// pixel height with line height h the fake face reports an ascender of h - 1
// and a descender of -1; pixel heights not listed have no height at all.
struct FakeFace {
    std::map<int, int> heights;
    std::set<int> refused;
    std::vector<int> calls;
    int current = 0;
};

FakeFace* fake_face = nullptr;

// Routes the search through a fake face for the life of the object.
class FakeSizes {
  public:
    explicit FakeSizes(FakeFace& face) { fake_face = &face; }
    ~FakeSizes() { fake_face = nullptr; }
};

} // namespace

// The text tests' own size operations, linked in place of the layer's: they
// answer for the fake face while one is routed, and as FreeType otherwise.
FT_Error tf_set_pixel_sizes(FT_Face face, FT_UInt width, FT_UInt height) {
    if (fake_face == nullptr) {
        return FT_Set_Pixel_Sizes(face, width, height);
    }
    EXPECT_EQ(width, 0u);
    int n = static_cast<int>(height);
    fake_face->calls.push_back(n);
    if (fake_face->refused.count(n)) {
        return FT_Err_Invalid_Pixel_Size;
    }
    fake_face->current = n;
    return 0;
}

void tf_read_size_metrics(FT_Face face, FT_Pos* ascender, FT_Pos* descender) {
    if (fake_face == nullptr) {
        *ascender = face->size->metrics.ascender;
        *descender = face->size->metrics.descender;
        return;
    }
    auto found = fake_face->heights.find(fake_face->current);
    int h = found == fake_face->heights.end() ? 0 : found->second;
    *ascender = h > 0 ? (h - 1) * 64 : 0;
    *descender = h > 0 ? -64 : 0;
}

namespace {

class SizeTest : public TextTest {
  protected:
    // A real font with its 'A' cached, to see whether a search empties it.
    Font load_cached_sans() {
        Font font = load_sans(12);
        typeface_text_length(font.get(), "A");
        return font;
    }
    TYPEFACE_GLYPH& glyph_a(TYPEFACE* font) { return font->glyphs[glyph_index(font, 'A')]; }
};

// A row reads: on a face of these line heights by pixel height, refusing
// these pixel heights, this request makes these calls and finds this pixel
// height with this ascent, or fails.
struct SearchRow {
    std::map<int, int> heights;
    std::set<int> refused;
    int request = 0;
    std::vector<int> calls; // 0 stands for the font's stored pixel height
    int result = 0;
    int pixel_size = 0;
    int ascent = 0;

    SearchRow Refusing(std::set<int> pixel_heights) const {
        return WithField(*this, &SearchRow::refused, std::move(pixel_heights));
    }
    SearchRow Asked(int size) const { return WithField(*this, &SearchRow::request, size); }
    SearchRow Calling(std::vector<int> pixel_heights) const {
        return WithField(*this, &SearchRow::calls, std::move(pixel_heights));
    }
    SearchRow Finds(int pixel_height, int with_ascent) const {
        SearchRow row = *this;
        row.result = 0;
        row.pixel_size = pixel_height;
        row.ascent = with_ascent;
        return row;
    }
    SearchRow Fails() const { return WithField(*this, &SearchRow::result, -1); }
};

SearchRow Face(std::map<int, int> heights) {
    SearchRow row;
    row.heights = std::move(heights);
    return row;
}

} // namespace

TEST_F(SizeTest, SearchFindsThePixelHeightRowByRow) {
    const SearchRow rows[] = {
        Face({{24, 24}}).Asked(24).Calling({24}).Finds(24, 23),
        Face({{24, 28}, {23, 27}, {22, 26}, {21, 24}})
            .Asked(24)
            .Calling({24, 23, 22, 21})
            .Finds(21, 23),
        // Going down there is no step back: 20 gives a line of 23.
        Face({{24, 28}, {23, 27}, {22, 26}, {21, 25}, {20, 23}})
            .Asked(24)
            .Calling({24, 23, 22, 21, 20})
            .Finds(20, 22),
        Face({{24, 22}, {25, 24}}).Asked(24).Calling({24, 25}).Finds(25, 23),
        // Going up, the search steps back once it has passed the request.
        Face({{24, 22}, {25, 23}, {26, 25}}).Asked(24).Calling({24, 25, 26, 25}).Finds(25, 22),
        Face({{1, 2}}).Asked(1).Calling({1, 0}).Fails(),
        Face({{24, 28}}).Refusing({23}).Asked(24).Calling({24, 23, 0}).Fails(),
        // The largest pixel height bounds only the search going up.
        Face({{70000, 70002}, {69999, 70001}, {69998, 69990}})
            .Asked(70000)
            .Calling({70000, 69999, 69998})
            .Finds(69998, 69989),
        Face({}).Asked(INT_MAX).Calling({INT_MAX, 0}).Fails(),
    };
    for (const SearchRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "request " << row.request << ", calls "
                                        << testing::PrintToString(row.calls));
        Font font = load_cached_sans();
        const int stored_pixel_size = font->pixel_size;
        const int stored_ascent = font->ascent;
        unsigned char* cached_bits = glyph_a(font.get()).aa_bits;
        ASSERT_NE(cached_bits, nullptr);

        FakeFace face{row.heights, row.refused, {}, 0};
        int result;
        {
            FakeSizes seam(face);
            result = typeface_set_size(font.get(), row.request);
        }
        std::vector<int> expected_calls = row.calls;
        for (int& n : expected_calls) {
            n = n == 0 ? stored_pixel_size : n;
        }
        EXPECT_EQ(face.calls, expected_calls);
        EXPECT_EQ(result, row.result);
        if (row.result == 0) {
            EXPECT_EQ(font->size, row.request);
            EXPECT_EQ(font->pixel_size, row.pixel_size);
            EXPECT_EQ(font->ascent, row.ascent);
            EXPECT_EQ(glyph_a(font.get()).cached, 0);
            EXPECT_EQ(glyph_a(font.get()).aa_bits, nullptr);
            EXPECT_EQ(glyph_a(font.get()).mono_bits, nullptr);
        } else {
            EXPECT_EQ(font->size, 12);
            EXPECT_EQ(font->pixel_size, stored_pixel_size);
            EXPECT_EQ(font->ascent, stored_ascent);
            EXPECT_NE(glyph_a(font.get()).cached, 0);
            EXPECT_EQ(glyph_a(font.get()).aa_bits, cached_bits);
        }
    }
}

TEST_F(SizeTest, RequestsThatNeedNoSearch) {
    Font font = load_cached_sans();
    FakeFace face;
    FakeSizes seam(face);

    EXPECT_EQ(typeface_set_size(font.get(), 12), 0); // the size it has
    EXPECT_NE(glyph_a(font.get()).cached, 0);
    EXPECT_EQ(typeface_set_size(font.get(), 0), -1);
    EXPECT_EQ(typeface_set_size(font.get(), -3), -1);
    EXPECT_TRUE(face.calls.empty());
    EXPECT_EQ(font->size, 12);
    EXPECT_NE(glyph_a(font.get()).cached, 0);
}

TEST_F(SizeTest, SearchStartsFromTheRequestAndFallsBackToTheLastPixelHeight) {
    Font font = load_sans(12);
    FakeFace face{{{24, 28}, {23, 27}, {22, 26}, {21, 24}}, {30}, {}, 0};
    FakeSizes seam(face);
    ASSERT_EQ(typeface_set_size(font.get(), 24), 0);
    ASSERT_EQ(font->pixel_size, 21);

    face.calls.clear();
    EXPECT_EQ(typeface_set_size(font.get(), 30), -1);
    EXPECT_EQ(face.calls, (std::vector<int>{30, 21}));
    EXPECT_EQ(font->size, 24);
    EXPECT_EQ(font->pixel_size, 21);
}

TEST_F(SizeTest, UpwardSearchEndsPastTheLargestPixelHeight) {
    Font font = load_sans(12);
    const int stored_pixel_size = font->pixel_size;
    FakeFace face; // no pixel height gives the face any line height
    FakeSizes seam(face);

    EXPECT_EQ(typeface_set_size(font.get(), 24), -1);
    ASSERT_EQ(face.calls.size(), 65535u - 24u + 1u + 1u);
    EXPECT_EQ(face.calls.front(), 24);
    EXPECT_EQ(face.calls[face.calls.size() - 2], 65535);
    EXPECT_EQ(face.calls.back(), stored_pixel_size);
    EXPECT_EQ(font->size, 12);
}

// FreeType takes every pixel height from 65535 up as 65535, whose line is
// still shorter than this request: the search ends there without overflow.
TEST_F(SizeTest, RealFaceRefusesTheLargestRequest) {
    Font font = load_sans(12);
    const int stored_pixel_size = font->pixel_size;
    EXPECT_EQ(typeface_set_size(font.get(), INT_MAX), -1);
    EXPECT_EQ(font->size, 12);
    EXPECT_EQ(font->pixel_size, stored_pixel_size);
    EXPECT_EQ(font->face->size->metrics.y_ppem, stored_pixel_size);
}

TEST_F(SizeTest, FontWhoseFirstSizeFailsLoadsUnsized) {
    FakeFace face{{}, {8}, {}, 0};
    FakeSizes seam(face);
    Font font(load_typeface(kSansPath));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(face.calls, (std::vector<int>{8, 0}));
    EXPECT_EQ(font->size, 0);
    EXPECT_EQ(font->pixel_size, 0);
    EXPECT_EQ(font->ascent, 0);

    face.calls.clear();
    EXPECT_EQ(typeface_set_size(font.get(), 0), 0); // equal to the size it has
    EXPECT_TRUE(face.calls.empty());
}

// The same search over a real face ends on the largest pixel height whose
// line is not taller than the request.
TEST_F(SizeTest, RealFaceGetsTheLargestPixelHeightThatFits) {
    FT_Face face;
    ASSERT_EQ(FT_New_Face(typeface_library, kSansPath, 0, &face), 0);
    auto line_height = [&](int n) {
        FT_Set_Pixel_Sizes(face, 0, n);
        return std::abs(tf_floor_pixels(face->size->metrics.ascender)) +
               std::abs(tf_floor_pixels(face->size->metrics.descender));
    };
    Font font(load_typeface(kSansPath));
    for (int request : {8, 13, 24, 40, 97, 70000}) {
        SCOPED_TRACE(request);
        ASSERT_EQ(typeface_set_size(font.get(), request), 0);
        const int n = font->pixel_size;
        EXPECT_LE(line_height(n), request);
        EXPECT_GT(line_height(n + 1), request);
        FT_Set_Pixel_Sizes(face, 0, n);
        EXPECT_EQ(font->ascent, tf_floor_pixels(face->size->metrics.ascender));
        EXPECT_EQ(font->face->size->metrics.y_ppem, n);
    }
    FT_Done_Face(face);
}
