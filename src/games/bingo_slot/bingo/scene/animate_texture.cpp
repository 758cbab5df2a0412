#include "games/bingo_slot/bingo/scene/animate_texture.h"

#include <algorithm>

#include "games/bingo_slot/bingo/scene/bingo_art.h"
#include "platform/scene/engine.h"

namespace casino::bingo_slot::bingo {

AnimateTexture::AnimateTexture(Node& node, std::array<Image*, kColumns> planes, std::vector<Sprite> faces)
    : Component(node), planes_(planes), textures_(std::move(faces)) {}

void AnimateTexture::Play(const DrawnNumbers& numbers) {
    for (int plane = 0; plane < kColumns; ++plane) {
        spins_.at(static_cast<std::size_t>(plane)) =
            startRoutine(FinalSpin(plane, numbers.at(static_cast<std::size_t>(plane))));
    }
}

bool AnimateTexture::running() const {
    return std::ranges::any_of(spins_, [](const RoutineHandle& spin) { return spin.running(); });
}

void AnimateTexture::show(int plane, int face) {
    faces_.at(static_cast<std::size_t>(plane)) = face;
    planes_.at(static_cast<std::size_t>(plane))->sprite = textures_.at(static_cast<std::size_t>(face));
}

TimedRoutine AnimateTexture::FinalSpin(int plane, int number) {
    const int last = number != 0 ? number - 1 : 25 + plane;
    const double seconds = kSeconds.at(static_cast<std::size_t>(plane));
    for (double t = 0; t <= seconds; t += engine().clock().frameTime) {
        uvoffset_ = uvoffset_ + uvAnimationRate * (engine().clock().frameTime * kSpeed);
        if (planes_.at(static_cast<std::size_t>(plane))->node().isShown()) {
            if (uvoffset_.y > 0 && uvoffset_.y < kFaces && uvoffset_.y != static_cast<int>(uvoffset_.y)) {
                show(plane, static_cast<int>(uvoffset_.y));
            }
            if (uvoffset_.y > kFaces) uvoffset_.y = 0;
        }
        co_await nextFrame();
    }
    show(plane, last);
    offsets_.at(static_cast<std::size_t>(plane)) = last + 1;
}

AnimateTexture& addAnimateTexture(Node& parent, std::string name, const Rect& rect) {
    Node& node = parent.add(std::move(name), rect);
    const Vec2 size{rect.w / kColumns, rect.h};
    std::vector<Sprite> faces = animatedFaces(size);
    std::array<Image*, kColumns> planes{};
    for (int plane = 0; plane < kColumns; ++plane) {
        planes.at(static_cast<std::size_t>(plane)) =
            &addImage(node, "Result" + std::to_string(plane + 1), {plane * size.x, 0, size.x, size.y}, faces.at(24));
    }
    node.hide();
    return node.attach<AnimateTexture>(planes, std::move(faces));
}

}  // namespace casino::bingo_slot::bingo
