// The andar bahar dealer: turns the house card over as a hand begins, deals the cards of "PMR" one every half second
// alternately to the Bahar and Andar rows, marks the last, and takes the cards away when betting opens again.
#pragma once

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
    void ClearDeck();
    /// No deal is under way.
    bool IsDistributingDone() const { return IsDistributingDone_; }
    /// The cards on the table, in the order dealt; for the tests.
    const std::vector<CardView*>& activeCards() const { return ActiveCards_; }
    const CardView& houseCard() const { return houseCard_; }

private:
    TimedRoutine RotateCards(std::optional<CardCode> card, bool isNotAtStart);
    TimedRoutine TweenRoutine(std::vector<DealtCard> deal);

    AndarBaharView& view_;
    CardView& houseCard_;
    std::vector<CardView*> ActiveCards_;
    bool IsDistributingDone_ = true;
    RoutineHandle rotating_;
    RoutineHandle dealing_;
    AudioSource audio_;
};

}  // namespace casino::cards::andar_bahar
