/*
 * Builds the parameter lists of the table's requests, reads such lists back, and turns a reply's
 * parameters into a BingoReply. The encoders put a state element first and the records after it,
 * and decodeRequest() holds a list to exactly that shape. Both readers return a whole result or
 * nothing, so a caller never gets one that is half filled. The winning cells are read more
 * leniently: readWinOn() skips what it cannot use. No state is kept between calls.
 */
#include "games/bingo_slot/bingo/rules/messages.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <span>

#include "platform/core/text.h"
#include "session/money.h"
#include "shared/ui/digits_field.h"

namespace casino::bingo_slot::bingo {
namespace {

/// The name counts of a field that lights its cells.
bool lights(std::size_t names) {
    // Passes 3, 4, 7, 8 and so on up to 23 and 24. A field with one name, such as a ticket number,
    // never passes.
    return names >= 3 && names <= 24 && (names % 4 == 3 || names % 4 == 0);
}

/// A ticket field as the table reads it: a number, or 0.
int ticketOf(std::string_view field) {
    const bool negative = field.starts_with('-');
    const auto digits = readDigits(negative ? field.substr(1) : field);
    if (!digits) return 0;
    return negative ? -*digits : *digits;
}

// The counts 4, 6, 8, 10 and 12, at which readWinOn() takes the ticket from the last field.
bool isTicketField(std::size_t fields) {
    return fields >= 4 && fields <= 12 && fields % 2 == 0;
}

}  // namespace

ParamObject stateElement(int state) {
    return {{"state", state}};
}

ParamObject stakeElement(int ticket, double amount) {
    return {{"bettype", ticket}, {"betamount", amount}};
}

ParamObject guessElement(int bettype) {
    return {{"bettype", bettype}};
}

ParamObject encodeRequest(ParamArray elements) {
    return {{"MDOS", std::move(elements)}};
}

std::optional<BingoRequest> decodeRequest(const ParamObject& params) {
    const ParamArray* list = params.findArray("MDOS");
    if (!list || list->empty()) return std::nullopt;
    const auto* head = list->front().as<ParamObject>();
    // The head may hold nothing but the state; a second entry beside it makes the whole request
    // unreadable.
    if (!head || head->entries().size() != 1) return std::nullopt;
    const auto state = head->findInt("state");
    if (!state) return std::nullopt;
    BingoRequest request{.state = *state};
    const auto rest = std::span(*list).subspan(1);
    switch (*state) {
        case 0: {
            if (rest.empty()) return std::nullopt;
            std::set<int> tickets;
            for (const ParamValue& value : rest) {
                const auto* record = value.as<ParamObject>();
                if (!record || record->entries().size() != 2) return std::nullopt;
                const auto ticket = record->findInt("bettype");
                const auto amount = findMoney(*record, "betamount");
                // Tickets are indices from 0 here, so with six tickets 6 is already out of range.
                // A stake of zero is refused as well, and start() sends none.
                if (!ticket || !amount || *ticket < 0 || *ticket >= kTickets || *amount <= 0) return std::nullopt;
                // insert() reports false for a ticket already in the set, so two stakes on one
                // ticket reject the request instead of being added up.
                if (!tickets.insert(*ticket).second) return std::nullopt;
                request.stakes.emplace_back(*ticket, *amount);
            }
            return request;
        }
        case 2: {
            if (rest.size() != 1) return std::nullopt;
            const auto* record = rest.front().template as<ParamObject>();
            const auto bettype = record && record->entries().size() == 1 ? record->findInt("bettype") : std::nullopt;
            if (!bettype) return std::nullopt;
            request.bettype = *bettype;
            return request;
        }
        case 1:
        // Take and Take Jackpot carry no record, so anything after the head is refused.
        case 3: return rest.empty() ? std::optional(request) : std::nullopt;
        default: return std::nullopt;
    }
}

// Groups are parted by a backquote, their fields by a colon and the cell names by an apostrophe.
// "3:a'b'c" lights a, b and c on ticket 3.
std::vector<LitCells> readWinOn(std::string_view winon) {
    std::vector<LitCells> lit;
    if (winon.empty()) return lit;
    // Declared outside the loop on purpose: a group whose field count names no ticket belongs to
    // the ticket of the group before it.
    int ticket = 0;
    for (const std::string& group : split(winon, '`')) {
        const std::vector<std::string> fields = split(group, ':');
        if (fields.size() == 2) {
            ticket = ticketOf(fields.front());
        } else if (isTicketField(fields.size())) {
            ticket = ticketOf(fields.back());
        }
        // The bad number stays in `ticket`, so later groups that name no ticket of their own are
        // skipped too.
        if (ticket < 0 || ticket >= kTickets) continue;
        for (const std::string& field : fields) {
            std::vector<std::string> names = split(field, '\'');
            if (lights(names.size())) lit.push_back({ticket, std::move(names)});
        }
    }
    return lit;
}

// Takes the text between an entry's first and second colon, or up to its end if there is no
// second: "1:20:x" and "1:20" both give "20", and "1:" gives an empty text. A wrong number of
// entries or a missing colon fails the whole.
std::optional<std::array<std::string, kTickets>> readWinOnTickets(std::string_view text) {
    const std::vector<std::string> entries = split(text, '\'');
    if (entries.size() != kTickets) return std::nullopt;
    std::array<std::string, kTickets> wins;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t colon = entries[i].find(':');
        if (colon == std::string::npos) return std::nullopt;
        const std::string after = entries[i].substr(colon + 1);
        wins.at(i) = after.substr(0, after.find(':'));
    }
    return wins;
}

// `tableState` is the state the table is in when the reply comes. It decides which further fields
// are demanded once the round is over, because the reply's own state then does not set the
// table's.
std::optional<BingoReply> readBingoReply(const ParamObject& params, int tableState) {
    BingoReply reply;
    const auto prevstate = params.findInt("prevstate");
    const auto jackpot = params.findInt("jackpot");
    const auto gameover = params.findBool("gameover");
    const auto winamount = findMoney(params, "winamount");
    const auto jackpotamt = findMoney(params, "jackpotamt");
    const auto realchips = findMoney(params, "realchips");
    const auto oncorners = params.findString("oncorners");
    const auto handid = params.findString("handid");
    if (!prevstate || !jackpot || !gameover || !winamount || !jackpotamt || !realchips || !oncorners || !handid) {
        return std::nullopt;
    }
    if (*jackpot < 0 || *jackpot > 10) return std::nullopt;
    // Not over, the reply sets the table's state: one that no request has would leave it with nothing to press.
    if (!*gameover && (*prevstate < 0 || *prevstate > static_cast<int>(BingoState::Jackpot))) return std::nullopt;
    reply.prevstate = *prevstate;
    reply.jackpot = *jackpot;
    reply.gameover = *gameover;
    reply.winamount = *winamount;
    reply.jackpotamt = *jackpotamt;
    reply.realchips = *realchips;
    reply.handid = *handid;
    // The same choice as in BingoTable::onReply(), so the fields checked below are those that the
    // display of that state reads.
    reply.state = *gameover ? tableState : *prevstate;

    // A draw needs its numbers and wins, and a guess its card. In the other states the fields
    // above are enough, and the rest of the reply keeps its defaults.
    if (reply.state == 0) {
        for (int column = 0; column < kColumns; ++column) {
            const auto number = params.findInt("result" + std::to_string(column + 1));
            if (!number || *number < 0 || *number > kHighestNumber) return std::nullopt;
            reply.numbers.at(static_cast<std::size_t>(column)) = *number;
        }
        const auto bonus = params.findBool("bonusimage");
        const auto tickets = params.findString("winontickets");
        const auto winon = params.findString("winon");
        const auto jackpotWin = findMoney(params, "jackpotwinamount");
        if (!bonus || !tickets || !winon || !jackpotWin) return std::nullopt;
        const auto ticketWins = readWinOnTickets(*tickets);
        if (!ticketWins) return std::nullopt;
        reply.bonus = *bonus;
        reply.ticketWins = *ticketWins;
        reply.winon = *winon;
        reply.jackpotWin = *jackpotWin;
    } else if (reply.state == 2) {
        const auto card = params.findString("doubleupcard");
        const auto jackpotWin = findMoney(params, "jackpotwinamount");
        if (!card || !jackpotWin) return std::nullopt;
        reply.card = CardCode::read(*card, CodeOrder::RankFirst);
        if (!reply.card || !reply.card->isFace()) return std::nullopt;
        // The text is kept as it came, because the history shows it in place of the drawn numbers.
        reply.cardText = *card;
        reply.jackpotWin = *jackpotWin;
    }
    return reply;
}

// Needs no other field, so the balance can still be had from a reply that readBingoReply() turns
// down.
std::optional<double> readReplyBalance(const ParamObject& params) {
    return findMoney(params, "realchips");
}

// The numbers keep their order and a 0 stays 0: 5, 0, 17, 3 and 9 give "5-0-17-3-9".
std::string numbersText(const DrawnNumbers& numbers) {
    std::string text;
    for (const int number : numbers) {
        if (!text.empty()) text += '-';
        text += std::to_string(number);
    }
    return text;
}

}  // namespace casino::bingo_slot::bingo
