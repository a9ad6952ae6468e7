#include "host/screens.h"

#include "plugin/IGame.h"

#include <allegro.h>

namespace {

constexpr int kWidth = 640;
constexpr int kLineHeight = 12;

// Allegro's own 8x8 font, enlarged by whole steps.
void TextLarge(BITMAP* target, const char* text, int centreX, int y, int scale, int colour) {
    const int w = text_length(font, text), h = text_height(font);
    BITMAP* line = create_bitmap(w, h);
    if (line == nullptr) {
        return;
    }
    clear_to_color(line, bitmap_mask_color(line));
    textout_ex(line, font, text, 0, 0, colour, -1);
    masked_stretch_blit(line, target, 0, 0, w, h, centreX - w * scale / 2, y, w * scale, h * scale);
    destroy_bitmap(line);
}

// Breaks text at spaces into lines of at most width characters.
std::vector<std::string> Wrap(const std::string& text, size_t width) {
    std::vector<std::string> lines(1);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string word = text.substr(start, end - start);
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width) {
            lines.emplace_back();
        }
        lines.back() += (lines.back().empty() ? "" : " ") + word;
        start = end + 1;
    }
    return lines;
}

std::string OptionLine(const GameOptions& options, int index) {
    return std::to_string(index + 1) + " " + options.Label(index) + ": " + options.Chosen(index);
}

} // namespace

void DrawStartScreen(BITMAP* target, IGame& game, BITMAP* icon, const GameOptions& options) {
    const int white = makecol(255, 255, 255), grey = makecol(170, 180, 200);
    const int gold = makecol(240, 200, 90);
    clear_to_color(target, makecol(16, 20, 40));
    int y = 40;
    if (icon != nullptr) {
        stretch_blit(icon, target, 0, 0, icon->w, icon->h, (kWidth - 2 * icon->w) / 2, y,
                     2 * icon->w, 2 * icon->h);
        y += 2 * icon->h + 20;
    }
    TextLarge(target, game.GetName(), kWidth / 2, y, 4, gold);
    y += 48;
    textprintf_centre_ex(target, font, kWidth / 2, y, grey, -1, "version %s", game.GetVersion());
    y += kLineHeight;
    textout_centre_ex(target, font, game.GetAuthor(), kWidth / 2, y, grey, -1);
    y += 2 * kLineHeight;
    for (const std::string& line : Wrap(game.GetDescription(), 70)) {
        textout_centre_ex(target, font, line.c_str(), kWidth / 2, y, white, -1);
        y += kLineHeight;
    }
    y += kLineHeight;
    if (options.Count() > 0) {
        textout_centre_ex(target, font, "Options (press the number to change one)", kWidth / 2, y,
                          gold, -1);
        y += kLineHeight + 4;
    }
    for (int i = 0; i < options.Count(); ++i) {
        textout_ex(target, font, OptionLine(options, i).c_str(), 200, y, white, -1);
        y += kLineHeight;
    }
    textout_centre_ex(target, font, "Click or press Enter to play.  P pauses, Esc quits.",
                      kWidth / 2, 440, gold, -1);
}

void DrawOptionStrip(BITMAP* target, const GameOptions& options) {
    std::string line;
    for (int i = 0; i < options.Count(); ++i) {
        line += (i == 0 ? "" : "   ") + OptionLine(options, i);
    }
    rectfill(target, 0, 464, kWidth - 1, 479, makecol(0, 0, 0));
    textout_centre_ex(target, font, line.c_str(), kWidth / 2, 468, makecol(255, 255, 255), -1);
}

void DrawNotice(BITMAP* target, const std::vector<std::string>& lines) {
    const int centreX = 217, centreY = 217; // the board's middle
    const int h = static_cast<int>(lines.size()) * kLineHeight * 2 + 24;
    rectfill(target, centreX - 170, centreY - h / 2, centreX + 170, centreY + h / 2,
             makecol(16, 20, 40));
    rect(target, centreX - 170, centreY - h / 2, centreX + 170, centreY + h / 2,
         makecol(240, 200, 90));
    int y = centreY - h / 2 + 16;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i == 0) {
            TextLarge(target, lines[i].c_str(), centreX, y, 2, makecol(240, 200, 90));
        } else {
            textout_centre_ex(target, font, lines[i].c_str(), centreX, y + 4,
                              makecol(255, 255, 255), -1);
        }
        y += kLineHeight * 2;
    }
}
