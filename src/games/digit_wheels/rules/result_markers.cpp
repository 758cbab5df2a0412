/*
 * Turns a number into a label and a line of text indented by its colour, and keeps the list of
 * numbers marked. A number in neither colour list, or any number when colours are off, takes the
 * widest indent, and 37 is written "00".
 */
#include "games/digit_wheels/rules/result_markers.h"

#include <algorithm>
#include <array>

namespace casino::digit_wheels {
namespace {

constexpr std::array kRed{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
constexpr std::array kBlack{2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35};

}  // namespace

std::string ResultMarkers::ShowNumber(int num) {
    const std::string text = std::to_string(num);
    if (colours_ && std::ranges::find(kRed, num) != kRed.end()) {
        label_ = text;
        line_ = text + "\n";
    } else if (colours_ && std::ranges::find(kBlack, num) != kBlack.end()) {
        label_ = text;
        line_ = "    " + text + "\n";
    } else if (num == 37) {
        label_ = "00";
        line_ = "        00\n";
    } else {
        label_ = text;
        line_ = "        " + text + "\n";
    }
    marked_.push_back(num);
    return label_;
}

// The last line stays; only the marks and the label go.
void ResultMarkers::ClearBet() {
    marked_.clear();
    label_.clear();
}

}  // namespace casino::digit_wheels
