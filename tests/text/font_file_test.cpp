// A face loaded from a file reads it through the one opening made at load,
// whatever happens to the name or the file afterwards, and the name it opens
// is exactly the one given.
#include "font_folder.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifdef __linux__
#include <sys/inotify.h>
#endif
#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

const char* const kMonoPath = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
const char* const kCachedText = "Score 1234";

using FontFileTest = TextTest;

// Characters whose glyphs lie all over the sans face's file, far apart and
// in no order, in Allegro's text encoding.
std::string spread_text() {
    const int ranges[][2] = {{0x2500, 0x257f}, {0x21, 0x7e},     {0x410, 0x44f},
                             {0x2190, 0x21ff}, {0xc0, 0x17f},    {0x391, 0x3c9},
                             {0x2200, 0x22ff}, {0x10d0, 0x10f0}, {0x5d0, 0x5ea}};
    std::string text;
    char c[8];
    for (const auto& [first, last] : ranges) {
        for (int code = first; code <= last; code++) {
            c[usetc(c, code)] = '\0';
            text += c;
        }
    }
    return text;
}

// `text` drawn antialiased at (2, 4) on a new bitmap `width` pixels wide.
Bitmap draw(TYPEFACE* font, const std::string& text, int width) {
    Bitmap bmp = make_bitmap(width, 40, makecol(10, 20, 30));
    typeface_textout_aa_ex(bmp.get(), font, text.c_str(), 2, 4, makecol(250, 240, 0), -1);
    return bmp;
}

Font load_memory_copy(const char* path) {
    const std::vector<unsigned char> bytes = read_file(path);
    Font font(load_typeface_from_memory(bytes.data(), static_cast<int>(bytes.size())));
    if (font) {
        typeface_set_size(font.get(), 24);
    }
    return font;
}

// A hang in the text layer ends the run with SIGALRM instead of stalling
// CI; the bound is far above what the draws take, even under memcheck.
class HangGuard {
  public:
    HangGuard() {
#ifndef _WIN32
        alarm(120);
#endif
    }
    ~HangGuard() {
#ifndef _WIN32
        alarm(0);
#endif
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

// Windows renames nothing over a file that is open, so there the old file
// is moved aside first.
void rename_another_font_over(const std::filesystem::path& path) {
    std::filesystem::path next = path;
    next += ".new";
    std::filesystem::copy_file(kMonoPath, next);
#ifdef _WIN32
    std::filesystem::path old = path;
    old += ".old";
    std::filesystem::rename(path, old);
#endif
    std::filesystem::rename(next, path);
}
void delete_file(const std::filesystem::path& path) {
    std::filesystem::remove(path);
}
void cut_short(const std::filesystem::path& path) {
    std::filesystem::resize_file(path, 50000);
}
void cut_to_nothing(const std::filesystem::path& path) {
    std::filesystem::resize_file(path, 0);
}
void overwrite_with_zeros(const std::filesystem::path& path) {
    const std::vector<char> zeros(std::filesystem::file_size(path));
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    EXPECT_TRUE(file.good());
}

struct FileChange {
    const char* name;
    void (*apply)(const std::filesystem::path& path);
    bool same_file; // the face still reads the bytes it was loaded from
};

} // namespace

// A package upgrade renames a new font over the old one, and a clean-up may
// delete it: the face keeps reading the file it opened.  A file cut short or
// overwritten in place gives FreeType short reads or other bytes, which make
// glyphs without pixels or other shapes, and every draw returns.  Glyphs
// cached before the change draw as they did.
TEST_F(FontFileTest, FileChangedUnderALivingFace) {
    const FileChange changes[] = {
        {"renamed over by another font", rename_another_font_over, true},
        {"deleted", delete_file, true},
        {"cut short", cut_short, false},
        {"cut to nothing", cut_to_nothing, false},
        {"overwritten with zeros", overwrite_with_zeros, false},
    };
    const std::string text = spread_text();
    Font original = load_memory_copy(kSansPath);
    ASSERT_NE(original, nullptr);
    const int width = typeface_text_length(original.get(), text.c_str()) + 8;
    const Bitmap expected = draw(original.get(), text, width);
    const Bitmap cached_expected = draw(original.get(), kCachedText, 200);

    for (const FileChange& change : changes) {
        SCOPED_TRACE(change.name);
        const FontFolder folder;
        const std::string path = folder.Path("sans.ttf");
        Font font(load_typeface(path.c_str()));
        ASSERT_NE(font, nullptr);
        ASSERT_EQ(typeface_set_size(font.get(), 24), 0);
        draw(font.get(), kCachedText, 200);

        change.apply(folder.File("sans.ttf"));
        const HangGuard guard;
        const int length = typeface_text_length(font.get(), text.c_str());
        const Bitmap actual = draw(font.get(), text, width);
        EXPECT_TRUE(same_pixels(cached_expected.get(), draw(font.get(), kCachedText, 200).get()));
        if (change.same_file) {
            EXPECT_EQ(length + 8, width);
            EXPECT_TRUE(same_pixels(expected.get(), actual.get()));
        }
        // A new size renders every glyph again, from whatever is there now.
        EXPECT_EQ(typeface_set_size(font.get(), 13), 0);
        draw(font.get(), text, width);
    }
}

#ifdef __linux__
// The system reports every opening of the file: only the load opens it,
// however much of the file the face reads afterwards and in what order.
// Closings are watched too, since the system merges an event into an
// unread one just like it.
TEST_F(FontFileTest, FileIsOpenedOnceWhileItsFaceDrawsFromAllOverIt) {
    const FontFolder folder;
    const std::string path = folder.Path("sans.ttf");
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watcher, 0);
    ASSERT_GE(inotify_add_watch(watcher, path.c_str(), IN_OPEN | IN_CLOSE), 0);

    Font font(load_typeface(path.c_str()));
    ASSERT_NE(font, nullptr);
    const std::string text = spread_text();
    for (int size : {24, 11, 40}) {
        ASSERT_EQ(typeface_set_size(font.get(), size), 0);
        draw(font.get(), text, 640);
        typeface_text_length(font.get(), text.c_str());
    }

    int opens = 0;
    alignas(inotify_event) char events[4096];
    ssize_t got;
    while ((got = read(watcher, events, sizeof events)) > 0) {
        for (char* p = events; p < events + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            opens += (event->mask & IN_OPEN) != 0;
            p += sizeof(inotify_event) + event->len;
        }
    }
    close(watcher);
    EXPECT_EQ(opens, 1);
}
#endif

// An Allegro datafile holding `bytes` as its one object, written with
// Allegro's own chunk routines.
void write_datafile(const std::string& path, const char* object_name,
                    const std::vector<unsigned char>& bytes) {
    PACKFILE* file = pack_fopen(path.c_str(), F_WRITE_NOPACK);
    ASSERT_NE(file, nullptr);
    pack_mputl(DAT_MAGIC, file);
    pack_mputl(1, file);
    pack_mputl(DAT_PROPERTY, file);
    pack_mputl(DAT_NAME, file);
    pack_mputl(static_cast<long>(std::strlen(object_name)), file);
    pack_fwrite(object_name, static_cast<long>(std::strlen(object_name)), file);
    pack_mputl(DAT_DATA, file);
    PACKFILE* chunk = pack_fopen_chunk(file, FALSE);
    ASSERT_NE(chunk, nullptr);
    pack_fwrite(bytes.data(), static_cast<long>(bytes.size()), chunk);
    pack_fclose(pack_fclose_chunk(chunk));
}

// Allegro's own file routines take the text before a '#' as a datafile and
// the rest as an object in it.  The font's path names a file and nothing
// else: beside a datafile whose object bears the same name, the file named
// loads, and an object of the datafile alone does not.
TEST_F(FontFileTest, HashInThePathIsPartOfTheFileName) {
    const FontFolder folder;
    write_datafile(folder.Path("fonts.dat"), "SANS_TTF", read_file(kMonoPath));
    std::filesystem::copy_file(kSansPath, folder.File("fonts.dat#SANS_TTF"));
    Font sans = load_memory_copy(kSansPath);

    Font font(load_typeface(folder.Path("fonts.dat#SANS_TTF").c_str()));
    ASSERT_NE(font, nullptr);
    expect_same_drawing(sans.get(), font.get());
    write_datafile(folder.Path("mono.dat"), "MONO_TTF", read_file(kMonoPath));
    EXPECT_EQ(load_typeface(folder.Path("mono.dat#MONO_TTF").c_str()), nullptr);
}

#ifndef _WIN32
// Allegro writes '^' for a character that the file names' encoding cannot
// spell, which would open another file: such a name is refused.  (Windows
// spells every name in UTF-16.)
TEST_F(FontFileTest, NameTheFileNamesCannotSpellIsRefused) {
    const FontFolder folder;
    std::filesystem::copy_file(kSansPath, folder.OuterPath("字.ttf"));
    std::filesystem::copy_file(kMonoPath, folder.OuterPath("^.ttf"));
    const int encoding = get_filename_encoding();
    set_filename_encoding(U_ASCII);
    TYPEFACE* font = load_typeface(folder.OuterPath("字.ttf").c_str());
    set_filename_encoding(encoding);
    EXPECT_EQ(font, nullptr);
    destroy_typeface(font);
}
#endif
