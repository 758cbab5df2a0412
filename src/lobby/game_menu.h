// The lobby's category buttons and the tiles of the chosen category.
#pragma once

#include <map>

#include "lobby/catalogue.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"

namespace casino {

/// How the lobby spreads over a screen wider than the stage: a column of tiles more for each tile's width to spare,
/// and the whole centred.
struct LobbySpread {
    int columns = 3;
    double shift = 0;  ///< How far the left edge of the lobby moves on the stage.
    double extra = 0;  ///< How much wider than on the stage it grows.
};
LobbySpread lobbySpread(const Rect& visible);

/// A click on this node joins a room, and for a web room opens its game as well.
class JoinRoom : public Component {
public:
    JoinRoom(Node& node, std::string roomName);

    std::string testRoomName;  ///< The scene that is loaded for a web room.
    bool isRuleIcon = false;   ///< The click plays the room's rule video instead.

    void OnClick();

private:
    std::string roomName_;
};

class GameMenu : public Component {
public:
    /// Shows the category that was shown last, or with none saved the first.
    GameMenu(Node& node, std::vector<CategoryInfo> menu);

    /// Fits the number of columns to the list's width.
    void SetGamelistGridlayout();
    /// These two only log: the catalogue and the menu, and the tiles built so far.
    void DisplayList() const;
    void DisplayDictMenu() const;

private:
    struct CategoryButton {
        const CategoryInfo* category;
        Node* highlight;
        Label* caption;
    };

    void onUpdate(double) override;
    void spread();
    void CreateCatagoryMenu();
    void CategoryBtnClicked(const CategoryInfo& category);
    void CreateGameMenu(const CategoryInfo& category);
    Node& addTile(const RoomInfo& room);
    void loadPicture(Image& image, const std::string& path) const;

    std::vector<CategoryInfo> menu_;
    Node& catLayout_;
    Node& gameList_;
    ScrollView& scrollView_;
    GridLayout& gameGrid_;
    std::vector<CategoryButton> buttons_;
    std::map<std::string, std::vector<Node*>> DictRoom_;
    ValueTween myTween_;
    double spreadFor_ = 0;  ///< The width of the screen, in units, that the layout was spread for.
};

}  // namespace casino
