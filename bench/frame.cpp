// One frame (Logic, then Draw) of a settled full board with shadows on and 0,
// 10, 50 or 200 pop-ups, of the same board with a gem selected, and of it
// halfway through a swap, each beside its floor: the same frame made of the
// Allegro calls it cannot avoid, issued directly. Frame and floor deal the
// same board. The floor draws the texts with the text layer's own per-pixel
// calls over the cached glyph bytes, so what lies between the two is the
// game's and the layer's bookkeeping; each scene's frame over its floor is
// also timed pair by pair. And a whole Init: loading and composing.
#include "bench/support/over_floor.h"
#include "game/layout.h"
#include "game/shardfall.h"
#include "text/typeface.h"

#include <algorithm>
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char* const kDataFile = SHARDFALL_DATA_DIR "/shardfall.dat";

// Deals a board with moves left, so the game is not over and draws its pointer.
constexpr unsigned kBoardSeed = 4;

enum SceneKind { Settled, Selected, Swapping };

// The selected gem, and the neighbour it swaps with in the swapping scene.
constexpr CellPos kChosen = {3, 3};
constexpr CellPos kPartner = {4, 3};
// The cursor's animation frame each Logic leaves, past the half of its period
// so the second cursor frame shows.
constexpr int kAnimFrame = 14;

// Pop-up i stands over the centre of cell (i mod 8, i / 8 mod 8).
int PopupX(const Shardfall& game, int i) {
    return game.boardX + game.border + game.cellSize * (i % kColumns) + game.cellSize / 2;
}
int PopupY(const Shardfall& game, int i) {
    return game.boardY + game.border + game.cellSize * (i / kColumns % kRows) + game.cellSize / 2;
}
int PopupValue(int i) {
    return 30 * (1 + i % 20);
}
constexpr int kPopupLife = 100;

// A started game whose board has settled, a quarter of the way to its first
// goal so the bar shows both parts, with the pointer over the board and
// `popups` pop-ups over the gems; with a gem selected, or halfway through its
// swap with a neighbour, as the kind says.
struct Scene {
    Shardfall game;
    BITMAP* frame;
    int savedShadows;
    SceneKind kind;
    bool loaded;

    Scene(SceneKind kind, int popups)
        : frame(create_bitmap(kFrameWidth, kFrameHeight)),
          savedShadows(gameOptions[OptionShadows].value), kind(kind) {
        gameOptions[OptionShadows].value = 1;
        game.SetDataPath(kDataFile);
        std::srand(kBoardSeed);
        loaded = frame != nullptr && game.Init();
        if (!loaded) {
            return;
        }
        game.EnterState(Idle);
        if (kind != Settled) {
            game.selected = kChosen;
        }
        if (kind == Swapping) {
            game.target = kPartner;
            game.SwapCells(kChosen.column, kChosen.row, kPartner.column, kPartner.row);
            game.EnterState(Swap);
        }
        game.cleared = 16;
        mouse_x = 300;
        mouse_y = 200;
        mouse_b = 0;
        for (int i = 0; i < popups; ++i) {
            game.popups.push_back(new ScorePopup(PopupX(game, i), PopupY(game, i), PopupValue(i)));
        }
    }
    ~Scene() {
        game.Shutdown();
        destroy_bitmap(frame);
        gameOptions[OptionShadows].value = savedShadows;
    }

    // Logic with every pop-up put back where and as old as it was, and the
    // cursor and the swap put back as far as they were, so each frame draws the
    // same picture.
    void Logic() {
        game.animFrame = kAnimFrame - 1;
        if (kind == Swapping) {
            game.stateFrame = game.stateLength / 2 - 1;
        }
        for (size_t i = 0; i < game.popups.size(); ++i) {
            ScorePopup* popup = game.popups[i];
            popup->x = static_cast<float>(PopupX(game, static_cast<int>(i)));
            popup->y = static_cast<float>(PopupY(game, static_cast<int>(i)));
            popup->life = kPopupLife;
        }
        game.Logic();
    }
};

Scene MakeScene(const benchmark::State& state) {
    return Scene(static_cast<SceneKind>(state.range(0)), static_cast<int>(state.range(1)));
}

constexpr const char* kNotLoaded = "the data folder did not load";

// A scene that did not load ends its benchmark with the reason.
bool Loaded(benchmark::State& state, const Scene& scene) {
    if (!scene.loaded) {
        state.SkipWithError(kNotLoaded);
    }
    return scene.loaded;
}

// Each scene a frame and its floor time: the settled board at four pop-up
// counts, then the selection and the swap.
void Scenes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"scene", "popups"});
    for (int popups : {0, 10, 50, 200}) {
        benchmark->Args({Settled, popups});
    }
    benchmark->Args({Selected, 0});
    benchmark->Args({Swapping, 0});
    benchmark->Unit(benchmark::kMicrosecond);
}

void BM_Frame(benchmark::State& state) {
    Scene scene = MakeScene(state);
    if (!Loaded(state, scene)) {
        return;
    }
    for (auto _ : state) {
        scene.Logic();
        scene.game.Draw(scene.frame);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Frame)->Apply(Scenes);

// A glyph's coverage bytes and their top-left corner relative to the line's.
struct PlacedGlyph {
    const TYPEFACE_GLYPH* glyph;
    int x;
    int y;
};
using Line = std::vector<PlacedGlyph>;

// Lays a text out as the text layer does, caching its glyphs.
Line Lay(TYPEFACE* font, const char* text) {
    typeface_text_length(font, text);
    Line line;
    int pen = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        const TYPEFACE_GLYPH* g = &font->glyphs[FT_Get_Char_Index(font->face, *c)];
        if (g->has_aa && g->aa_bits != nullptr) {
            line.push_back({g, pen + g->aa_left, font->ascent - g->aa_top});
        }
        if (g->advance_x != 0) {
            pen += g->advance_x + font->char_spacing;
        }
    }
    return line;
}

// The calls antialiased text without a background makes: the drawing mode,
// and for partial coverage the blender, before every pixel.
void DrawLine(BITMAP* bmp, const Line& line, int x, int y, int color) {
    acquire_bitmap(bmp);
    for (const PlacedGlyph& p : line) {
        const unsigned char* v = p.glyph->aa_bits;
        for (int r = 0; r < p.glyph->aa_h; ++r) {
            for (int k = 0; k < p.glyph->aa_w; ++k, ++v) {
                if (*v == 255) {
                    solid_mode();
                    putpixel(bmp, x + p.x + k, y + p.y + r, color);
                } else if (*v != 0) {
                    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
                    set_trans_blender(0, 0, 0, *v);
                    putpixel(bmp, x + p.x + k, y + p.y + r, color);
                }
            }
        }
    }
    release_bitmap(bmp);
    solid_mode();
}

struct PlacedSprite {
    BITMAP* sprite;
    int x;
    int y;
};

struct PopupText {
    Line line;
    int w;
};

// Everything about the frame that does not change between frames, worked out
// once: sprite positions, colours and the laid-out texts.
struct Floor {
    Scene& scene;
    std::vector<PlacedSprite> sprites; // a shadow, then its gem, cell by cell
    int unfilled, unfilledStripe, filled, filledStripe, scoreColor;
    int greenBevel[4];
    int sunkenBevel[4];
    int popupShadow, popupColor;
    Line score, bonus;
    std::vector<PopupText> popups;
    int popupH;

    // From the scene as a Logic call leaves it.
    explicit Floor(Scene& s) : scene(s) {
        Shardfall& game = scene.game;
        PlacedSprite chosen{}, partner{};
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                const int kind = game.board[c][r];
                BITMAP* gem = game.bitmaps[SlotFirstGem + kind];
                const CellPos cell = {c, r};
                // A swapping gem is on its way from its partner's cell.
                CellPos from = cell;
                if (game.state == Swap && cell == game.selected) {
                    from = game.target;
                } else if (game.state == Swap && cell == game.target) {
                    from = game.selected;
                }
                const auto originX = [&](int column) {
                    return game.boardX + game.border + column * game.cellSize + game.cellSize / 2 -
                           gem->w / 2;
                };
                const auto originY = [&](int row) {
                    return game.boardY + game.border + row * game.cellSize + game.cellSize / 2 -
                           gem->h / 2;
                };
                const int x = originX(from.column) + (originX(c) - originX(from.column)) *
                                                         game.stateFrame / game.stateLength;
                const int y = originY(from.row) +
                              (originY(r) - originY(from.row)) * game.stateFrame / game.stateLength;
                sprites.push_back({game.bitmaps[SlotFirstGemShadow + kind], x + kGemShadow.dx,
                                   y + kGemShadow.dy});
                sprites.push_back({gem, x, y});
                if (cell == game.selected) {
                    chosen = {gem, x, y};
                } else if (cell == game.target) {
                    partner = {gem, x, y};
                }
            }
        }
        for (const PlacedSprite& gem : {chosen, partner}) {
            if (gem.sprite != nullptr) {
                AddCursor(gem);
            }
        }
        unfilled = kPanelFace.Packed();
        unfilledStripe = kPanelStripe.Packed();
        filled = kBarFill.Packed();
        filledStripe = kBarStripe.Packed();
        PackBevel(kBarBevel, greenBevel);
        PackBevel(kSunkenBevel, sunkenBevel);
        scoreColor = kTextGreen.Packed();
        popupShadow = kPopupShadow.Packed();
        popupColor = kPopupFigure.Packed();

        char text[24];
        uszprintf(text, sizeof text, "%d", game.counter.GetShown());
        score = Lay(game.textFont, text);
        uszprintf(text, sizeof text, "%dx", game.multiplier);
        bonus = Lay(game.textFont, text);
        for (const ScorePopup* popup : game.popups) {
            uszprintf(text, sizeof text, "%d", popup->value);
            popups.push_back({Lay(game.textFont, text),
                              typeface_text_length(game.textFont, text) + kPopupMargin});
        }
        popupH = typeface_text_height(game.textFont);
    }

    // The cursor's shadow and frame around a selected gem.
    void AddCursor(const PlacedSprite& gem) {
        Shardfall& game = scene.game;
        const int f = game.animFrame > game.animPeriod / 2 ? 1 : 0;
        BITMAP* first = game.bitmaps[SlotFirstGem];
        BITMAP* shadow = game.bitmaps[SlotCursorShadow1 + f];
        BITMAP* frame = game.bitmaps[SlotCursorFrame1 + f];
        sprites.push_back({shadow, gem.x - (shadow->w - first->w) / 2 + kCursorShadow.dx,
                           gem.y - (shadow->h - first->h) / 2 + kCursorShadow.dy});
        sprites.push_back(
            {frame, gem.x - (frame->w - first->w) / 2, gem.y - (frame->h - first->h) / 2});
    }

    void Draw(BITMAP* frame) {
        Shardfall& game = scene.game;
        blit(game.bitmaps[SlotBackground], frame, 0, 0, 0, 0, kFrameWidth, kFrameHeight);

        set_alpha_blender();
        for (const PlacedSprite& s : sprites) {
            draw_trans_sprite(frame, s.sprite, s.x, s.y);
        }

        const int x1 = game.boardX - game.border;
        const int y1 = game.boardSize + 2 * game.boardY;
        const int w = game.boardSize + 2 * game.border;
        const int x2 = x1 + w;
        const int y2 = y1 + game.barHeight;
        const int fill = w * (game.cleared - game.prevGoal) / (game.nextGoal - game.prevGoal);
        rectfill(frame, x1 + fill, y1, x2, y2, unfilled);
        for (int i = 0; i < game.barHeight; i += 2) {
            hline(frame, x1 + fill, y1 + i, x2, unfilledStripe);
        }
        rectfill(frame, x1, y1, x1 + fill, y2, filled);
        for (int i = 0; i < game.barHeight; i += 2) {
            hline(frame, x1, y1 + i, x1 + fill, filledStripe);
        }
        const int inset = kBarBevelInset;
        game.DrawBevel(frame, x1 + inset, y1 + inset, x1 + fill, y2 - inset, greenBevel);
        game.DrawBevel(frame, x1, y1, x2, y2, sunkenBevel);

        const int shadowX = game.scoreTextX + kFigureShadow.dx;
        DrawLine(frame, score, shadowX, game.scoreTextY + kFigureShadow.dy, kTextShadow);
        DrawLine(frame, score, game.scoreTextX, game.scoreTextY, scoreColor);
        DrawLine(frame, bonus, shadowX, game.bonusTextY + kFigureShadow.dy, kTextShadow);
        DrawLine(frame, bonus, game.scoreTextX, game.bonusTextY, scoreColor);

        for (size_t i = 0; i < popups.size(); ++i) {
            const ScorePopup* popup = game.popups[i];
            const int pw = popups[i].w;
            const int px = static_cast<int>(popup->x) - pw / 2;
            const int py = static_cast<int>(popup->y) - popupH / 2 - kPopupRaise;
            BITMAP* tmp = create_bitmap(pw, popupH);
            blit(frame, tmp, px, py, 0, 0, pw, popupH);
            DrawLine(tmp, popups[i].line, kPopupShadowAt.dx, kPopupShadowAt.dy, popupShadow);
            DrawLine(tmp, popups[i].line, kPopupFigureAt.dx, kPopupFigureAt.dy, popupColor);
            set_trans_blender(0, 0, 0, std::min(2 * popup->life, 255));
            draw_trans_sprite(frame, tmp, px, py);
            destroy_bitmap(tmp);
        }

        set_alpha_blender();
        draw_trans_sprite(frame, game.bitmaps[SlotMouseShadow], game.mouseX + kPointerShadow.dx,
                          game.mouseY + kPointerShadow.dy);
        draw_trans_sprite(frame, game.bitmaps[SlotMouseCursor], game.mouseX, game.mouseY);
    }
};

bool SamePicture(BITMAP* a, BITMAP* b) {
    for (int y = 0; y < kFrameHeight; ++y) {
        if (std::memcmp(a->line[y], b->line[y], kFrameWidth * sizeof(uint32_t)) != 0) {
            return false;
        }
    }
    return true;
}

// A floor is only a floor of the frame it draws to the pixel.
bool DrawsTheFrame(Scene& scene, Floor& floor) {
    BITMAP* frame = create_bitmap(kFrameWidth, kFrameHeight);
    scene.game.Draw(frame);
    floor.Draw(scene.frame);
    const bool same = SamePicture(frame, scene.frame);
    destroy_bitmap(frame);
    return same;
}

// Hands `timed` a loaded scene and its floor, once the floor is known to
// draw the frame.
template <typename Timed> void WithFloor(benchmark::State& state, Timed timed) {
    Scene scene = MakeScene(state);
    if (!Loaded(state, scene)) {
        return;
    }
    scene.Logic();
    Floor floor(scene);
    if (!DrawsTheFrame(scene, floor)) {
        state.SkipWithError("the floor draws another picture than the frame");
        return;
    }
    timed(scene, floor);
}

void BM_FrameFloor(benchmark::State& state) {
    WithFloor(state, [&](Scene& scene, Floor& floor) {
        for (auto _ : state) {
            scene.Logic();
            floor.Draw(scene.frame);
            benchmark::ClobberMemory();
        }
    });
}
BENCHMARK(BM_FrameFloor)->Apply(Scenes);

void BM_FrameOverFloor(benchmark::State& state) {
    WithFloor(state, [&](Scene& scene, Floor& floor) {
        TimeOverFloor(
            state,
            [&] {
                scene.Logic();
                scene.game.Draw(scene.frame);
            },
            [&] {
                scene.Logic();
                floor.Draw(scene.frame);
            });
    });
}
BENCHMARK(BM_FrameOverFloor)->Apply(Scenes);

void BM_Init(benchmark::State& state) {
    Shardfall game;
    game.SetDataPath(kDataFile);
    for (auto _ : state) {
        if (!game.Init()) {
            state.SkipWithError(kNotLoaded);
            break;
        }
        state.PauseTiming();
        game.Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Init)->Unit(benchmark::kMillisecond);

} // namespace
