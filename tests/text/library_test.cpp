#include "text_support.h"

// These tests open and close the library themselves; no font outlives them.

TEST(TypefaceLibrary, OpensOnceAndClosesOnlyWhenOpen) {
    typeface_exit();
    typeface_exit(); // closing a closed library does nothing
    EXPECT_EQ(typeface_initialised, 0);
    EXPECT_EQ(typeface_library, nullptr);

    ASSERT_EQ(typeface_init(), 0);
    FT_Library first = typeface_library;
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(typeface_init(), 0);
    EXPECT_EQ(typeface_library, first);

    typeface_exit();
    EXPECT_EQ(typeface_initialised, 0);
    EXPECT_EQ(typeface_library, nullptr);
    ASSERT_EQ(typeface_init(), 0);
    EXPECT_EQ(typeface_initialised, 1);
}

TEST(TypefaceLibrary, LoadingBeforeInitFails) {
    typeface_exit();
    EXPECT_EQ(load_typeface(kSansPath), nullptr);
    std::vector<unsigned char> bytes = built_font_bytes({0, 10});
    EXPECT_EQ(load_typeface_from_memory(bytes.data(), static_cast<int>(bytes.size())), nullptr);
    ASSERT_EQ(typeface_init(), 0);
}

TEST(TypefaceLibrary, TextModeReturnsThePreviousDefault) {
    int saved = typeface_text_mode(-1);
    EXPECT_EQ(saved, 0); // nothing else has changed it in this process yet
    EXPECT_EQ(typeface_text_mode(5), -1);
    EXPECT_EQ(typeface_text_mode(saved), 5);
}
