// Where everything stands on the host's 640x480 frame and the colours it is
// drawn in, named once for the constructor, the background composition, the
// frame drawing and the frame benchmark. A visual change starts here.
//
// Boxes include both corners. Colours are (red, green, blue) and are packed
// with makecol at each use, since the packing depends on the colour depth the
// host has set.
#ifndef SHARDFALL_GAME_LAYOUT_H
#define SHARDFALL_GAME_LAYOUT_H

#include <allegro.h>

struct ScreenBox {
    int x1, y1, x2, y2;
};

struct ScreenOffset {
    int dx, dy;
};

struct Colour {
    int r, g, b;

    int Packed() const { return makecol(r, g, b); }
};

// Bevel colour sets, in DrawBevel's order: [0] inner top and left, [1] outer
// top and left, [2] inner bottom and right, [3] outer bottom and right.
using BevelColours = Colour[4];

inline void PackBevel(const BevelColours& set, int colours[4]) {
    for (int i = 0; i < 4; ++i) {
        colours[i] = set[i].Packed();
    }
}

// The frame.
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;
constexpr ScreenBox kWholeFrame = {0, 0, kFrameWidth - 1, kFrameHeight - 1};

// The board's measures, from which the constructor derives the rest of the
// board's layout fields; 16 is the bonus bar's height inside its border.
constexpr int kBoardBorder = 4;
constexpr int kCellSize = 48;
constexpr int kBarInnerHeight = 16;
// What follows from them: the bar's height, the board's side with its border,
// and its top-left corner, which splits the height the two leave into three
// equal gaps (the remainder goes to the bottom one). The host's bot finds the
// cells from these too.
constexpr int kBarHeight = 2 * kBoardBorder + kBarInnerHeight;
constexpr int kBoardSize = 2 * (kBoardBorder + 4 * kCellSize);
constexpr int kBoardTop = (kFrameHeight - (kBarHeight + kBoardSize)) / 3;
constexpr int kBoardLeft = kBoardTop;

// Where each sprite's shadow falls, from the sprite's own top-left corner.
constexpr ScreenOffset kGemShadow = {5, 4};
constexpr ScreenOffset kCursorShadow = {6, 4};
constexpr ScreenOffset kPointerShadow = {5, 2};

// The background: gradient corners in FillGradient's order (top-left,
// top-right, bottom-left, bottom-right), crossed by stripes on even rows.
constexpr Colour kGradientCorners[4] = {
    {240, 230, 210}, {140, 130, 110}, {120, 110, 100}, {220, 210, 190}};
constexpr Colour kBackgroundStripe = {170, 160, 140};

// The two title lines, centred; the relief's rings by distance - 1, so the
// ring at distance d is kTitleRelief[d - 1].
constexpr int kTitleCentreX = 540;
constexpr int kTitleTops[2] = {16, 64};
constexpr int kTitleReliefRings = 3;
constexpr Colour kTitleRelief[kTitleReliefRings] = {{50, 40, 20}, {114, 104, 84}, {178, 168, 148}};

// The side panels, and the unfilled part of the bonus bar, which looks like
// one. Their stripes lie on every second row from the top.
constexpr Colour kPanelFace = {230, 220, 200};
constexpr Colour kPanelStripe = {210, 200, 180};

// The help panel: its lines centred on the panel, the first 16 below its top
// and each next one a step lower, each over a shadow.
constexpr ScreenBox kHelpPanel = {440, 128, 630, 384};
constexpr int kHelpCentreX = (kHelpPanel.x1 + kHelpPanel.x2) / 2;
constexpr int kHelpFirstLineY = kHelpPanel.y1 + 16;
constexpr int kHelpLineStep = 24;
constexpr ScreenOffset kHelpShadow = {2, 2};

// The green of the help text and the figures, and of the help text on the
// panel's striped rows.
constexpr Colour kTextGreen = {0, 192, 0};
constexpr Colour kStripedTextGreen = {0, 170, 0};

// Text shadows are the packed value 0, black in every colour depth.
constexpr int kTextShadow = 0;

// The score panel: two value boxes, "score" first, each with its label
// right-aligned to its left and its figure written into it by the frame.
constexpr ScreenBox kScorePanel = {440, 400, 630, 460};
constexpr ScreenBox kValueBoxes[2] = {{530, 408, 622, 428}, {530, 432, 622, 452}};
constexpr Colour kValueBoxFace = {60, 50, 30};
constexpr int kValueBoxStripe = 0;
constexpr int kLabelRight = 506;
constexpr int kLabelAbove = 6; // the label's top above its box's top
constexpr ScreenOffset kLabelShadow = {1, 1};
constexpr int kFigureInset = 4; // the figure's left inside its box
constexpr int kFigureAbove = 3; // the figure's top above its box's top
constexpr int kScoreTextX = kValueBoxes[0].x1 + kFigureInset;
constexpr int kScoreTextY = kValueBoxes[0].y1 - kFigureAbove;
constexpr int kBonusTextY = kValueBoxes[1].y1 - kFigureAbove;
constexpr ScreenOffset kFigureShadow = {1, 1};

// The filled part of the bonus bar, with a bevel inset from the bar's top,
// left and bottom edges and ending at the fill's right edge.
constexpr int kBarBevelInset = 2;
constexpr Colour kBarFill = {0, 190, 0};
constexpr Colour kBarStripe = {0, 170, 0};
constexpr BevelColours kBarBevel = {{0, 240, 0}, {0, 120, 0}, {0, 160, 0}, {0, 30, 0}};

// The raised bevel of the board, panels and frame; the sunken one of the
// value boxes and the bar is the raised one with its halves exchanged.
constexpr BevelColours kRaisedBevel = {{250, 240, 220}, {80, 70, 50}, {120, 110, 90}, {40, 30, 10}};
constexpr BevelColours kSunkenBevel = {kRaisedBevel[2], kRaisedBevel[3], kRaisedBevel[0],
                                       kRaisedBevel[1]};

// A score pop-up: its figure over a shadow, in a box as high as the font's
// line and wider than the figure by kPopupMargin, whose top stands
// kPopupRaise above half that height over the pop-up's centre.
constexpr Colour kPopupFigure = {230, 220, 160};
constexpr Colour kPopupShadow = {0, 0, 0};
constexpr ScreenOffset kPopupFigureAt = {2, 0};
constexpr ScreenOffset kPopupShadowAt = {4, 2};
constexpr int kPopupMargin = 4;
constexpr int kPopupRaise = 4;

#endif
