// How a roulette scene adapts to the shape of the screen.
#pragma once

#include <string_view>

namespace casino::roulette {

/// Relative to the 5:4 screen that the scenes are laid out for. A scene applies them as far as everything stays in
/// view.
struct ScreenFit {
    std::string_view name;
    double tableScale;
    double wheelScale;
    double wheelShift;  ///< to the right, in wheel radii

    bool operator==(const ScreenFit&) const = default;
};

ScreenFit GetResolutionRatio(double aspect);

}  // namespace casino::roulette
