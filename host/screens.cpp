/*
 * Draws the host's own screens into a bitmap with antialiased typefaces: a start screen with the
 * game's details and options, a strip of option and key chips below the game frame, notices with
 * buttons, and an arrow pointer. Load must succeed before any drawing, because every Draw method
 * uses the five faces it loads. Each Draw method that handles input returns Targets: boxes paired
 * with an action and an option index, which the caller tests clicks against. The pointer's
 * position is passed to every draw so the box under it can be drawn lit.
 */
#include "host/screens.h"

#include "plugin/igame.h"
#include "text/typeface.h"

#include <algorithm>
#include <allegro.h>

namespace {

constexpr int kMargin = 8;
constexpr int kChipPadding = 6;
constexpr int kChipGap = 4;
// Option rows are 30 pixels high and placed every 34, leaving a 4-pixel gap between them.
constexpr int kRowHeight = 30;
constexpr int kRowStep = 34;
constexpr int kButtonHeight = 40;

// The notice sits over the middle of the board, at a fixed place and size so
// its buttons stay where the player's pointer learnt them.
constexpr Box kNotice = {37, 132, 360, 170};
// Two notice buttons span 2*150 + 20 = 320 pixels, centred in the notice's 360.
constexpr int kNoticeButtonWidth = 150;
constexpr int kNoticeButtonGap = 20;

// Built fresh for each draw: makecol depends on the colour depth, which is only set once Allegro's
// graphics mode is.
struct Palette {
    int backdrop = makecol(16, 20, 40);
    int strip = makecol(8, 10, 22);
    int gold = makecol(240, 200, 90);
    int white = makecol(255, 255, 255);
    int grey = makecol(170, 180, 200);
    int button = makecol(44, 54, 96);
    int buttonLit = makecol(70, 86, 150);
};

// If either the load or the sizing fails, the face is destroyed and error names the file only.
TYPEFACE* LoadFace(const std::string& file, int size, std::string& error) {
    TYPEFACE* face = load_typeface(file.c_str());
    if (face == nullptr || typeface_set_size(face, size) != 0) {
        destroy_typeface(face);
        error = "cannot load the host's font " + file;
        return nullptr;
    }
    return face;
}

void Text(BITMAP* view, TYPEFACE* face, const std::string& text, int x, int y, int colour) {
    typeface_textout_aa_ex(view, face, text.c_str(), x, y, colour, -1);
}

void Centred(BITMAP* view, TYPEFACE* face, const std::string& text, int x, int y, int colour) {
    typeface_textout_centre_aa_ex(view, face, text.c_str(), x, y, colour, -1);
}

// Width in pixels of text in the given face; it drives both wrapping and chip sizes.
int Width(TYPEFACE* face, const std::string& text) {
    return typeface_text_length(face, text.c_str());
}

// Breaks text at spaces into lines no wider than width pixels; a word wider
// than a line gets a line of its own.
std::vector<std::string> Wrap(TYPEFACE* face, const std::string& text, int width) {
    // Starts with one empty line, so empty text gives one empty line. Example: if "one two" fits
    // but "one two three" does not, the result is "one two" and "three".
    std::vector<std::string> lines(1);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        // Two spaces in a row give an empty word, which adds a trailing space to the current line
        // instead of being dropped.
        const std::string word = text.substr(start, end - start);
        const std::string longer = lines.back().empty() ? word : lines.back() + " " + word;
        // Words are never split: on an empty line a word is taken whatever its width.
        if (!lines.back().empty() && Width(face, longer) > width) {
            lines.push_back(word);
        } else {
            lines.back() = longer;
        }
        // Skips the space. At the end of the text, start passes its size and the loop stops.
        start = end + 1;
    }
    return lines;
}

// The same "Label: choice" text that DrawStrip sizes its chips for.
std::string OptionText(const GameOptions& options, int index) {
    return std::string(options.Label(index)) + ": " + options.Chosen(index);
}

} // namespace

Screens::~Screens() {
    destroy_typeface(title);
    destroy_typeface(caption);
    destroy_typeface(heading);
    destroy_typeface(body);
    destroy_typeface(small);
    // The text library is shut down only when title, the first face Load makes, was loaded.
    if (title != nullptr) {
        typeface_exit();
    }
}

bool Screens::Load(const std::string& fontDir, std::string& error) {
    if (typeface_init() != 0) {
        error = "the text library could not start";
        return false;
    }
    const std::string regular = fontDir + "/DejaVuSans.ttf";
    const std::string bold = fontDir + "/DejaVuSans-Bold.ttf";
    // Each face loads only if the one before it did, so error keeps the first failure. Success
    // means all five faces are loaded: bold at 48, 32 and 18, regular at 17 and 14.
    title = LoadFace(bold, 48, error);
    caption = title != nullptr ? LoadFace(bold, 32, error) : nullptr;
    heading = caption != nullptr ? LoadFace(bold, 18, error) : nullptr;
    body = heading != nullptr ? LoadFace(regular, 17, error) : nullptr;
    small = body != nullptr ? LoadFace(regular, 14, error) : nullptr;
    return small != nullptr;
}

// Edges are inclusive, hence the -1. The label is centred vertically: a 40-pixel button with a
// 20-pixel face puts the text 10 pixels below the top.
void Screens::DrawButton(BITMAP* view, const Box& box, const std::string& label, bool lit) {
    const Palette colours;
    rectfill(view, box.x, box.y, box.x + box.w - 1, box.y + box.h - 1,
             lit ? colours.buttonLit : colours.button);
    rect(view, box.x, box.y, box.x + box.w - 1, box.y + box.h - 1, colours.gold);
    Centred(view, heading, label, box.x + box.w / 2,
            box.y + (box.h - typeface_text_height(heading)) / 2, colours.white);
}

Targets Screens::DrawStart(BITMAP* view, IGame& game, BITMAP* icon, const GameOptions& options,
                           int pointerX, int pointerY) {
    const Palette colours;
    const int centre = kFrameWidth / 2;
    clear_to_color(view, colours.backdrop);

    // From the top: icon, title, credits, description.
    int y = 20;
    // The icon is drawn at twice its size and centred, with its left edge at centre - w. A
    // 32-pixel icon covers 64 pixels and moves the title down by 68.
    if (icon != nullptr) {
        masked_stretch_blit(icon, view, 0, 0, icon->w, icon->h, centre - icon->w, y, 2 * icon->w,
                            2 * icon->h);
        y += 2 * icon->h + 4;
    }
    Centred(view, title, game.GetName(), centre, y, colours.gold);
    y += typeface_text_height(title) + 4;
    Centred(view, small,
            std::string("version ") + game.GetVersion() + "  \xe2\x80\x94  " + game.GetAuthor(),
            centre, y, colours.grey);
    y += typeface_text_height(small) + 14;
    // Leaves 50 pixels of margin on each side.
    for (const std::string& line : Wrap(body, game.GetDescription(), kFrameWidth - 100)) {
        Centred(view, body, line, centre, y, colours.white);
        y += typeface_text_height(body) + 4;
    }

    // From the bottom: the hint, the Play button, the options above it.
    std::vector<std::string> hint;
    for (const char* sentence :
         {"Click Play or press Enter to start. Click an option or press its number to change it.",
          "While you play, P pauses and Esc asks before quitting."}) {
        const std::vector<std::string> lines = Wrap(small, sentence, kFrameWidth - 40);
        hint.insert(hint.end(), lines.begin(), lines.end());
    }
    // Each hint line takes 18 pixels, and bottom is the top of the first one. With three lines it
    // is kWindowHeight - 64.
    int bottom = kWindowHeight - 10 - static_cast<int>(hint.size()) * 18;
    for (size_t i = 0; i < hint.size(); ++i) {
        Centred(view, small, hint[i], centre, bottom + static_cast<int>(i) * 18, colours.grey);
    }
    Targets targets;
    // The Play button, 180 by 46, ends 14 pixels above the hint.
    const Box play = {centre - 90, bottom - 14 - 46, 180, 46};
    DrawButton(view, play, "Play", play.Contains(pointerX, pointerY));
    targets.push_back({play, Action::Play, 0});

    // Rows stack upward from 18 pixels above Play. With three options they start 18 + 102 pixels
    // above it, and the heading goes 26 pixels above the first row.
    const int rowsTop = play.y - 18 - options.Count() * kRowStep;
    if (options.Count() > 0) {
        Centred(view, heading, "Options", centre, rowsTop - 26, colours.gold);
    }
    for (int i = 0; i < options.Count(); ++i) {
        const Box row = {centre - 210, rowsTop + i * kRowStep, 420, kRowHeight};
        const bool lit = row.Contains(pointerX, pointerY);
        rectfill(view, row.x, row.y, row.x + row.w - 1, row.y + row.h - 1,
                 lit ? colours.buttonLit : colours.button);
        const int textY = row.y + (row.h - typeface_text_height(body)) / 2;
        // The number is drawn in the heading face but placed using the body face's height. It is i
        // + 1, the key the hint says changes the option.
        Text(view, heading, std::to_string(i + 1), row.x + 12, textY, colours.gold);
        Text(view, body, options.Label(i), row.x + 40, textY, colours.white);
        typeface_textout_right_aa_ex(view, body, options.Chosen(i).c_str(), row.x + row.w - 12,
                                     textY, colours.gold, -1);
        targets.push_back({row, Action::ChangeOption, i});
    }
    // Anywhere else starts the game too.
    targets.push_back({{0, 0, kFrameWidth, kWindowHeight}, Action::Play, 0});
    // Order: Play, the option rows, then the whole-screen box. A caller that takes the first box
    // holding the click reaches the catch-all last.
    return targets;
}

Box Screens::DrawChip(BITMAP* view, int x, int w, const std::string& key, const std::string& label,
                      int pointerX, int pointerY) {
    const Palette colours;
    // A chip fills the strip's height less 5 pixels above it and 4 below, and is shaded only under
    // the pointer.
    const Box chip = {x, kFrameHeight + 5, w, kStripHeight - 9};
    if (chip.Contains(pointerX, pointerY)) {
        rectfill(view, chip.x, chip.y, chip.x + chip.w - 1, chip.y + chip.h - 1, colours.button);
    }
    // The text is centred on the whole strip, not on the chip.
    const int textY = kFrameHeight + (kStripHeight - typeface_text_height(small)) / 2;
    Text(view, small, key, chip.x + kChipPadding, textY, colours.gold);
    Text(view, small, label, chip.x + kChipPadding + Width(small, key), textY, colours.white);
    return chip;
}

Targets Screens::DrawStrip(BITMAP* view, const GameOptions& options,
                           const std::vector<KeyChip>& keys, int pointerX, int pointerY) {
    const Palette colours;
    rectfill(view, 0, kFrameHeight, kFrameWidth - 1, kWindowHeight - 1, colours.strip);
    hline(view, 0, kFrameHeight, kFrameWidth - 1, colours.gold);
    Targets targets;
    int x = kMargin;
    for (int i = 0; i < options.Count(); ++i) {
        const std::string number = std::to_string(i + 1) + " ";
        int widest = 0;
        // Each chip is as wide as its widest "Label: choice", so cycling an option never moves the
        // chips to its right.
        for (const std::string& choice : options.Choices(i)) {
            widest = std::max(widest, Width(small, std::string(options.Label(i)) + ": " + choice));
        }
        const int w = Width(small, number) + widest + 2 * kChipPadding;
        const Box chip = DrawChip(view, x, w, number, OptionText(options, i), pointerX, pointerY);
        targets.push_back({chip, Action::ChangeOption, i});
        x += w + kChipGap;
    }
    // The first step back by w + gap leaves the last key's chip ending at kFrameWidth - kMargin.
    // Later keys go to its left.
    x = kFrameWidth - kMargin + kChipGap;
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        const int w = Width(small, key->key + " ") + Width(small, key->label) + 2 * kChipPadding;
        x -= w + kChipGap;
        targets.push_back(
            {DrawChip(view, x, w, key->key + " ", key->label, pointerX, pointerY), key->action, 0});
    }
    return targets;
}

void Screens::DrawPointer(BITMAP* view, int x, int y) {
    // An arrow, white with a black edge, so it shows on light and dark alike.
    const int arrow[] = {0, 0, 0, 17, 4, 13, 7, 19, 10, 18, 7, 12, 12, 12};
    // The fourteen numbers are seven x, y corners.
    constexpr int kCorners = sizeof arrow / sizeof arrow[0] / 2;
    int points[2 * kCorners];
    for (int i = 0; i < kCorners; ++i) {
        points[2 * i] = x + arrow[2 * i];
        points[2 * i + 1] = y + arrow[2 * i + 1];
    }
    // The polygon is filled in white, then each edge is drawn in black, and the modulo closes the
    // last corner back to the first.
    polygon(view, kCorners, points, makecol(255, 255, 255));
    for (int i = 0; i < kCorners; ++i) {
        const int next = (i + 1) % kCorners;
        line(view, points[2 * i], points[2 * i + 1], points[2 * next], points[2 * next + 1],
             makecol(0, 0, 0));
    }
}

Targets Screens::DrawNotice(BITMAP* view, const std::string& first,
                            const std::vector<std::string>& lines,
                            const std::vector<NoticeButton>& buttons, int pointerX, int pointerY) {
    const Palette colours;
    const Box& box = kNotice;
    const int centre = box.x + box.w / 2;
    rectfill(view, box.x, box.y, box.x + box.w - 1, box.y + box.h - 1, colours.backdrop);
    rect(view, box.x, box.y, box.x + box.w - 1, box.y + box.h - 1, colours.gold);
    Centred(view, caption, first, centre, box.y + 18, colours.gold);
    // Text lines start 10 pixels below the caption, each taking the body face's height plus 5.
    int y = box.y + 18 + typeface_text_height(caption) + 10;
    for (const std::string& line : lines) {
        Centred(view, body, line, centre, y, colours.white);
        y += typeface_text_height(body) + 5;
    }
    Targets targets;
    const int count = static_cast<int>(buttons.size());
    // The buttons are centred as one row. With two, x starts at centre - 160.
    int x = centre - (count * kNoticeButtonWidth + (count - 1) * kNoticeButtonGap) / 2;
    for (const NoticeButton& button : buttons) {
        // Buttons sit 16 pixels above the notice's bottom edge, at y = 132 + 170 - 16 - 40 = 246.
        const Box place = {x, box.y + box.h - 16 - kButtonHeight, kNoticeButtonWidth,
                           kButtonHeight};
        DrawButton(view, place, button.label, place.Contains(pointerX, pointerY));
        targets.push_back({place, button.action, 0});
        x += kNoticeButtonWidth + kNoticeButtonGap;
    }
    return targets;
}
