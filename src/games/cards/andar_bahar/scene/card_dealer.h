// The andar bahar dealer: turns the house card over as a hand begins, deals the cards of "PMR" one every half second
// alternately to the Bahar and Andar rows, marks the last, and takes the cards away when betting opens again.
#pragma once

#include <string>
#include <string_view>

#include "games/cards/andar_bahar/scene/table_view.h"
#include "platform/device/audio.h"
#include "shared/cards/card_view.h"

namespace casino::cards::andar_bahar {

class CardsController : public Component {
public:
    CardsController(Node& node, AndarBaharView& view);

    /// At the end of each deal.
    Signal<> DistributionDone;

    /// The house card of a new hand: with `next`, it waits for a deal under way to end first. Without a card it shows
    /// its back.
    void OnHouseCardDisplay(std::optional<CardCode> card, bool next);
    void DistributeCards(std::vector<DealtCard> deal);
    /// The deal laid out again at once: each card flies in a hundredth of a second, without a sound, and none is
    /// marked; it ends as a deal does. Nothing starts it: a deal that a pause cuts short is ended by the next clear.
    void OnFocusTweenRoutine(std::vector<DealtCard> mergerdCards);
    void ClearDeck();
    /// `text` backwards. Nothing calls it.
    static std::string Reverse(std::string_view text) { return {text.rbegin(), text.rend()}; }
    /// No deal is under way.
    bool IsDistributingDone() const { return IsDistributingDone_; }
    /// The cards on the table, in the order dealt; for the tests.
    const std::vector<CardView*>& activeCards() const { return ActiveCards_; }
    const CardView& houseCard() const { return houseCard_; }

private:
    /// How a deal goes: each card's flight and the wait after it, whether it sounds, and whether the last is marked.
    struct Pace {
        double seconds;
        bool sounds;
        bool marksLast;
    };

    TimedRoutine RotateCards(std::optional<CardCode> card, bool isNotAtStart);
    TimedRoutine TweenRoutine(std::vector<DealtCard> deal, Pace pace);

    AndarBaharView& view_;
    CardView& houseCard_;
    std::vector<CardView*> ActiveCards_;
    bool IsDistributingDone_ = true;
    RoutineHandle rotating_;
    RoutineHandle dealing_;
    AudioSource audio_;
};

/// On a dealt card: destroys the card when it is destroyed itself, which it is only with the card, so it does nothing.
class DestroyCard : public Component {
public:
    using Component::Component;

private:
    void onDestroy() override { node().destroy(); }
};

}  // namespace casino::cards::andar_bahar
