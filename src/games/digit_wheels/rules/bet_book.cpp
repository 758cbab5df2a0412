/*
 * Builds the spot under which a chip is recorded, then answers every question about stakes by
 * scanning or looking up those records. No total is cached, so a changed ledger shows in the next
 * call.
 */
#include "games/digit_wheels/rules/bet_book.h"

#include <algorithm>

#include "platform/core/numbers.h"

namespace casino::digit_wheels {

DigitSpot spotOf(const Cell& cell, int number) {
    const bool hundreds = cell.tableType == tw::kTripleTable && cell.bettype >= tw::kTriple;
    return {.bettype = cell.bettype,
            .betpos = std::to_string(number),
            .maxbetlimit = cell.maxBet,
            .tableType = cell.tableType,
            .rng = hundreds ? cell.hundred : -1};
}

const DigitStake* BetBook::recordAt(int number, int tableType) const {
    // Equality on spots reads these two fields alone, so the rest of the key can keep its
    // defaults.
    const DigitSpot key{.betpos = std::to_string(number), .tableType = tableType};
    const auto record = std::ranges::find(records(), key, &DigitStake::spot);
    return record == records().end() ? nullptr : &*record;
}

// Sums across table types. A chip merged into a row's record counts under the row's type, not its
// own.
double BetBook::ofType(int bettype, int number) const {
    double sum = 0;
    for (const DigitStake& record : records()) {
        if (record.spot.bettype == bettype && parseInt(record.spot.betpos) == number) sum += record.amount;
    }
    return sum;
}

double BetBook::hoverStake(const Cell& cell) const {
    double sum = 0;
    for (const int number : game().hovered(cell)) sum += chipOn(number, cell.tableType);
    return sum;
}

std::vector<WireBet> BetBook::wireList() const {
    const std::span<const int> summed = game().summedWireTypes();
    std::vector<WireBet> list;
    for (const DigitStake& record : records()) {
        const int type = game().wireType(record.spot.bettype);
        if (std::ranges::find(summed, type) == summed.end())
            list.push_back({{type, record.spot.betpos}, record.amount});
    }
    // Records that differ in table type can share a wire type and position: stakes of 10 and 30
    // there leave as one entry of 40, after the unsummed ones.
    for (const int type : summed) {
        StakeLedger<WireSpot> sums;
        for (const DigitStake& record : records()) {
            if (game().wireType(record.spot.bettype) == type) sums.pay({type, record.spot.betpos}, record.amount);
        }
        list.insert(list.end(), sums.records().begin(), sums.records().end());
    }
    return list;
}

}  // namespace casino::digit_wheels
