// The andar bahar seat and its messages, without a scene.
#include <gtest/gtest.h>

#include "games/cards/andar_bahar/rules/messages.h"

namespace casino::cards::andar_bahar {
namespace {

// An empty list, meaning the chip was accepted, comes back as RoundRunning. Comparing the result
// with any other reason therefore fails when nothing was refused, instead of calling front() on an
// empty list. RoundRunning itself can't be checked this way, because it would also match an
// accepted chip.
Reason firstReason(const Refusals& refusals) {
    return refusals.empty() ? Reason::RoundRunning : refusals.front().reason;
}

TEST(AndarBaharBook, ChipsMergeBySideInTheOrderTheSidesWereFirstStaked) {
    BetBook book(1000);
    EXPECT_TRUE(book.place(Side::Bahar, 100).empty());
    EXPECT_TRUE(book.place(Side::Andar, 50).empty());
    EXPECT_TRUE(book.place(Side::Bahar, 500).empty());
    const auto records = book.ledger().records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (Stake<Side>{Side::Bahar, 600}));
    EXPECT_EQ(records[1], (Stake<Side>{Side::Andar, 50}));
    // Both sides are charged as the chips go down, before anything is sent: 1000 - 100 - 50 - 500
    // = 350.
    EXPECT_EQ(book.balance().dBalance, 350);
}

TEST(AndarBaharBook, TheTableMaximumAndTheBalanceRefuseAChip) {
    struct Case {
        double balance, staked, chip;
        Refusals refused;
    };
    // The limits themselves are allowed: 49950 + 50 fills the table to exactly 50000 and a 50 chip
    // may use up a balance of 50, while 49950 + 100 is refused. In the case where both fail, 49960
    // - 49950 leaves only 10 for a chip of 100.
    const Case cases[] = {
        {100000, 49950, 100, {{Reason::TableFull, kTableMaximum}}},
        {100000, 49950, 50, {}},
        {40, 0, 50, {{Reason::ChipAboveBalance}}},
        {50, 0, 50, {}},
        // Both may fail; the room shows the last.
        {49960, 49950, 100, {{Reason::TableFull, kTableMaximum}, {Reason::ChipAboveBalance}}},
        // The fraction is shown, never staked.
        {50.75, 0, 50, {}},
        {49.75, 0, 50, {{Reason::ChipAboveBalance}}},
    };
    for (const Case& c : cases) {
        BetBook book(c.balance);
        // The opening stake goes down in pieces of at most 10000, so 49950 becomes four of 10000
        // and one of 9950. It lies on Andar while the chip under test goes on Bahar, which shows
        // that the maximum counts both sides together.
        for (double left = c.staked; left > 0; left -= std::min(left, 10000.0)) {
            ASSERT_TRUE(book.place(Side::Andar, std::min(left, 10000.0)).empty());
        }
        const double before = book.balance().total();
        EXPECT_EQ(book.place(Side::Bahar, c.chip), c.refused) << c.balance << " " << c.staked << " " << c.chip;
        // total() includes the fraction, so 50.75 must become 0.75 after a chip of 50, and a
        // refused chip must leave the balance exactly as it was.
        EXPECT_EQ(book.balance().total(), before - (c.refused.empty() ? c.chip : 0));
    }
}

// After a rebet hand with chips added, the remembered stake is all that went out: Rebet charges it and sends it.
TEST(AndarBaharBook, TheRememberedStakeIsWhatWentOutLast) {
    BetBook book(1000);
    book.place(Side::Andar, 100);
    book.send();
    // A settled round keeps its stake for Rebet even when it won nothing. The balance is 900 here,
    // Rebet takes 100 again and the added chip 50, which gives the 750 below.
    book.settle(0);
    ASSERT_TRUE(book.offersRebet());
    ASSERT_TRUE(book.rebet());
    book.place(Side::Bahar, 50);
    EXPECT_EQ(book.balance().dBalance, 750);
    const auto sent = book.send();
    ASSERT_EQ(sent.size(), 2u);
    book.settle(100);  // Andar lost, Bahar won twice its 50
    EXPECT_EQ(book.balance().dBalance, 850);
    ASSERT_TRUE(book.offersRebet());
    // The total shows the remembered stake of both sides, 100 + 50, although Rebet has not charged
    // it yet; the charge then takes 850 to 700.
    EXPECT_EQ(book.totalBet(), 150);
    ASSERT_TRUE(book.rebet());
    EXPECT_EQ(book.balance().dBalance, 700);
    // The side travels as a string and the amount as a double, and the reader is strict about both
    // types.
    EXPECT_EQ(encodePlay(book.send()),
              (ParamObject{{"MDOS", ParamArray{ParamObject{{"bettype", 1}, {"betpos", "0"}, {"betamount", 100.0}},
                                               ParamObject{{"bettype", 1}, {"betpos", "1"}, {"betamount", 50.0}}}}}));
}

TEST(AndarBaharBook, ARebetEqualToTheBalanceIsNotOfferedAndKeptChipsTakeNoMore) {
    BetBook book(200);
    book.place(Side::Andar, 100);
    book.send();
    book.settle(0);
    // The balance left is 200 - 100 = 100, the same as the remembered stake. Rebet needs more than
    // the stake, so equality is not enough.
    EXPECT_EQ(book.balance().dBalance, 100);
    EXPECT_FALSE(book.offersRebet());
    // A remembered stake blocks new chips even when Rebet is not offered; clear() has to drop it
    // before the table takes chips again.
    EXPECT_EQ(firstReason(book.place(Side::Bahar, 10)), Reason::RebetWaiting);
    book.clear();  // kept, so nothing comes back
    EXPECT_EQ(book.balance().dBalance, 100);
    EXPECT_TRUE(book.place(Side::Bahar, 10).empty());
}

TEST(AndarBaharBook, ClearRefundsWhatIsPaidAndATopUpReplacesTheBalance) {
    BetBook book(500.5);
    book.place(Side::Andar, 100);
    book.place(Side::Bahar, 20);
    book.clear();
    EXPECT_EQ(book.balance().total(), 500.5);
    EXPECT_TRUE(book.empty());
    book.place(Side::Andar, 100);
    // The new balance overwrites the 400.5 left after the chip, with no adjustment for the 100 on
    // the table, and that stake stays in place.
    book.replaceBalance(123.45);
    EXPECT_EQ(book.balance().total(), 123.45);
    EXPECT_EQ(book.totalBet(), 100);
}

// The chips that lay paid at a top-up stay counted in the balance shown, but the server holds only "realchips": what
// goes out, chips or a rebet, stays within that.
TEST(AndarBaharBook, AfterATopUpWithChipsDownOnlyTheServersBalanceIsStaked) {
    BetBook book(1000);
    book.place(Side::Andar, 900);
    book.replaceBalance(1100);  // the server's 1000 and a top-up of 100
    EXPECT_EQ(book.balance().dBalance, 1100);
    // Unbooked is the part of the shown balance that can't be staked: 1100 - 900 leaves 200. So
    // 500 is refused, 200 is accepted, and then even 10 is refused although 900 is still shown.
    EXPECT_EQ(book.unbooked(), 900);
    EXPECT_EQ(firstReason(book.place(Side::Bahar, 500)), Reason::ChipAboveBalance);
    EXPECT_TRUE(book.place(Side::Bahar, 200).empty());
    EXPECT_EQ(firstReason(book.place(Side::Bahar, 10)), Reason::ChipAboveBalance);
    book.send();       // the server takes 1100 of its 1100
    book.settle(400);  // Bahar won twice its 200: the server has 400
    // The shown balance is 1100 - 200 + 400 = 1300, and it still includes the 900 unbooked. Only
    // 400 can be staked, too little for the remembered 1100.
    EXPECT_EQ(book.balance().dBalance, 1300);
    EXPECT_FALSE(book.offersRebet()) << "the server cannot cover 1100 again";
    // rebet() makes the check itself and charges nothing when it refuses, so a caller that skips
    // offersRebet() can't overdraw.
    EXPECT_FALSE(book.rebet());
    EXPECT_EQ(book.balance().dBalance, 1300);
    book.clear();
    // With the table cleared first, no paid chips are left to count, so the replacement resets
    // unbooked to 0 and the whole 500 can be staked.
    book.replaceBalance(500);
    EXPECT_EQ(book.unbooked(), 0);
    EXPECT_TRUE(book.place(Side::Andar, 500).empty());
}

TEST(AndarBaharMessages, PlayIsReadBackOnlyWhenWellFormed) {
    const std::vector<Stake<Side>> stakes{{Side::Bahar, 20}, {Side::Andar, 10}};
    EXPECT_EQ(decodePlay(encodePlay(stakes)), stakes);
    // An empty list is a valid play without stakes, unlike a message that has no "MDOS" at all,
    // which is refused below.
    EXPECT_EQ(decodePlay(encodePlay({})), std::vector<Stake<Side>>{});
    const auto record = [](ParamValue type, ParamValue pos, ParamValue amount) {
        return ParamObject{
            {"MDOS", ParamArray{ParamObject{{"bettype", type}, {"betpos", pos}, {"betamount", amount}}}}};
    };
    // After the missing list, each record breaks one rule: a bet type other than 1, a position
    // that is a number, an unknown side, a negative amount, a zero amount, and an amount sent as
    // text.
    for (const ParamObject& bad : {ParamObject{}, record(2, "0", 10.0), record(1, 0, 10.0), record(1, "2", 10.0),
                                   record(1, "0", -10.0), record(1, "0", 0.0), record(1, "0", "10")}) {
        EXPECT_FALSE(decodePlay(bad)) << toJson(bad);
    }
    // A side may appear only once. The encoder writes the duplicate as given, and the decoder
    // refuses the whole message.
    EXPECT_FALSE(decodePlay(encodePlay(std::vector<Stake<Side>>{{Side::Andar, 10}, {Side::Andar, 20}})));
}

TEST(AndarBaharMessages, PastResultsKeepEveryPartAndEachEntryIsReadAlone) {
    EXPECT_EQ(SplitResult("0-H5``S3`1-CT"), (std::vector<std::string>{"0-H5", "", "S3", "1-CT"}));
    // Splitting empty text gives one empty entry, not an empty list, so callers must expect an
    // entry that can't be read.
    EXPECT_EQ(SplitResult(""), std::vector<std::string>{""});
    EXPECT_EQ(SplitResult2("1-SK"), (std::vector<std::string>{"1", "SK"}));
    EXPECT_EQ(SplitResult2("SK"), std::vector<std::string>{"SK"});
    EXPECT_EQ(readPastResult("1-SK"), (PastResult{Side::Bahar, "SK"}));
    EXPECT_EQ(readPastResult("0-H5"), (PastResult{Side::Andar, "H5"}));
    // A side of "2" still reads as Bahar, and parts after the card are ignored. Only an entry with
    // fewer than two parts is unreadable.
    EXPECT_EQ(readPastResult("2-D2-x"), (PastResult{Side::Bahar, "D2"}));
    for (const char* broken : {"", "S3"}) EXPECT_EQ(readPastResult(broken), std::nullopt) << broken;
    const std::vector<PastResult> results{{Side::Bahar, "CT"}, {Side::Andar, "HA"}};
    EXPECT_EQ(encodePastResults(results), "1-CT`0-HA");
}

TEST(AndarBaharMessages, TheDealAlternatesFromBaharAndEndsAtAnEmptyEntry) {
    // Writes each card as its code and the letter of its row, with "?" for a turn whose code names
    // no card, so one string checks order, row and skipped turns together.
    const auto codes = [](const std::vector<DealtCard>& deal) {
        std::string text;
        for (const DealtCard& card : deal) {
            text += (card.code ? card.code->text() : "?") + (card.row == Side::Bahar ? "b " : "a ");
        }
        return text;
    };
    EXPECT_EQ(codes(dealOrder(*readEarlyResult({{"cardsForAndar", "S3|HK"}, {"cardsForBahar", "H5|C9|D2"}}))),
              "H5b S3a C9b HKa D2b ");
    EXPECT_EQ(codes(dealOrder(*readEarlyResult({{"cardsForAndar", ""}, {"cardsForBahar", ""}}))), "");
    // The turns run H5, S3, C9 and then reach Andar's empty second entry, which ends the whole
    // deal: neither HK nor D2 is dealt.
    EXPECT_EQ(codes(dealOrder(*readEarlyResult({{"cardsForAndar", "S3||HK"}, {"cardsForBahar", "H5|C9|D2"}}))),
              "H5b S3a C9b ");
    // A code that names no card passes its turn with no card, and the rows still alternate.
    EXPECT_EQ(codes(dealOrder(*readEarlyResult({{"cardsForAndar", "S3|H10"}, {"cardsForBahar", "H5|ZZ|D2"}}))),
              "H5b S3a ?b HTa D2b ");
    EXPECT_FALSE(readEarlyResult({{"cardsForAndar", "S3"}}));
}

TEST(AndarBaharMessages, ARoundResultIsReadWholeOrNotAtAll) {
    const ParamObject good{
        {"winamount", "200"}, {"nextHandStart", "8500"}, {"result", "1"}, {"dealerCard", "HT"}, {"handid", " 4101 "}};
    const auto round = readRoundResult(good);
    ASSERT_TRUE(round);
    EXPECT_EQ(round->win, 200);
    // The wait arrives as text in milliseconds and is kept in seconds, so "8500" becomes 8.5.
    EXPECT_EQ(round->nextHandStart, 8.5);
    EXPECT_EQ(round->winner, Side::Bahar);
    EXPECT_EQ(round->handId, "4101");
    ParamObject unstaked = good;
    unstaked.put("winamount", "-1").put("result", "0");
    // A win of "-1" marks a round without a stake: the result is still read, but it holds no win,
    // which differs from a win of 0. Other negative amounts, such as the "-5" below, make the
    // result unreadable.
    EXPECT_EQ(readRoundResult(unstaked)->win, std::nullopt);
    EXPECT_EQ(readRoundResult(unstaked)->winner, Side::Andar);
    // However long the wait, the round is settled; a time already past is no wait.
    for (const auto& [wait, seconds] : {std::pair{"61000", 61.0}, {"0", 0.0}, {"-1", 0.0}}) {
        ParamObject waits = good;
        waits.put("nextHandStart", wait);
        ASSERT_TRUE(readRoundResult(waits)) << wait;
        EXPECT_EQ(readRoundResult(waits)->nextHandStart, seconds) << wait;
    }
    // The type counts as well as the value: a win of 200.0 or a hand id of 4101 sent as a number
    // is refused, though the same value as text would be read.
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, ParamValue>>{{"winamount", "lots"},
                                                                                              {"winamount", "-5"},
                                                                                              {"winamount", 200.0},
                                                                                              {"nextHandStart", "soon"},
                                                                                              {"result", "B"},
                                                                                              {"handid", 4101}}) {
        ParamObject bad = good;
        bad.put(key, value);
        EXPECT_FALSE(readRoundResult(bad)) << key << " " << toJson(value);
    }
    // Leaving out any one of these five fields refuses the whole result, so a round is never
    // settled from part of a message.
    for (const char* key : {"winamount", "nextHandStart", "result", "dealerCard", "handid"}) {
        ParamObject missing = good;
        missing.remove(key);
        EXPECT_FALSE(readRoundResult(missing)) << key;
    }
}

}  // namespace
}  // namespace casino::cards::andar_bahar
