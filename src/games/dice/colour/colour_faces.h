// The six faces of a dice colour die: what the server calls each, what the history writes, and the colour that the
// colour rows and the die show. The house pays by the same table.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/color.h"

namespace casino::dice::colour {

struct DieFace {
    std::string_view text;  ///< as the server sends it, "1" to "6"
    std::string_view name;  ///< in the history
    Color color;            ///< in the colour rows
    Color cloth;            ///< of its spot and its die: the same colour, toned to sit on the felt
};

inline constexpr std::array<DieFace, 6> kFaces{{
    {"1", "Yellow", {1, 235 / 255.0, 4 / 255.0, 1}, rgb(0xE8BE2A)},
    {"2", "Green", {0, 1, 0, 1}, rgb(0x239A52)},
    {"3", "Black", {0, 0, 0, 1}, rgb(0x1C1F25)},
    {"4", "Red", {1, 0, 0, 1}, rgb(0xC7302B)},
    {"5", "White", {1, 1, 1, 1}, rgb(0xEEEAE0)},
    {"6", "Blue", {0, 0, 1, 1}, rgb(0x2A5BC2)},
}};

/// 1 to 6 for a face the server may send; nothing for any other text, which rests on a blank face.
std::optional<int> faceNumber(std::string_view text);
/// The history's name of a face; any other text is written as it came.
std::string faceName(std::string_view text);
/// White for a text that is no face.
Color faceColor(std::string_view text);

}  // namespace casino::dice::colour
