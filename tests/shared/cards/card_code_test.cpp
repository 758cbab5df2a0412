/*
 * Checks the text form of cards in both directions. Reading is strict and yields nothing for text
 * that is not exactly a card, and what is written reads back as the same card. Two choices shape
 * the text: a ten as T or 10, and the suit or the rank first. Reading accepts either ten unasked,
 * but has to be told when the rank comes first.
 */
#include "shared/cards/card_code.h"

#include <gtest/gtest.h>

#include <set>

namespace casino {
namespace {

TEST(CardCode, ReadsFacesWithEitherTenAndTheBacksByName) {
    const struct {
        std::string_view text;
        CardCode card;
    } cases[] = {
        {"HA", CardCode::face(Suit::Heart, Rank::Ace)},
        {"C2", CardCode::face(Suit::Club, Rank::Two)},
        {"D9", CardCode::face(Suit::Diamond, Rank::Nine)},
        {"ST", CardCode::face(Suit::Spade, Rank::Ten)},
        {"S10", CardCode::face(Suit::Spade, Rank::Ten)},
        {"CT", CardCode::face(Suit::Club, Rank::Ten)},
        {"DJ", CardCode::face(Suit::Diamond, Rank::Jack)},
        {"HQ", CardCode::face(Suit::Heart, Rank::Queen)},
        {"CK", CardCode::face(Suit::Club, Rank::King)},
        {"xx", CardCode::back(CardBack::Deck)},
        {"emptyrb", CardCode::back(CardBack::Hole)},
        {"emptyQOR", CardCode::back(CardBack::Collected)},
        {"--", CardCode::back(CardBack::Seat)},
    };
    for (const auto& [text, card] : cases) EXPECT_EQ(CardCode::read(text), card) << text;
}

TEST(CardCode, AnythingElseIsNoCard) {
    // Nothing is trimmed and case counts: "ha" and "HA " are no cards, and "XX" is not the back
    // "xx". Of the ranks in digits, 10 is the one with two characters, so "H1", "H11" and "H01"
    // fail, as does "H1O" with a letter O.
    for (const std::string_view text :
         {"",   "H",  "A",  "T",   "10",  "H1", "H0",      "H11", "H01", "HTT",    "H1O", "XA",
          "ha", "hA", "Ha", " HA", "HA ", "XX", "emptyRB", "-",   "---", "HJOKER", "SA\n"}) {
        EXPECT_EQ(CardCode::read(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(CardCode, EveryFaceReadsBackFromBothSpellingsAndOnlyTheTenDiffers) {
    std::set<std::string> names;
    for (const CardCode& card : allFaces()) {
        const std::string plain = card.text();
        const std::string digits = card.text(TenAs::Digits);
        EXPECT_EQ(CardCode::read(plain), card) << plain;
        EXPECT_EQ(CardCode::read(digits), card) << digits;
        EXPECT_EQ(plain != digits, card.rank() == Rank::Ten) << plain;
        // A set drops repeats, so 52 names at the end prove that no two faces share one.
        names.insert(plain);
    }
    EXPECT_EQ(names.size(), 52u);
    EXPECT_EQ(CardCode::face(Suit::Heart, Rank::Ten).text(TenAs::Digits), "H10");
    EXPECT_EQ(CardCode::face(Suit::Heart, Rank::Ten).text(), "HT");
    for (const CardBack back : {CardBack::Deck, CardBack::Hole, CardBack::Collected, CardBack::Seat}) {
        const CardCode card = CardCode::back(back);
        // Asking for digits does not disturb a back, which has no rank to spell.
        EXPECT_EQ(CardCode::read(card.text(TenAs::Digits)), card);
        EXPECT_TRUE(card.isBack() && !card.isFace());
    }
}

TEST(CardCode, ReadsAndWritesARankFirstFaceAndNothingThatIsNotOne) {
    const struct {
        std::string_view text;
        CardCode card;
    } faces[] = {
        {"KH", CardCode::face(Suit::Heart, Rank::King)},   {"AS", CardCode::face(Suit::Spade, Rank::Ace)},
        {"2C", CardCode::face(Suit::Club, Rank::Two)},     {"TD", CardCode::face(Suit::Diamond, Rank::Ten)},
        {"10D", CardCode::face(Suit::Diamond, Rank::Ten)}, {"--", CardCode::back(CardBack::Seat)},
    };
    for (const auto& [text, card] : faces) EXPECT_EQ(CardCode::read(text, CodeOrder::RankFirst), card) << text;
    // Suit first is not rank first, and the other way round, except where both letters are both.
    for (const std::string_view text : {"HK", "SA", "C2", "DT", "K", "KX", "1H", "11H", "kh", "KH ", "HH", "KK"}) {
        EXPECT_EQ(CardCode::read(text, CodeOrder::RankFirst), std::nullopt) << '"' << text << '"';
    }
    // The order is not guessed: a rank-first text is no card under the default order.
    EXPECT_EQ(CardCode::read("KH"), std::nullopt);
    for (const CardCode& card : allFaces()) {
        for (const TenAs ten : {TenAs::T, TenAs::Digits}) {
            const std::string written = card.text(ten, CodeOrder::RankFirst);
            EXPECT_EQ(CardCode::read(written, CodeOrder::RankFirst), card) << written;
        }
        const std::string suitFirst = card.text();
        // With T, a face is two letters long, so turning the text round swaps suit and rank: "HT"
        // becomes "TH". The digits would not survive this, as "H10" would give "01H".
        EXPECT_EQ(card.text(TenAs::T, CodeOrder::RankFirst), std::string(suitFirst.rbegin(), suitFirst.rend()));
    }
}

}  // namespace
}  // namespace casino
