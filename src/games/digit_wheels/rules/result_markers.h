// The result markers that the digit scenes carry in the manner of a roulette table: a number marked on the board, its
// label and a line of text. Nothing in play marks a number; the scenes keep them for a table that would.
#pragma once

#include <string>
#include <vector>

namespace casino::digit_wheels {

class ResultMarkers {
public:
    /// Double chance sorts its numbers by the red and black of a single-zero wheel; the triple wheel knows none.
    explicit ResultMarkers(bool roulettesColours) : colours_(roulettesColours) {}

    /// Marks the number, and returns what its label shows.
    std::string ShowNumber(int num);
    void ClearBet();

    const std::vector<int>& marked() const { return marked_; }
    /// The last number's line: red at the margin, black four blanks in, the rest eight.
    const std::string& line() const { return line_; }
    const std::string& label() const { return label_; }

private:
    bool colours_;
    std::vector<int> marked_;
    std::string line_;
    std::string label_;
};

}  // namespace casino::digit_wheels
