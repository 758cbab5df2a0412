// The way to the history, the rules and the lobby, and the two windows.
#pragma once

#include "games/roulette/scene/autoplay_panel.h"
#include "shared/table/table_windows.h"

namespace casino::roulette {

class TableMenu : public Component {
public:
    /// `node` must cover the stage.
    TableMenu(Node& node, const RouletteRoom& room);

    Button& historyButton() const { return *buttons_[0]; }
    Button& rulesButton() const { return *buttons_[1]; }
    Button& leaveButton() const { return *buttons_[2]; }
    Button& rulesCloseButton() const { return windows_.rules.closeButton; }

    void ShowHistory();
    void ShowRules();
    void closeWindows() const { windows_.close(); }
    void setVideoShown(bool shown) { videoShown_ = shown; }
    bool isWindowopend() const { return windows_.isOpen() || videoShown_; }

    /// Slides the menu shut, where the room has one.
    void close();
    void lock(Locks locks);
    void addHistoryRow(const std::string& ball, double play, const std::string& won, const std::string& handid);

private:
    const RouletteRoom& room_;
    SlideMenu* slideMenu_;
    std::array<Button*, 3> buttons_;
    const TableWindows windows_;
    bool videoShown_ = false;
};

}  // namespace casino::roulette
