/*
 * Shows a column of category buttons beside a sliding, scrolling grid of room tiles, and turns
 * clicks on tiles into join requests. A click on a category highlights its button, puts the list
 * above its window and lets CreateGameMenu slide it in with that category's tiles. Tiles are built
 * the first time their category opens and are only hidden and shown after that. The opened
 * category is saved as a preference, which the constructor reads to choose the one to start with.
 * The layout follows the width of the visible area, which is checked on every update.
 */
#include "lobby/game_menu.h"

#include <fmt/core.h>

#include "lobby/lobby_art.h"
#include "lobby/rule_player.h"
#include "platform/device/preference_store.h"
#include "platform/scene/engine.h"
#include "platform/scene/node_tweens.h"
#include "session/network_manager.h"
#include "shared/art/lobby_tile.h"
#include "shared/ui/controls.h"

namespace casino {
namespace {

constexpr Vec2 kCategorySize{126, 122};
constexpr double kGap = 12;
// The list starts this far above its window, and spread() divides by the same distance to tell how
// much of a slide is left.
constexpr double kSlideDistance = 350;
constexpr double kCategoriesX = 15;
constexpr double kGameListX = 158;
constexpr double kGameListWidth = 634;
constexpr std::string_view kWebRooms[] = {"RanvikraSlots", "TeenPatti"};

void logRooms(const std::string& heading, const std::vector<CategoryInfo>& categories) {
    logDebug(heading);
    for (const CategoryInfo& category : categories) {
        for (const RoomInfo& room : category.rooms)
            logDebug("Category - " + category.stringID + ", Room - " + room.stringID);
    }
}

}  // namespace

// With two and a half columns to spare, `more` is 2: the grid gets 5 columns and grows by two of
// them, and the remaining half column is split evenly between the left and right margins.
LobbySpread lobbySpread(const Rect& visible) {
    const double column = kTileSize.x + kGap;
    // The max keeps a visible area narrower than the stage from taking columns away: there are
    // never fewer than three.
    const int more = static_cast<int>(std::max(0.0, visible.w - kStage.w) / column);
    const double extra = more * column;
    return {.columns = 3 + more, .shift = visible.x + (visible.w - kStage.w - extra) / 2, .extra = extra};
}

JoinRoom::JoinRoom(Node& node, std::string roomName) : Component(node), roomName_(std::move(roomName)) {
    listen(node.attach<Button>().clicked, [this] { OnClick(); });
}

// The flag is read at the click and not in the constructor, so addTile can set it after attaching
// the component.
void JoinRoom::OnClick() {
    if (isRuleIcon) {
        logDebug("Opening rule scene");
        if (auto* player = GlobalRulePlayer::instance(engine())) player->playMenuRule(roomName_);
        return;
    }
    NetworkManager& session = NetworkManager::of(engine());
    // A lost connection is only logged here; the request below is made all the same.
    if (!session.sfxServer->isConnected()) logDebug("Server not connected");
    logDebug("Join Room request: " + roomName_ + " test room:" + testRoomName);
    // Web rooms join with a second argument, the test room, and then open their game; other rooms
    // stop at the join request.
    if (std::ranges::count(kWebRooms, roomName_) > 0) {
        session.JoinGameRoom(roomName_, testRoomName);
        session.openTeenPatiGame();
        return;
    }
    session.JoinGameRoom(roomName_);
    logDebug("room name :" + roomName_);
}

// The buttons keep pointers and references to the elements of `menu_`, so that vector must not
// grow, shrink or be reordered once they are made.
GameMenu::GameMenu(Node& node, std::vector<CategoryInfo> menu)
    : Component(node),
      menu_(std::move(menu)),
      catLayout_(node.add("categories", {kCategoriesX, 75, kCategorySize.x, 0})),
      gameList_(node.add("GameList", {kGameListX, 76, kGameListWidth, 540})),
      scrollView_(gameList_.add("slide").attach<ScrollView>()),
      gameGrid_(scrollView_.content().attach<GridLayout>(kTileSize, Vec2{kGap, kGap}, 3)) {
    gameList_.clips = true;
    catLayout_.attach<ColumnLayout>(kCategorySize.y, kGap - 2);
    spread();
    CreateCatagoryMenu();

    const std::string saved = engine().device().preferences.getString(kCategoryPreference);
    // A saved category that today's menu lacks opens nothing, and the list waits for a click. An
    // empty menu ends the same way, as begin() is then end().
    const auto first = saved.empty() ? menu_.begin() : std::ranges::find(menu_, saved, &CategoryInfo::stringID);
    if (first != menu_.end()) CategoryBtnClicked(*first);
}

void GameMenu::onUpdate(double) {
    if (engine().visibleArea().w != spreadFor_) spread();
}

// Can run any number of times: positions are worked out from the constants, and widths change only
// by the difference from the present width, so nothing adds up over repeated calls.
void GameMenu::spread() {
    const Rect visible = engine().visibleArea();
    spreadFor_ = visible.w;
    const LobbySpread spread = lobbySpread(visible);
    catLayout_.rect.x = kCategoriesX + spread.shift;
    gameList_.rect.x = kGameListX + spread.shift;
    const double widening = kGameListWidth + spread.extra - gameList_.rect.w;
    gameList_.rect.w += widening;
    scrollView_.node().rect.w += widening;
    // The thumb moves by as much as the list widens, which keeps its distance from the right edge.
    scrollView_.node().find("thumb")->rect.x += widening;
    gameGrid_.columns = spread.columns;
    // A slide under way goes on to the new middle.
    Node& slide = scrollView_.node();
    slide.rect.x = 0;
    // The share of the slide still to go, which also shortens its time: at y = -175 it is 175 /
    // 350 = 0.5, so the new tween takes 0.375 seconds.
    const double left = std::clamp(-slide.rect.y / kSlideDistance, 0.0, 1.0);
    if (left > 0) myTween_ = tweenCenter(slide, gameList_.bounds().center(), {.seconds = 0.75 * left});
}

void GameMenu::CreateCatagoryMenu() {
    for (const CategoryInfo& category : menu_) {
        Node& button =
            addImage(catLayout_, category.stringID, Rect::ofSize(kCategorySize), categoryFrame(kCategorySize, false))
                .node();
        Node& highlight = addImage(button, "highlight", button.bounds(), categoryFrame(kCategorySize, true)).node();
        highlight.hide();
        loadPicture(addImage(button, "catIcon", {29, 14, 68, 68}, nullptr), category.imgPath);
        Label& caption =
            addLabel(button, "caption", {6, 90, 114, 22}, category.stringID, {.size = 14, .color = theme::kIvory});
        // `category` refers to an element of `menu_` and not to the loop's own storage, so it
        // outlives this call.
        listen(button.attach<Button>().clicked, [this, &category] { CategoryBtnClicked(category); });
        buttons_.push_back({&category, &highlight, &caption});
    }
}

void GameMenu::CategoryBtnClicked(const CategoryInfo& category) {
    for (const CategoryButton& button : buttons_) {
        // Buttons are matched by address, which works because the category passed in is itself an
        // element of `menu_`.
        button.highlight->setActive(button.category == &category);
        button.caption->setColor(button.category == &category ? theme::kGold : theme::kIvory);
    }
    // Out of sight above the clipped list, from where CreateGameMenu slides it down to the middle.
    scrollView_.node().rect.y = -kSlideDistance;
    scrollView_.setValue(1);
    CreateGameMenu(category);
}

// Hides the tiles of all categories, then shows those of this one.
void GameMenu::CreateGameMenu(const CategoryInfo& category) {
    myTween_ = tweenCenter(scrollView_.node(), gameList_.bounds().center(), {.seconds = 0.75});
    for (const auto& tile : gameGrid_.node().children()) tile->hide();
    // The lookup creates an empty entry for a category not opened before, and that emptiness is
    // the sign to build its tiles.
    std::vector<Node*>& tiles = DictRoom_[category.stringID];
    if (tiles.empty()) {
        for (const RoomInfo& room : category.rooms) tiles.push_back(&addTile(room));
    }
    for (Node* tile : tiles) tile->show();
    engine().device().preferences.set(kCategoryPreference, category.stringID);
}

// The picture and the rule icon in its top right corner each carry a JoinRoom for the same room;
// the flag makes the icon's click play the video.
Node& GameMenu::addTile(const RoomInfo& room) {
    Image& picture = addImage(gameGrid_.node(), room.stringID, Rect::ofSize(kTileSize), blankTile());
    loadPicture(picture, room.imgPath);
    picture.node().attach<JoinRoom>(room.stringID);
    if (offersRuleVideos(engine())) {
        const Rect corner{kTileSize.x - kIconButtonSize.x, 0, kIconButtonSize.x, kIconButtonSize.y};
        addImage(picture.node(), "ruleIcon", corner, ruleIcon()).node().attach<JoinRoom>(room.stringID).isRuleIcon =
            true;
    }
    return picture.node();
}

// Replaces the sprite only when loading succeeds. A tile therefore keeps its blank picture on
// failure, while a category icon, which starts with none, stays empty.
void GameMenu::loadPicture(Image& image, const std::string& path) const {
    if (Sprite sprite = engine().shared<BuiltInAssets>().loadSprite(path)) {
        image.sprite = std::move(sprite);
    } else {
        logDebug("Some error occur while loading image");
    }
}

void GameMenu::SetGamelistGridlayout() {
    // Counts a gap with each column, the last included, and the cast drops any fraction of a
    // column. A later spread() sets the number again.
    gameGrid_.columns = static_cast<int>(gameList_.rect.w / (gameGrid_.cellSize.x + gameGrid_.spacing.x));
    gameGrid_.padding.x = std::trunc(gameGrid_.spacing.x);
    logDebug(fmt::format("xCell: {} gridWidth: {}", gameGrid_.columns, gameList_.rect.w));
}

void GameMenu::DisplayList() const {
    logRooms("DisplayList - json", lobbyCatalogue());
    logRooms("DisplayList - menu", menu_);
}

void GameMenu::DisplayDictMenu() const {
    for (const auto& [id, tiles] : DictRoom_) logDebug(fmt::format("key-{} and value-{}", id, tiles.size()));
}

}  // namespace casino
