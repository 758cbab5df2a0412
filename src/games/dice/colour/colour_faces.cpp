/*
 * Matches a server text exactly against `kFaces`; the three lookups share `find` and differ in
 * what they answer when it gives null.
 */
#include "games/dice/colour/colour_faces.h"

#include <algorithm>

namespace casino::dice::colour {
namespace {

const DieFace* find(std::string_view text) {
    const auto face = std::ranges::find(kFaces, text, &DieFace::text);
    return face == kFaces.end() ? nullptr : &*face;
}

}  // namespace

std::optional<int> faceNumber(std::string_view text) {
    const DieFace* face = find(text);
    if (!face) return std::nullopt;
    // The distance from the table's start is the index, so "4", at index 3, gives 4.
    return static_cast<int>(face - kFaces.data()) + 1;
}

std::string faceName(std::string_view text) {
    const DieFace* face = find(text);
    return std::string(face ? face->name : text);
}

Color faceColor(std::string_view text) {
    const DieFace* face = find(text);
    return face ? face->color : kWhite;
}

}  // namespace casino::dice::colour
