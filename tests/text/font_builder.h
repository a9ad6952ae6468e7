#pragma once

#include <vector>

// A TrueType font made in memory, for faces no installed font has: no
// character map, no glyphs, chosen advances.  1000 units per em, ascender
// 800 and descender -200, so at pixel size n a line is n pixels high.
struct BuiltGlyph {
    int advance; // font units; 100 units is one pixel at size 10
    bool inked;  // a solid box from x 0 to the advance, baseline to ascender
};

std::vector<unsigned char> build_font(const std::vector<BuiltGlyph>& glyphs);
