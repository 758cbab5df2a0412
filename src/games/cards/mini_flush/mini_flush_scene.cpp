#include "games/cards/mini_flush/mini_flush_scene.h"

#include "games/cards/common/table_spread.h"
#include "games/cards/mini_flush/mini_flush_game_logic.h"
#include "games/cards/mini_flush/mini_flush_lobby.h"
#include "games/cards/mini_flush/table_art.h"
#include "shared/art/chips.h"
#include "shared/art/suit_art.h"
#include "shared/cards/card_art.h"
#include "shared/table/room_frame.h"
#include "shared/table/slide_menu.h"

namespace casino::cards::mini_flush {
namespace {

constexpr Vec2 kCardSize{42, 66};
constexpr Vec2 kPot{400, 300};
constexpr Vec2 kPotSize{132, 76};

/// Where each seat's three cards fan out, by their middle; the dealer's first.
constexpr std::array<Vec2, kSeatCount> kFans{{{400, 160}, {132, 268}, {668, 268}, {620, 428}, {400, 444}, {180, 428}}};
/// How far each seat moves out on a wider screen, as a share of the spread.
constexpr std::array<double, kSeatCount> kSpreadShares{0, -0.5, 0.5, 0.35, 0, -0.35};

/// The places printed on the cloth, about each seat's fan: its cards and, under them, its plate.
constexpr Rect kDealerPlace{-132, -42, 264, 122};
constexpr Rect kSeatPlace{-62, -42, 124, 122};

/// Where a seat's plate stands under its fan once the three cards are down.
constexpr double kPlateBelow = 57;

/// The table's cloth, painted again whenever the screen's spread changes, as the seats at its sides move with it; and
/// the seats' plates, kept on their places on it while the seats move on with their cards.
class TableCloth : public Component {
public:
    TableCloth(Node& node, Image& cloth) : Component(node), cloth_(cloth) {}

    TableSpread spread;

    /// `parts` are children of `seat`, centred at `at` on the table when the spread is none; they move by `share` of
    /// it, as the seat does.
    void keep(const Node& seat, std::vector<Node*> parts, Vec2 at, double share) {
        plates_.push_back({&seat, std::move(parts), at, share});
    }

    void onUpdate(double) override {
        if (spread.update(engine())) paint(spread.spread());
        for (const Plate& plate : plates_) {
            const Vec2 centre = plate.at + Vec2{plate.share * spread.spread(), 0} - plate.seat->rect.origin();
            for (Node* part : plate.parts) part->setCenter(centre);
        }
    }

private:
    struct Plate {
        const Node* seat;
        std::vector<Node*> parts;
        Vec2 at;
        double share;
    };

    void paint(double by) {
        TablePrint print{.spread = by,
                         .dealer = kDealerPlace.moved(kFans.front()),
                         .seats = {},
                         .pot = Rect::around(kPot, kPotSize)};
        for (std::size_t seat = 1; seat < kFans.size(); ++seat) {
            print.seats.push_back(kSeatPlace.moved(kFans.at(seat) + Vec2{kSpreadShares.at(seat) * by, 0}));
        }
        cloth_.node().rect = {-by / 2, 0, kStage.w + by, kStage.h};
        cloth_.sprite = tableSprite(print);
    }

    Image& cloth_;
    std::vector<Plate> plates_;
};

/// A seat stands where its first card lands and moves on by a card's step as each lands; its plate stands under the
/// middle of the fan throughout, as the cloth keeps it.
Node& addSeat(Node& table, int number, Label*& chips, TableCloth& cloth) {
    const bool dealer = number == kDealerSeat;
    const double step = dealer ? 80 : 20;
    const Vec2 first = kFans.at(static_cast<std::size_t>(number)) - Vec2{step, 0};
    Node& seat = table.add(dealer ? std::string(kDealerSeatName) : "seat" + std::to_string(number),
                           Rect::around(first, kCardSize));
    const Rect plate = Rect::around({kCardSize.x / 2 + step - 3 * step, kCardSize.y + 24}, {112, 40});
    addArt(seat, "plate", plate,
           [area = Rect::ofSize(plate.size())](Canvas& canvas) { theme::paintPanel(canvas, area); });
    chips = &addLabel(seat, "chips", plate.inset(4), "",
                      {.size = 13, .weight = Weight::SemiBold, .color = theme::kIvory, .lineHeight = 1.15});
    const auto index = static_cast<std::size_t>(number);
    cloth.keep(seat, {seat.find("plate"), &chips->node()}, kFans.at(index) + Vec2{0, kPlateBelow},
               kSpreadShares.at(index));
    return seat;
}

/// Over the pot's ring on the cloth.
void paintPot(Canvas& canvas, const Rect& area) {
    paintSuit(canvas, Suit::Spade, {area.x + 20, area.y + 18}, 14, theme::kGoldDark);
    paintSuit(canvas, Suit::Spade, {area.right() - 20, area.y + 18}, 14, theme::kGoldDark);
}

ObjectTemplate cardTemplate() {
    return [](Node& parent) -> Node& {
        return addPlayingCard(parent, "card", Rect::around({0, 0}, kCardSize), CardCode::back(CardBack::Deck)).node();
    };
}

ObjectTemplate chipTemplate() {
    return [](Node& parent) -> Node& {
        return addImage(parent, "chip", Rect::around({0, 0}, {26, 26}), chipSprite(10)).node();
    };
}

/// The list of tables, over the table until one has been chosen.
void buildTableList(Node& overlay, MiniFlushGameLogic& room) {
    // The table under it is empty yet, and the bars stay in reach: Leave is the way back from here.
    Node& panel = addCard(overlay, "tableList", Rect::around(kStage.center(), {440, 330}));
    Node& icon = addArt(panel, "BtnTop", {196, 14, 48, 48}, [](Canvas& canvas) {
                     paintSuit(canvas, Suit::Club, {24, 24}, 34, theme::kGoldDark);
                 }).node();
    addLabel(panel, "title", {20, 62, 400, 26}, "MINI FLUSH TABLES", theme::kHeading);
    addLabel(panel, "realChipsCaption", {40, 92, 180, 20}, "BALANCE",
             {.size = 13, .weight = Weight::SemiBold, .color = theme::kMuted, .align = Align::Left});
    Label& balance = addLabel(panel, "realChips", {220, 92, 180, 20}, "",
                              {.size = 16, .color = theme::kGold, .align = Align::Right, .markup = false});
    const TextStyle header = theme::kCaption;
    addLabel(panel, "tableHeader", {40, 122, 130, 18}, "TABLE", header);
    addLabel(panel, "countHeader", {170, 122, 100, 18}, "SEATS", header);
    addLabel(panel, "stakeHeader", {270, 122, 130, 18}, "STAKE", header);
    Node& content = panel.add("content", {40, 144, 360, 170});

    const ObjectTemplate row = [](Node& parent) -> Node& {
        const std::size_t index = parent.children().size();
        Button& button =
            addButton(parent, "table" + std::to_string(index), {0, 56 * static_cast<double>(index), 360, 48}, "");
        const TextStyle cell{.size = 15, .color = theme::kIvory};
        addLabel(button.node(), "tableName", {0, 0, 130, 48}, "", cell);
        addLabel(button.node(), "count", {130, 0, 100, 48}, "", cell);
        addLabel(button.node(), "stake", {230, 0, 130, 48}, "", cell);
        return button.node();
    };
    panel.attach<MiniFlushLobby>(LobbyScene{icon, row, content, balance}, room);
}

}  // namespace

void buildScene(Node& root) {
    const RoomFrame frame = buildRoomFrame(root, kFloor);
    Node& table = frame.table.add("Table", kStage);
    // Sized and painted once the screen's spread is read.
    Image& cloth = addImage(table, "cloth", kStage, nullptr);
    Node& pot = addArt(table, "BetText", Rect::around(kPot, kPotSize), [](Canvas& canvas) {
                    paintPot(canvas, Rect::ofSize(kPotSize));
                }).node();
    // The chips land in the middle, under the caption.
    Label& betText = addLabel(pot, "label", Rect::ofSize(kPotSize).inset(6), "POT",
                              {.size = 14, .weight = Weight::SemiBold, .color = theme::kGold, .valign = VAlign::Top});

    frame.topBar.find("totalBetLabelCaption")->component<Label>()->setText("TURN");
    frame.topBar.find("handIdLabelCaption")->component<Label>()->setText("SEAT");
    TableScene scene{.userid = frame.playerIDLabel,
                     .balance = frame.balanceLabel,
                     .turn = frame.totalBetLabel,
                     .seat = frame.handIdLabel,
                     .table = table,
                     .betText = betText,
                     .chipTemplate = chipTemplate(),
                     .cardTemplate = cardTemplate()};
    // On a wider screen the seats at the sides move out to it.
    TableCloth& tableCloth = root.add("spread").attach<TableCloth>(cloth);
    TableSpread& spread = tableCloth.spread;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        Label* chips = nullptr;
        scene.deckObj.push_back(&addSeat(table, seat, chips, tableCloth));
        scene.seatChips.push_back(chips);
        spread.follow(*scene.deckObj.back(), kSpreadShares.at(static_cast<std::size_t>(seat)));
    }

    const std::array<std::pair<const char*, const char*>, 5> buttons{{{"playButton", "Blind"},
                                                                      {"dealButton", "Call"},
                                                                      {"foldButton", "Pack"},
                                                                      {"doubleButton", "Side Show"},
                                                                      {"clearButton", "Show"}}};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        scene.actionButtons.at(i) = &addButton(frame.bottomBar, buttons.at(i).first,
                                               {160 + 96.0 * static_cast<double>(i), 11, 88, 46}, buttons.at(i).second)
                                         .node();
    }
    Button& leave = addIconButton(frame.topBar, "closebtn", kMenuButtonCenter, Icon::Leave);

    const auto actionButtons = scene.actionButtons;
    auto& logic = root.add("MiniFlushGameLogic").attach<MiniFlushGameLogic>(std::move(scene));
    logic.listen(leave.clicked, [&logic] { logic.leave(); });
    const std::array<void (MiniFlushGameLogic::*)(), 5> actions{
        &MiniFlushGameLogic::sendPlayRequest, &MiniFlushGameLogic::sendDealRequest,
        &MiniFlushGameLogic::sendFoldRequest, &MiniFlushGameLogic::sendDoubleRequest,
        &MiniFlushGameLogic::sendClearRequest};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        logic.listen(actionButtons.at(i)->component<Button>()->clicked,
                     [&logic, action = actions.at(i)] { (logic.*action)(); });
    }

    // The list comes first, until a table has been connected to.
    if (!RoomSession::of(root.engine()).tableId()) buildTableList(frame.overlay, logic);
}

}  // namespace casino::cards::mini_flush
