// The card kit's reader of card codes, which every card table applies to the server's texts: what it reads is a card
// whose name is the text itself, and nothing else is a card.
#include "fuzz/fuzz.h"
#include "platform/core/text.h"
#include "shared/cards/card_code.h"

namespace {

using namespace casino;

void check(std::string_view text) {
    const auto card = CardCode::read(text);
    if (!card) return;
    const std::string plain = card->text(TenAs::T);
    const std::string digits = card->text(TenAs::Digits);
    FUZZ_CHECK(text == plain || text == digits);
    FUZZ_CHECK(CardCode::read(plain) == card && CardCode::read(digits) == card);
    FUZZ_CHECK(card->isBack() != card->isFace());
    if (card->isFace()) {
        FUZZ_CHECK(static_cast<int>(card->rank()) >= 1 && static_cast<int>(card->rank()) <= 13);
        FUZZ_CHECK((plain == digits) == (card->rank() != Rank::Ten));
    }
}

/// Rank first, as the bingo double-up card comes: the same, with the letters the other way round.
void checkRankFirst(std::string_view text) {
    const auto card = CardCode::read(text, CodeOrder::RankFirst);
    if (!card) return;
    const std::string plain = card->text(TenAs::T, CodeOrder::RankFirst);
    const std::string digits = card->text(TenAs::Digits, CodeOrder::RankFirst);
    FUZZ_CHECK(text == plain || text == digits);
    FUZZ_CHECK(CardCode::read(plain, CodeOrder::RankFirst) == card);
    FUZZ_CHECK(CardCode::read(digits, CodeOrder::RankFirst) == card);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Input input(data, size);
    check(input.rest());
    checkRankFirst(input.rest());
    // As the tables' replies list them.
    for (const char separator : {'|', ','}) {
        for (const std::string& part : split(input.rest(), separator)) check(part);
    }
    return 0;
}
