#include "games/number_wheels/rules/packed_bets.h"

#include <cmath>

#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace casino::number_wheels {
namespace {

constexpr char kField = '`';

std::optional<PackedBet> unpackRecord(std::string_view record) {
    const auto fields = split(record, kField);
    if (fields.size() != 3) return std::nullopt;
    const auto bettype = parseInt(fields[0]);
    const auto amount = parseDouble(fields[2]);
    if (!bettype || fields[1].empty() || !amount || !std::isfinite(*amount) || *amount <= 0) return std::nullopt;
    return PackedBet{*bettype, fields[1], *amount};
}

}  // namespace

std::string packBets(std::span<const Bet> bets) {
    std::string md = "0," + std::to_string(bets.size()) + ",";
    for (std::size_t i = 0; i < bets.size(); ++i) {
        if (i > 0) md += ',';
        md +=
            std::to_string(bets[i].spot.bettype) + kField + bets[i].spot.betpos + kField + formatPlain(bets[i].amount);
    }
    return md;
}

ParamObject encodePackedBets(std::span<const Bet> bets) {
    double total = 0;
    for (const Bet& bet : bets) total += bet.amount;
    return {{"md", packBets(bets)}, {"betamt", total}};
}

std::optional<std::vector<PackedBet>> unpackBets(std::string_view md) {
    const auto parts = split(md, ',');
    if (parts.size() < 3 || parts[0] != "0") return std::nullopt;
    const auto count = parseInt(parts[1]);
    if (!count || *count < 0) return std::nullopt;
    std::vector<PackedBet> bets;
    if (*count == 0) {
        if (parts.size() != 3 || !parts[2].empty()) return std::nullopt;
        return bets;
    }
    if (std::ssize(parts) - 2 != *count) return std::nullopt;
    for (std::size_t i = 2; i < parts.size(); ++i) {
        auto bet = unpackRecord(parts[i]);
        if (!bet) return std::nullopt;
        bets.push_back(std::move(*bet));
    }
    return bets;
}

}  // namespace casino::number_wheels
