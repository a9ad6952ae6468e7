#include "host/board_reader.h"
#include "game/data_file_names.h"
#include "game/file_checks.h"

#include <algorithm>
#include <allegro.h>
#include <cstdlib>

namespace {

constexpr int kKinds = 7;
constexpr int kReach = 20;    // sample points lie this far from a cell's centre at most
constexpr int kStep = 2;      // candidate grid
constexpr int kSpacing = 6;   // keeps the chosen points apart, so one pop-up hides few
constexpr int kWanted = 12;   // sample points per cell
constexpr int kFewest = 5;    // fewer cannot outvote a cursor or a pop-up
constexpr int kDistinct = 90; // no two kinds may look alike at a sample point
constexpr int kTolerance = 4; // a frame pixel this close to a kind's colour votes for it

int Distance(int a, int b) {
    return std::abs(getr32(a) - getr32(b)) + std::abs(getg32(a) - getg32(b)) +
           std::abs(getb32(a) - getb32(b));
}

} // namespace

bool BoardReader::Load(const std::string& dataDir, std::string& error) {
    std::vector<BITMAP*> sprites;
    for (int kind = 0; kind < kKinds; ++kind) {
        const std::string file = dataDir + "/" + kGemImages[kind].path;
        const char* why = nullptr;
        BITMAP* sprite = LoadImageFile(file.c_str(), kGemImages[kind].kind, &why);
        if (sprite == nullptr || bitmap_color_depth(sprite) != 32) {
            error = "cannot read the gem sprite " + file + (why != nullptr ? ": " : "") +
                    (why != nullptr ? why : "");
            if (sprite != nullptr) {
                destroy_bitmap(sprite);
            }
            break;
        }
        sprites.push_back(sprite);
    }

    struct Candidate {
        Sample sample;
        int distinctness;
    };
    std::vector<Candidate> candidates;
    for (int dy = -kReach; sprites.size() == kKinds && dy <= kReach; dy += kStep) {
        for (int dx = -kReach; dx <= kReach; dx += kStep) {
            Candidate candidate{{dx, dy, {}}, 3 * 255};
            for (BITMAP* sprite : sprites) {
                // The game centres each sprite in its cell.
                const int x = dx + sprite->w / 2, y = dy + sprite->h / 2;
                if (x < 0 || y < 0 || x >= sprite->w || y >= sprite->h) {
                    break;
                }
                const int colour = getpixel(sprite, x, y);
                if (geta32(colour) != 255) {
                    break;
                }
                for (int other : candidate.sample.expected) {
                    candidate.distinctness =
                        std::min(candidate.distinctness, Distance(colour, other));
                }
                candidate.sample.expected.push_back(colour);
            }
            if (candidate.sample.expected.size() == kKinds && candidate.distinctness >= kDistinct) {
                candidates.push_back(candidate);
            }
        }
    }
    for (BITMAP* sprite : sprites) {
        destroy_bitmap(sprite);
    }
    if (sprites.size() != kKinds) {
        return false;
    }

    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const Candidate& a, const Candidate& b) { return a.distinctness > b.distinctness; });
    samples.clear();
    for (const Candidate& candidate : candidates) {
        const bool apart = std::all_of(samples.begin(), samples.end(), [&](const Sample& s) {
            return std::max(std::abs(s.dx - candidate.sample.dx),
                            std::abs(s.dy - candidate.sample.dy)) >= kSpacing;
        });
        if (apart && samples.size() < kWanted) {
            samples.push_back(candidate.sample);
        }
    }
    if (samples.size() < kFewest) {
        error = "the gem sprites look too much alike to tell them apart";
        return false;
    }
    return true;
}

BoardView BoardReader::Read(BITMAP* frame) const {
    BoardView board;
    for (int column = 0; column < kBoardCells; ++column) {
        for (int row = 0; row < kBoardCells; ++row) {
            board[column][row] = Kind(frame, CellCentreX(column), CellCentreY(row));
        }
    }
    return board;
}

// A kind needs half the votes and more than any other kind: a cursor or a
// rising score figure may cover part of a gem at rest, and a gem a pixel or two
// off its place matches at too few points, so a moving gem is seen nowhere.
int BoardReader::Kind(BITMAP* frame, int centreX, int centreY) const {
    int votes[kKinds] = {};
    for (const Sample& sample : samples) {
        const int pixel = _getpixel32(frame, centreX + sample.dx, centreY + sample.dy);
        for (int kind = 0; kind < kKinds; ++kind) {
            if (Distance(pixel, sample.expected[kind]) <= kTolerance) {
                ++votes[kind];
                break;
            }
        }
    }
    const int* best = std::max_element(votes, votes + kKinds);
    const bool unique = std::count(votes, votes + kKinds, *best) == 1;
    if (!unique || *best * 2 < static_cast<int>(samples.size())) {
        return kUnseen;
    }
    return static_cast<int>(best - votes);
}
