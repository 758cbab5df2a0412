#include "rooms/auditor.h"

#include <fmt/format.h>

#include "platform/core/numbers.h"
#include "session/money.h"

namespace casino {
namespace {

/// For a reply to arrive and be acted on.
constexpr double kSettlingSeconds = 0.25;
/// A table may fill its balance a moment after it opens, while nothing lies on it; a top-up that comes meanwhile is
/// offered apart from it.
constexpr double kLoadingSeconds = 0.5;
/// Longer than any alert that ends in leaving the room.
constexpr double kFarewellSeconds = 4;
constexpr double kLongestSpinSeconds = 30;
constexpr std::size_t kTopUpsNetted = 6;

bool same(double a, double b) {
    return std::abs(a - b) < 0.011;
}

/// Whether some of `amounts`, or none, add up to `sum`.
bool someAddUpTo(std::span<const double> amounts, double sum) {
    if (same(sum, 0)) return true;
    if (sum < 0 || amounts.empty()) return false;
    return someAddUpTo(amounts.subspan(1), sum - amounts.front()) || someAddUpTo(amounts.subspan(1), sum);
}

/// What a table took off in a frame whose money fell by `drop`, with `topUps` arriving in it. A table that takes a
/// top-up in as it sends stakes shows the two as one change, smaller than the stakes or even a rise; it may have taken
/// in any of the frame's top-ups, and those are counted that bring what was taken off nearest to what is `owed`.
double takenOff(double drop, std::span<const double> topUps, double owed) {
    if (topUps.empty()) return std::max(0.0, drop);
    const double without = takenOff(drop, topUps.subspan(1), owed);
    const double with = takenOff(drop + topUps.front(), topUps.subspan(1), owed);
    return std::abs(with - owed) < std::abs(without - owed) ? with : without;
}

/// A bad server may tell a balance so large that a double no longer holds it to the cent, and a stake taken off it
/// cannot be seen.
bool countable(const TableAudit& audit) {
    return audit.balance < 1e12;
}

double worthOf(const TableAudit& audit) {
    return audit.balance + audit.unsentStakes + audit.offeredCredit - audit.unbooked;
}

std::string describe(const TableAudit& audit) {
    return fmt::format("balance {}, {} on the table, {} offered", audit.balance, audit.unsentStakes,
                       audit.offeredCredit);
}

}  // namespace

Auditor::Auditor(Driver& driver, const RoomScene& scene, Line line)
    : driver_(driver), room_(scene.room), line_(line), schedule_(scene.table().schedule) {
    driver.afterStep = [this] { afterStep(); };
    driver.wiretap().onSend = [this](const ParamObject& message) { onSend(message); };
    driver.wiretap().letThrough = [this](const ParamObject& message) {
        onReply(message);
        return true;
    };
    // A faulty line hands the replies on by pushing them.
    driver.wiretap().onPush = [this](const ParamObject& message) { onReply(message); };
    settled_ =
        driver.house().floor().settled.connect([this](const std::string& room, const house::Settlement& settlement) {
            if (room == room_) onSettled(settlement);
        });
    received_ = driver.house().floor().received.connect([this](const std::string& room, double amount) {
        if (room == room_) receivedThisFrame_ += amount;
    });
}

Auditor::~Auditor() {
    driver_.afterStep = {};
    driver_.wiretap().onSend = {};
    driver_.wiretap().letThrough = {};
    driver_.wiretap().onPush = {};
}

void Auditor::onSend(const ParamObject& message) {
    if (message.findString("type") == "join") drawnBeforeVisit_.clear();
    if (message.findString("cmd") != "MD") return;
    // The card slot sends its one stake as an object.
    if (const ParamObject* spin = message.getObject("params").findObject("MDOS")) {
        sentThisFrame_ += spin->findDouble("totalbet").value_or(0);
    } else if (const ParamArray* records = message.getObject("params").findArray("MDOS")) {
        // A request for a free spin stakes nothing.
        for (const ParamValue& record : *records) sentThisFrame_ += record.object().findDouble("betamount").value_or(0);
    }
}

void Auditor::onReply(const ParamObject& message) {
    const auto cmd = message.findString("cmd");
    if (!cmd) return;
    const ParamObject* found = message.findObject("params");
    if (!found) return;
    const ParamObject& params = *found;
    // A faulty line's replies may hold anything: the lobby's balance is the house's only on an honest one.
    if (cmd == "chips" && line_ == Line::Honest) lobbyBalance_ = params.getDouble("realchips");
    if (line_ == Line::Faulty && cmd != "refreshChips" && params.contains("realchips")) balanceToldThisFrame_ = true;
    const auto topUp = cmd == "refreshChips" ? findMoney(params, "refreshAmount") : std::nullopt;
    if (topUp) {
        visit_.topUps.push_back(*topUp);
        topUpsThisFrame_.push_back(visit_.topUps.back());
        visit_.lastTopUps.push_back(visit_.topUps.back());
        if (visit_.lastTopUps.size() > kTopUpsNetted) visit_.lastTopUps.pop_front();
        lobbyBalance_.reset();
    }
    if (cmd == "MR" && !(schedule_ && schedule_->holdsWins) && !visit_.pausedThisRound && !visit_.last.ignoresTopUps) {
        visit_.topUpsInLastResult = visit_.topUps.size();
    }
    if (cmd == "MR") visit_.pausedThisRound = false;
    // Replies held back or sent late may make even a sound table late with its stakes.
    if (params.findString("comment") == "Invalid Bet" && line_ == Line::Honest) {
        doubt_ = {-kFarewellSeconds, "the house refused the stakes"};
    }
}

void Auditor::onSettled(const house::Settlement& settlement) {
    if (settlement.staked > 0) ++roundsPlayed_;
    if (!visit_.room) {
        drawnBeforeVisit_.push_back(settlement.outcome.result);
        return;
    }
    visit_.drawn.push_back(settlement.outcome.result);
    // Replies held back may keep a sound table from its send.
    if (line_ == Line::Honest && schedule_ && !visit_.pausedThisRound && visit_.last.unsentStakes > 0) {
        doubt(fmt::format("{} were paid for, and neither sent nor refunded by the result", visit_.last.unsentStakes));
    }
}

void Auditor::afterStep() {
    if (driver_.engine().isPaused()) {
        visit_.pausedThisRound = true;
        visit_.restingSince = now();
        return;
    }
    if (doubt_ && now() - doubt_->since >= kFarewellSeconds) throw Finding(doubt_->what);
    if (driver_.scene() == kLobbyScene) checkLobby();
    if (!visit_.room) {
        doubt_.reset();
        GameRoom* room = driver_.scene() == room_ ? roomOf(driver_) : nullptr;
        if (!room) {
            // A room may send in the frame whose end takes its scene away: those stakes were its own, and are not
            // charged to the next visit, whose table never held them.
            sentThisFrame_ = 0;
            balanceToldThisFrame_ = false;
            return;
        }
        visit_ = {room, shown(driver_, kBalanceLabels)->findComponent<Label>(), room->audit(), now(), now(), now(),
                  now()};
        visit_.drawn = std::exchange(drawnBeforeVisit_, {});
        receivedNotDebited_ = receivedThisFrame_ = 0;
        topUpsThisFrame_.clear();
    }
    const TableAudit audit = visit_.room->audit();
    if (visit_.room->hasExited()) {
        doubt_.reset();
    } else {
        checkStakesSent(audit);
        checkStakesReceived(audit);
        if (line_ == Line::Honest) {
            checkBalance(audit);
            checkWheel(audit);
            checkProgress(audit);
        } else if (audit.balance < 0) {
            throw Finding("the balance is below zero: " + describe(audit));
        }
    }
    sentThisFrame_ = 0;
    receivedThisFrame_ = 0;
    topUpsThisFrame_.clear();
    balanceToldThisFrame_ = false;
    visit_.last = audit;
}

void Auditor::checkLobby() {
    const auto told = std::exchange(lobbyBalance_, std::nullopt);
    if (told && !same(parseDouble(driver_.text("realChips")).value_or(-1), *told)) {
        throw Finding(fmt::format("the lobby shows {}, and the house has {}", driver_.text("realChips"), *told));
    }
}

void Auditor::checkStakesSent(const TableAudit& audit) {
    if (sentThisFrame_ == 0) return;
    const bool unseen = !countable(visit_.last) || !countable(audit) || balanceToldThisFrame_;
    if (unseen && audit.unsentStakes == 0) return;
    const double debited = worthOf(visit_.last) - worthOf(audit);
    if (audit.unsentStakes > 0 || !someAddUpTo(visit_.topUps, sentThisFrame_ - debited)) {
        throw Finding(fmt::format("{} were sent, but {} debited (before: {}; after: {})", sentThisFrame_, debited,
                                  describe(visit_.last), describe(audit)));
    }
}

/// Whatever the kind of stake (chips, a hand of cards, a ticket, a spin), what the house takes has left the table: sent
/// as it lay, or paid and sent at once, or taken off when the house's balance comes back (a double or split of a hand).
void Auditor::checkStakesReceived(const TableAudit& audit) {
    if (!countable(visit_.last) || !countable(audit)) {
        receivedNotDebited_ = 0;
        visit_.debitedSince = now();
        return;
    }
    const double sentUnpaid = std::max(0.0, audit.sentUnpaid - visit_.last.sentUnpaid);
    const double owed = receivedNotDebited_ + receivedThisFrame_ - sentUnpaid;
    receivedNotDebited_ = owed - takenOff(worthOf(visit_.last) - worthOf(audit), topUpsThisFrame_, owed);
    const std::vector<double> topUps(visit_.lastTopUps.begin(), visit_.lastTopUps.end());
    if (receivedNotDebited_ < 0.011 || audit.awaitsResult || someAddUpTo(topUps, receivedNotDebited_)) {
        visit_.debitedSince = now();
    } else if (now() - visit_.debitedSince > kSettlingSeconds) {
        doubt(
            fmt::format("the house received {} more than the table took off: {}", receivedNotDebited_, describe(audit)),
            true);
    }
}

void Auditor::checkBalance(const TableAudit& audit) {
    if (audit.balance < 0) throw Finding("the balance is below zero: " + describe(audit));
    const double books = driver_.account().balance;
    const double missing = books - worthOf(audit);
    const auto excusable = std::span(visit_.topUps).subspan(visit_.topUpsInLastResult);
    const std::string& shown = visit_.balanceLabel->text();
    // A top-up's notice may show the house's own figure, stakes on the table included.
    const double shownValue = parseDouble(shown).value_or(-1);
    const bool agrees = someAddUpTo(excusable, missing) && (same(shownValue, audit.balance) || same(shownValue, books));
    const bool loading =
        now() - visit_.since < kLoadingSeconds && same(worthOf(audit) - audit.offeredCredit, 0) && same(shownValue, 0);
    if (agrees || audit.awaitsResult || loading) {
        visit_.restingSince = now();
    } else if (now() - visit_.restingSince > kSettlingSeconds) {
        doubt(fmt::format("at rest the table shows \"{}\" ({}), and the house has {}", shown, describe(audit), books));
    }
    if (same(missing, 0) && audit.offeredCredit == 0 && !audit.awaitsResult) {
        // Stakes that the house refused and the table has since refunded.
        receivedNotDebited_ = std::max(receivedNotDebited_, 0.0);
        visit_.topUps.clear();
        visit_.topUpsInLastResult = 0;
    }
}

void Auditor::checkWheel(const TableAudit& audit) {
    if (!audit.restingOn || audit.restingOn == visit_.last.restingOn) return;
    const auto drawn = std::ranges::find(visit_.drawn, *audit.restingOn);
    if (drawn == visit_.drawn.end()) {
        throw Finding(fmt::format("the wheel rests on {}, and the house drew [{}]", *audit.restingOn,
                                  fmt::join(visit_.drawn, ", ")));
    }
    visit_.drawn.erase(visit_.drawn.begin(), drawn + 1);
}

void Auditor::checkProgress(const TableAudit& audit) {
    if (!audit.awaitsResult || visit_.pausedThisRound || sentThisFrame_ > 0) visit_.awaitingSince = now();
    if (now() - visit_.awaitingSince > kLongestSpinSeconds + (schedule_ ? schedule_->cycle : 0)) {
        throw Finding("the round never ends");
    }
}

void Auditor::doubt(std::string what, bool ofReceipts) {
    if (!doubt_) {
        doubt_ = {now(), fmt::format("{}, at {:.2f} s on the house's clock", what, driver_.house().floor().now),
                  ofReceipts};
    }
}

void Auditor::replySpoiled() {
    receivedNotDebited_ = std::min(receivedNotDebited_, 0.0);
    visit_.debitedSince = now();
    if (doubt_ && doubt_->ofReceipts) doubt_.reset();
}

}  // namespace casino
