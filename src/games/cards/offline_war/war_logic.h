// The offline casino war table: chips are staked on the selected numbered place and stacked there, the last one first
// to come off again. No round, no result and no money beyond the stakes' sums; the pieces find each other by tag
// ("GameController", "BetRegion", "Chips") and by their nodes' names.
#pragma once

#include <string>
#include <vector>

#include "games/cards/common/stake_pile.h"
#include "games/cards/common/stake_stack.h"
#include "platform/widgets/button.h"

namespace casino::cards::offline_war {

class CWBetRegion;
class CWChip;
class CWDeckRegion;

class CasinoWarLogic : public Component {
public:
    using Component::Component;

    /// A stake shows as several chips (off: one chip alone).
    bool MultipleChipsOnBetRegion = true;
    /// What the marker of `MakeBets` shows; nothing raises it.
    double chipamt = 0;

    std::vector<CWBetRegion*> betsPlaced;
    double totalBetPlaced = 0;
    std::vector<CWChip*> chips;
    /// By place number, made with 16 slots by the first place that registers.
    std::vector<CWDeckRegion*> DeckRegions;
    int iBetRegionSelected = 0;
    std::vector<CWBetRegion*> betRegions;

    CWBetRegion* BetRegionSelected() const;

    virtual void SelectBetRegion(int betPos);
    virtual void OnDeckRegionCreated(CWDeckRegion& /*deck*/) {}

    void OnChipClicked(double chipValue);
    void PlaceBet(CWBetRegion& bet, double betAmt) { AddBet(bet, betAmt); }
    /// Takes the place's last stake off; nothing when it holds none.
    void RemoveLastBet(CWBetRegion& bet);
    /// Ascending.
    std::vector<double> GetChipsValue() const;

protected:
    CWDeckRegion* regionOf(const CWBetRegion& bet) const;
    void AddBet(CWBetRegion& bet, double betAmt);
};

/// The logic that the scene uses: it finds the places and chips when the scene starts, and selects place 9.
class CWGameLogic final : public CasinoWarLogic {
public:
    using CasinoWarLogic::CasinoWarLogic;

    void OnDeckRegionCreated(CWDeckRegion& deck) override;

private:
    void onStart() override;
};

/// A place that takes stakes: a click selects it; a right click, or a touch held half a second, takes its last stake
/// off. Its highlight is the child "highlight".
class CWBetRegion : public Component {
public:
    struct SBetInfo {
        int betPos = 0;
        std::string betName;
    };

    CWBetRegion(Node& node, int betPos);

    int BetPos;
    const SBetInfo& BetInfo() const { return betInfo_; }
    bool IsEnabled() const { return bEnabled_; }
    void setEnabled(bool enabled);
    void showHighlight(bool shown);

private:
    void onStart() override;
    CasinoWarLogic& logic() const;
    void OnClicked();
    void OnRightClicked();

    SBetInfo betInfo_;
    Button& button_;
    bool bEnabled_ = false;
};

/// A chip button of the rack, with its value.
class CWChip : public Component {
public:
    CWChip(Node& node, double value);

    double ChipValue;
};

/// The stack and total of one place, numbered by its node's name.
class CWDeckRegion : public Component {
public:
    struct SDeckInfo {
        int deckPos = 0;
        double totalBetPlaced = 0;
        StakeStack betsStack;

        void ResetDeck() {
            totalBetPlaced = 0;
            betsStack.clear();
        }
        void ResetDeckWitoutTotalBet() { betsStack.clear(); }
    };

    /// The pile is the node's `StakePile`.
    explicit CWDeckRegion(Node& node);

    const SDeckInfo& DeckInfo() const { return deckInfo_; }
    void OnBetAdded(double amount);
    /// Pops the last stake and says how much it was.
    std::optional<double> OnBetRemoved();
    /// Rebuilds the pile for `total`: the largest chip values at the bottom, each as often as it fits, and a rest
    /// below the smallest as one smallest chip.
    void UpdateChips(double total);

private:
    void onStart() override;
    CasinoWarLogic& logic() const;

    SDeckInfo deckInfo_;
    StakePile& pile_;
};

}  // namespace casino::cards::offline_war
