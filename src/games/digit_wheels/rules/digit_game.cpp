/*
 * Answers, without keeping any state, what a cell covers and how a stake on it is sent and judged.
 * A clicked cell goes through placedOn to the numbers it stakes, wireType turns a record's type
 * into the one that is sent, and wins tests that sent type against a result. Type values overlap
 * between the two games (3 is a row in one and a pair in the other), so the game is tested before
 * a type is read.
 */
#include "games/digit_wheels/rules/digit_game.h"

#include <fmt/format.h>

namespace casino::digit_wheels {
namespace {

constexpr std::array kDoubleChanceSummed{dc::kNumber};
constexpr std::array kTripleWheelSummed{tw::kPair, tw::kTriple};

// Asked only once isGroup has held, so false means a column there.
bool isRow(Game game, int bettype) {
    return game == Game::DoubleChance ? bettype == dc::kRow : bettype == tw::kPairRow || bettype == tw::kTripleRow;
}

}  // namespace

bool DigitGame::isGroup(int bettype) const {
    if (game == Game::DoubleChance) return bettype == dc::kRow || bettype == dc::kColumn;
    return bettype == tw::kPairRow || bettype == tw::kPairColumn || bettype == tw::kTripleRow ||
           bettype == tw::kTripleColumn;
}

std::vector<int> DigitGame::groupNumbers(const Cell& cell) const {
    std::vector<int> numbers;
    if (!isGroup(cell.bettype)) return numbers;
    // Rows add the hundred shown; a three-digit column's position already holds it.
    for (int i = 0; i < 10; ++i) {
        // A row steps by one, a column by ten: row 4 under hundred 300 gives 340 to 349, column
        // 305 gives 305, 315 and so on to 395.
        numbers.push_back(isRow(game, cell.bettype) ? cell.hundred + cell.position * 10 + i : cell.position + 10 * i);
    }
    return numbers;
}

std::vector<int> DigitGame::placedOn(const Cell& cell) const {
    return isGroup(cell.bettype) ? groupNumbers(cell) : std::vector{cell.position};
}

std::vector<int> DigitGame::hovered(const Cell& cell) const {
    if (game == Game::DoubleChance && isGroup(cell.bettype)) return {};
    return placedOn(cell);
}

int DigitGame::wireType(int bettype) const {
    if (game == Game::DoubleChance) return bettype == dc::kRow || bettype == dc::kColumn ? dc::kNumber : bettype;
    if (bettype == tw::kPairRow || bettype == tw::kPairColumn) return tw::kPair;
    if (bettype == tw::kTripleRow || bettype == tw::kTripleColumn) return tw::kTriple;
    return bettype;
}

std::span<const int> DigitGame::summedWireTypes() const {
    if (game == Game::DoubleChance) return kDoubleChanceSummed;
    return kTripleWheelSummed;
}

bool DigitGame::wins(int wireType, int position, int result) const {
    if (game == Game::DoubleChance) {
        switch (wireType) {
            case dc::kNumber: return position == result;
            case dc::kInner: return position == result % 10;
            // For 47 the outer digit is 47 / 10 = 4 and the inner one 47 % 10 = 7.
            case dc::kOuter: return position == result / 10;
            default: return false;
        }
    }
    switch (wireType) {
        case tw::kUnits: return position == result % 10;
        case tw::kPair: return position == result % 100;
        case tw::kTriple: return position == result;
        default: return false;
    }
}

int DigitGame::chipCell(int tableType) const {
    if (game == Game::DoubleChance) {
        return tableType == dc::kInnerTable ? dc::kInner : tableType == dc::kOuterTable ? dc::kOuter : dc::kNumber;
    }
    return tableType == tw::kSingleTable ? tw::kUnits : tableType == tw::kDoubleTable ? tw::kPair : tw::kTriple;
}

std::string DigitGame::resultText(int number) const {
    return fmt::format("{:0{}}", number, rings);
}

std::vector<int> DigitGame::digitsOf(int number) const {
    std::vector<int> digits(static_cast<std::size_t>(rings));
    // Filled from the back, so a short number gets leading zeros: 7 on three rings gives 0, 0, 7.
    // Digits beyond the rings are lost.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, number /= 10) *digit = number % 10;
    return digits;
}

int numberOf(std::span<const int> digits) {
    int number = 0;
    for (const int digit : digits) number = number * 10 + digit;
    return number;
}

}  // namespace casino::digit_wheels
