// The older reel of five planes, one a column: each scrolls its faces and comes to rest on the face of its column's
// number, or on the column's letter when none was drawn. The five share one offset, each adding its step every frame.
#pragma once

#include <array>
#include <vector>

#include "games/bingo_slot/bingo/rules/messages.h"
#include "platform/widgets/image.h"

namespace casino::bingo_slot::bingo {

class AnimateTexture : public Component {
public:
    static constexpr int kFaces = 30;
    /// How long plane k (0 to 4) scrolls.
    static constexpr std::array kSeconds{1.6, 1.9, 2.2, 2.5, 2.8};
    static constexpr double kSpeed = 60;

    /// `faces`: the numbers 1 to 24 at 0 to 23, the letters of the five columns at 25 to 29.
    AnimateTexture(Node& node, std::array<Image*, kColumns> planes, std::vector<Sprite> faces);

    /// The scroll direction; with no vertical part, the planes keep their faces until they rest.
    Vec2 uvAnimationRate{1, 0};

    /// Starts the five planes together, each towards its column of `numbers`.
    void Play(const DrawnNumbers& numbers);
    bool running() const;
    Vec2 uvoffset() const { return uvoffset_; }
    /// The face plane k shows, and its vertical offset.
    int face(int plane) const { return faces_.at(static_cast<std::size_t>(plane)); }
    double offset(int plane) const { return offsets_.at(static_cast<std::size_t>(plane)); }

private:
    TimedRoutine FinalSpin(int plane, int number);
    void show(int plane, int face);

    std::array<Image*, kColumns> planes_;
    std::vector<Sprite> textures_;
    std::array<RoutineHandle, kColumns> spins_;
    std::array<int, kColumns> faces_{};
    std::array<double, kColumns> offsets_{};
    Vec2 uvoffset_;  ///< shared, and kept between plays
};

/// Five planes side by side in `rect`.
AnimateTexture& addAnimateTexture(Node& parent, std::string name, const Rect& rect);

}  // namespace casino::bingo_slot::bingo
