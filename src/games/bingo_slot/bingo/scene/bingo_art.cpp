#include "games/bingo_slot/bingo/scene/bingo_art.h"

#include <cmath>
#include <numbers>

#include "games/bingo_slot/bingo/rules/ticket_layouts.h"
#include "shared/art/lobby_tile.h"
#include "shared/art/theme.h"

namespace casino::bingo_slot::bingo {
namespace {

constexpr Color kPaper = rgb(0xFBF6E8);
constexpr Color kPaperEdge = rgb(0xD9CFB4);
constexpr Color kPrint = rgb(0x3A3A58);
constexpr std::array kHeaders{rgb(0xC2344D), rgb(0x2F7DC4), rgb(0x2E9A5B), rgb(0xD98A1E), rgb(0x7E4BC0), rgb(0x1E9AA0)};

Path starPath(Vec2 center, double outer, double inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double radius = i % 2 == 0 ? outer : inner;
        points.push_back(center + Vec2{std::cos(angle) * radius, std::sin(angle) * radius});
    }
    return Path::polygon(points);
}

/// A bingo ball with its letter and number.
void paintBall(Canvas& canvas, Vec2 center, double radius, Color color, const std::string& letter,
               const std::string& number) {
    canvas.shadow(Path::circle(center, radius), 6, kBlack.withAlpha(0.55), {0, 3});
    canvas.fill(Path::circle(center, radius),
                Paint::radial(center - Vec2{radius * 0.35, radius * 0.4}, radius * 1.4,
                              {{0, color.lighter(0.45)}, {0.6, color}, {1, color.darker(0.35)}}));
    canvas.fill(Path::circle(center, radius * 0.58), kPaper);
    canvas.text(letter, center - Vec2{0, radius * 0.2}, Font{radius * 0.38}, color.darker(0.2));
    canvas.text(number, center + Vec2{0, radius * 0.2}, Font{radius * 0.42}, kPrint);
}

}  // namespace

Color ticketColor(int index) {
    return kHeaders.at(static_cast<std::size_t>(index) % kHeaders.size());
}

Sprite ticketSprite(Vec2 size, int index, const Rect& grid) {
    return makeSprite(
        size,
        [size, index, grid](Canvas& canvas) {
            const Rect paper = Rect::ofSize(size);
            const Color header = ticketColor(index);
            canvas.shadow(Path::roundRect(paper, 10), 10, kBlack.withAlpha(0.55), {0, 4});
            canvas.fill(Path::roundRect(paper, 10), Paint::vertical(paper, kPaper, kPaper.darker(0.06)));
            const Rect top{0, 0, size.x, grid.y - 18};
            canvas.save();
            canvas.clip(Path::roundRect(paper, 10));
            canvas.fill(Path::rect(top), Paint::vertical(top, header.lighter(0.15), header.darker(0.15)));
            canvas.restore();
            canvas.text("TICKET " + std::to_string(index + 1), {12, top.h / 2}, Font{13}, kPaper, Align::Left);
            const double cellW = grid.w / kColumns;
            const double cellH = grid.h / kRows;
            for (int column = 0; column < kColumns; ++column) {
                canvas.text(kColumnLetters.at(static_cast<std::size_t>(column)),
                            {grid.x + (column + 0.5) * cellW, grid.y - 9}, Font{12}, header.darker(0.1));
            }
            canvas.fill(Path::rect({grid.x, grid.y + 2 * cellH, grid.w, cellH}), header.withAlpha(0.07));
            for (int i = 0; i <= kColumns; ++i) {
                canvas.stroke(Path::line({grid.x + i * cellW, grid.y}, {grid.x + i * cellW, grid.bottom()}), kPaperEdge,
                              1);
            }
            for (int i = 0; i <= kRows; ++i) {
                canvas.stroke(Path::line({grid.x, grid.y + i * cellH}, {grid.right(), grid.y + i * cellH}), kPaperEdge,
                              1);
            }
            const Vec2 free{grid.x + 2.5 * cellW, grid.y + 2.5 * cellH};
            canvas.fill(starPath(free, cellH * 0.42, cellH * 0.18), theme::kGold.withAlpha(0.55));
            canvas.stroke(Path::roundRect(paper.inset(0.5), 10), header.withAlpha(0.8), 1.2);
        },
        14);
}

Sprite dauberSprite(Vec2 size) {
    return makeSprite(size, [size](Canvas& canvas) {
        const Vec2 center = Rect::ofSize(size).center();
        const double radius = std::min(size.x, size.y) / 2 - 1;
        canvas.fill(Path::circle(center, radius), rgb(0xFF5A7A, 0.55));
        canvas.stroke(Path::circle(center, radius - 1), rgb(0xE0204A, 0.9), 2);
    });
}

Sprite reelPanelSprite(Vec2 size, const std::array<Rect, 6>& windows) {
    return makeSprite(
        size,
        [size, windows](Canvas& canvas) {
            const Rect area = Rect::ofSize(size);
            theme::paintPanel(canvas, area);
            const std::array<std::string, 6> captions{"B", "I", "N", "G", "O", "BONUS"};
            for (std::size_t i = 0; i < windows.size(); ++i) {
                const Rect& window = windows.at(i);
                canvas.shadow(Path::roundRect(window, 5), 4, kBlack.withAlpha(0.6), {0, 1});
                canvas.fill(Path::roundRect(window, 5), Paint::vertical(window, kPaper.darker(0.12), kPaper));
                canvas.stroke(Path::roundRect(window.inset(-1), 6), theme::goldPaint(window), 1.4);
                canvas.text(captions.at(i), {window.center().x, window.y - 9}, Font{12},
                            i < 5 && i % 2 == 1 ? rgb(0x7CFF8A) : rgb(0xFF7CF0));
            }
        },
        2);
}

Sprite planeFace(Vec2 size, bool bonus) {
    return makeSprite(size, [size, bonus](Canvas& canvas) {
        const Rect area = Rect::ofSize(size);
        const Color base = bonus ? theme::kGold : rgb(0x2F5DA8);
        canvas.fill(Path::roundRect(area, 8), Paint::vertical(area, base.lighter(0.2), base.darker(0.35)));
        // Two stars at each end, clear of the word.
        for (const double at : {0.08, 0.17, 0.83, 0.92}) {
            const Vec2 spot{area.w * at, area.h / 2};
            canvas.fill(starPath(spot, area.h * 0.22, area.h * 0.09), kWhite.withAlpha(bonus ? 0.35 : 0.12));
        }
        canvas.text(bonus ? "BONUS" : "NORMAL", area.center(), Font{area.h * 0.42},
                    bonus ? Paint(theme::kInk) : Paint(theme::kIvory));
        canvas.stroke(Path::roundRect(area.inset(1), 7), theme::goldPaint(area), 1.5);
    });
}

Sprite planeStrip(Vec2 size) {
    return makeSprite(size, [size](Canvas& canvas) {
        // Four faces side by side, normal and bonus in turn, so that a whole plane's width scrolls round.
        const double face = size.x / 4;
        for (int i = 0; i < 4; ++i) {
            const Rect area{i * face, 0, face, size.y};
            const bool bonus = i % 2 == 1;
            const Color base = bonus ? theme::kGold : rgb(0x2F5DA8);
            canvas.fill(Path::rect(area), Paint::vertical(area, base.lighter(0.2), base.darker(0.35)));
            canvas.text(bonus ? "BONUS" : "NORMAL", area.center(), Font{size.y * 0.34},
                        bonus ? Paint(theme::kInk) : Paint(theme::kIvory));
        }
    });
}

Sprite starSprite(Vec2 size, bool red) {
    return makeSprite(
        size,
        [size, red](Canvas& canvas) {
            const Vec2 center = Rect::ofSize(size).center();
            const double outer = std::min(size.x, size.y) / 2;
            const Path star = starPath(center, outer, outer * 0.45);
            if (red) canvas.shadow(star, 6, theme::kRed.withAlpha(0.9));
            canvas.fill(star, red ? Paint::radial(center, outer, {{0, rgb(0xFF8A8A)}, {1, theme::kRed}})
                                  : Paint(theme::kSlate.lighter(0.15)));
            canvas.stroke(star, red ? Paint(theme::kGoldLight) : Paint(theme::kMuted.withAlpha(0.6)), 1);
        },
        4);
}

Sprite devupSprite(Vec2 size) {
    return makeSprite(
        size,
        [size](Canvas& canvas) {
            const Vec2 center = Rect::ofSize(size).center();
            const double outer = std::min(size.x, size.y) / 2;
            canvas.stroke(starPath(center, outer, outer * 0.45), theme::kGold, 1.5);
        },
        2);
}

void paintDownloadIcon(Canvas& canvas, Vec2 size) {
    const Rect phone{size.x / 2 - 7, 1, 14, size.y - 2};
    canvas.fill(Path::roundRect(phone, 3), theme::kSlate);
    canvas.stroke(Path::roundRect(phone, 3), theme::kGoldLight, 1.2);
    const Vec2 tip{size.x / 2, size.y - 6};
    canvas.stroke(Path::line({size.x / 2, 5}, tip), theme::kGoldLight, 2);
    canvas.stroke(Path::line(tip - Vec2{4, 4}, tip), theme::kGoldLight, 2);
    canvas.stroke(Path::line(tip + Vec2{4, -4}, tip), theme::kGoldLight, 2);
}

std::vector<Sprite> animatedFaces(Vec2 size) {
    std::vector<Sprite> faces;
    for (int face = 0; face < 30; ++face) {
        std::string text;
        if (face < 24) text = std::to_string(face + 1);
        if (face > 24) text = std::string(kColumnLetters.at(static_cast<std::size_t>(face - 25)));
        faces.push_back(makeSprite(size, [size, text](Canvas& canvas) {
            canvas.fill(Path::rect(Rect::ofSize(size)), kPaper);
            if (!text.empty()) canvas.text(text, Rect::ofSize(size).center(), Font{size.y * 0.6}, kPrint);
        }));
    }
    return faces;
}

Sprite bingoTile() {
    return lobbyTile(
        {.title = "Bingo", .felt = kBingoFelt, .emblem = [](Canvas& canvas) {
             const Rect card{52, 20, 96, 80};
             canvas.shadow(Path::roundRect(card, 8), 8, kBlack.withAlpha(0.6), {0, 3});
             canvas.fill(Path::roundRect(card, 8), kPaper);
             canvas.fill(Path::rect({card.x, card.y + 6, card.w, 12}), ticketColor(0));
             for (int column = 0; column < 5; ++column) {
                 for (int row = 0; row < 4; ++row) {
                     const Vec2 at{card.x + 12 + column * 18, card.y + 30 + row * 15};
                     const int number =
                         kTicketLayouts[0].cells.at(static_cast<std::size_t>(column)).at(static_cast<std::size_t>(row));
                     if (number == kFreeCell) {
                         canvas.fill(starPath(at, 6.5, 2.8), theme::kGold);
                         continue;
                     }
                     if ((column + row) % 3 == 0) canvas.fill(Path::circle(at, 7), rgb(0xFF5A7A, 0.6));
                     canvas.text(std::to_string(number), at, Font{9}, kPrint);
                 }
             }
             paintBall(canvas, {40, 88}, 22, ticketColor(0), "B", "4");
             paintBall(canvas, {160, 84}, 24, ticketColor(2), "N", "12");
             paintBall(canvas, {104, 110}, 18, ticketColor(3), "O", "22");
         }});
}

}  // namespace casino::bingo_slot::bingo
