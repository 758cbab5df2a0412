// The popup that announces a win. The form for a round with a multiplier also shows what that added, or, where the
// screens name no amounts, the multiplier alone.
#pragma once

#include <optional>

#include "games/number_wheels/rules/messages.h"
#include "platform/widgets/label.h"

namespace casino::number_wheels {

class WinScreen : public Component {
public:
    /// `totalPrefix` goes in front of the win; without one, the screen names no amount.
    WinScreen(Node& node, std::optional<std::string> totalPrefix, bool withBonus);

    void SetWinAmount(const WheelResult& round, const WheelGame& game);
    /// The plain form, which tells the win alone.
    void SetWinAmount(std::string_view winText);
    /// Pops up, or fades away.
    void setPlay(bool play);

private:
    std::optional<std::string> totalPrefix_;
    Label* m_winAmountLabel = nullptr;
    Label* m_bonusLabel = nullptr;
    Label* m_gameWinAmountLabel = nullptr;
    Label* m_bonusWinLabel = nullptr;
    ValueTween animation_;
};

/// The plate behind the win, of the size `addWinScreen` gives it.
Sprite winPlateSprite(bool withBonus, bool withAmounts = true);

/// Named "winScreen" or "bonusWinScreen", and hidden.
WinScreen& addWinScreen(Node& parent, Vec2 center, std::optional<std::string_view> totalPrefix, bool withBonus);

}  // namespace casino::number_wheels
