/*
 * Builds a minimal TrueType font in memory from a list of glyphs, one glyph per entry. glyph_data
 * writes the glyf table first and records where each glyph starts, and build_font then writes
 * head, hhea, hmtx, loca and maxp from the same list. Because loca is written from those recorded
 * offsets, glyph_data has to run before it. Every table is then padded and placed behind a table
 * directory, in the order the directory lists them.
 */
#include "font_builder.h"

#include <cstdint>
#include <string>

namespace {

// Appends values big-endian, the byte order TrueType stores them in.
struct Writer {
    std::vector<unsigned char> bytes;
    // Only the low 16 bits are kept, so a negative value comes out as its two's complement: -200
    // gives 0xFF38.
    void u16(int v) {
        bytes.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
        bytes.push_back(static_cast<unsigned char>(v & 0xFF));
    }
    void u32(uint32_t v) {
        u16(static_cast<int>(v >> 16));
        u16(static_cast<int>(v & 0xFFFF));
    }
    void zeros(int n) { bytes.insert(bytes.end(), n, 0); }
};

constexpr int kAscender = 800;
constexpr int kDescender = -200;

// offsets gets one entry per glyph plus a closing one, and glyph i spans offsets[i] to
// offsets[i+1]. An uninked glyph adds no bytes, so its span is empty. An inked glyph takes 34
// bytes, so {inked, uninked} gives offsets {0, 34, 34}.
Writer glyph_data(const std::vector<BuiltGlyph>& glyphs, std::vector<uint32_t>& offsets) {
    Writer glyf;
    for (const BuiltGlyph& g : glyphs) {
        offsets.push_back(static_cast<uint32_t>(glyf.bytes.size()));
        if (!g.inked) {
            continue;
        }
        glyf.u16(1); // one contour
        // Bounding box: xMin 0, yMin 0, xMax the advance, yMax the ascender.
        glyf.u16(0);
        glyf.u16(0);
        glyf.u16(g.advance);
        glyf.u16(kAscender);
        glyf.u16(3); // last point of the contour
        glyf.u16(0); // no instructions
        for (int i = 0; i < 4; i++) {
            glyf.bytes.push_back(0x01); // on curve, 16-bit deltas
        }
        // Corners (0,0), (0,asc), (adv,asc), (adv,0), as deltas.
        glyf.u16(0);
        glyf.u16(0);
        glyf.u16(g.advance);
        glyf.u16(0);
        // The y deltas start here: 0, then up to the ascender, 0, then back down by the ascender.
        glyf.u16(0);
        glyf.u16(kAscender);
        glyf.u16(0);
        // -800 & 0xFFFF is 0xFCE0, the same bits u16 would write for -800.
        glyf.u16(-kAscender & 0xFFFF);
    }
    // This closing offset ends the last glyph, and with no glyphs it is the only entry: {0}.
    offsets.push_back(static_cast<uint32_t>(glyf.bytes.size()));
    return glyf;
}

} // namespace

std::vector<unsigned char> build_font(const std::vector<BuiltGlyph>& glyphs) {
    const int count = static_cast<int>(glyphs.size());
    std::vector<uint32_t> offsets;
    Writer glyf = glyph_data(glyphs, offsets);

    // unitsPerEm is 1000 and the box runs from -200 to 800. The 16 zero bytes are the two 8-byte
    // dates, and the checksum adjustment is left 0.
    Writer head;
    head.u32(0x00010000);
    head.u32(0x00010000);
    head.u32(0);
    head.u32(0x5F0F3CF5);
    head.u16(0x000B);
    head.u16(1000);
    head.zeros(16);
    head.u16(0);
    head.u16(kDescender & 0xFFFF);
    head.u16(1000);
    head.u16(kAscender);
    head.u16(0);
    head.u16(8);
    head.u16(2);
    head.u16(1); // long offsets in loca
    head.u16(0);

    // The 6 zeros are the minimum bearings and maximum extent. The 10 zeros are the reserved words
    // and the metric data format. The last field counts one full metric per glyph.
    Writer hhea;
    hhea.u32(0x00010000);
    hhea.u16(kAscender);
    hhea.u16(kDescender & 0xFFFF);
    hhea.u16(0);
    hhea.u16(1000);
    hhea.zeros(6);
    hhea.u16(1); // upright caret
    hhea.u16(0);
    hhea.u16(0);
    hhea.zeros(10);
    hhea.u16(count);

    // One full metric per glyph, each with a left side bearing of 0, matching the count written in
    // hhea.
    Writer hmtx;
    for (const BuiltGlyph& g : glyphs) {
        hmtx.u16(g.advance);
        hmtx.u16(0);
    }

    Writer loca;
    for (uint32_t offset : offsets) {
        loca.u32(offset);
    }

    // The maximum of 4 points and 1 contour fits the one box each inked glyph has.
    Writer maxp;
    maxp.u32(0x00010000);
    maxp.u16(count);
    maxp.u16(4);
    maxp.u16(1);
    maxp.u16(0);
    maxp.u16(0);
    maxp.u16(2);
    maxp.zeros(18);

    // Tables in tag order, as the directory must list them.
    const std::pair<std::string, Writer*> tables[] = {
        {"glyf", &glyf}, {"head", &head}, {"hhea", &hhea},
        {"hmtx", &hmtx}, {"loca", &loca}, {"maxp", &maxp},
    };
    // Has to match the number of entries in tables, since the directory size and offsets are
    // computed from it.
    const int table_count = 6;

    // With 6 tables, the search range is 16 × 4 = 64, the entry selector is log2(4) = 2, and the
    // range shift is 96 − 64 = 32.
    Writer font;
    font.u32(0x00010000);
    font.u16(table_count);
    font.u16(64);
    font.u16(2);
    font.u16(table_count * 16 - 64);
    // The first table starts after the 12-byte header and six 16-byte records: 108.
    uint32_t offset = 12 + 16 * table_count;
    for (const auto& [tag, table] : tables) {
        // FreeType takes an empty table for a missing one.
        while (table->bytes.empty() || table->bytes.size() % 4 != 0) {
            table->bytes.push_back(0);
        }
        for (char ch : tag) {
            font.bytes.push_back(static_cast<unsigned char>(ch));
        }
        font.u32(0);
        font.u32(offset);
        font.u32(static_cast<uint32_t>(table->bytes.size()));
        offset += static_cast<uint32_t>(table->bytes.size());
    }
    // Bodies are appended in the same order as the records, so each recorded offset lands on its
    // table.
    for (const auto& entry : tables) {
        font.bytes.insert(font.bytes.end(), entry.second->bytes.begin(), entry.second->bytes.end());
    }
    return font.bytes;
}
