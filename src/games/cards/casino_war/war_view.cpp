#include "games/cards/casino_war/war_view.h"

#include <fmt/core.h>

#include "games/cards/casino_war/practice_returns.h"
#include "games/cards/casino_war/war_art.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "shared/cards/card_art.h"
#include "shared/sound/audio_manager.h"
#include "shared/sound/sounds.h"
#include "shared/ui/amount_text.h"
#include "shared/ui/controls.h"
#include "shared/ui/win_label.h"

namespace casino::cards::casino_war {
namespace {

// The stage: the dealer's card left of the player's, the three spots below them, the shoe at the right.
constexpr Vec2 kCardSize{76, 76 * kCardAspect};
constexpr Vec2 kDealerCard{318, 262};
constexpr Vec2 kPlayerCard{482, 262};
constexpr double kSpotRadius = 50;
constexpr Vec2 kTieSpot{290, 456};
constexpr Vec2 kPlaySpot{400, 456};
constexpr Vec2 kWarSpot{510, 456};
constexpr Rect kDeck{584, 150, 72, 124};
constexpr Rect kWinPanel{596, 300, 180, 64};
constexpr Rect kAlert{200, 64, 400, 74};
constexpr Vec2 kChipSize{40, 40};
constexpr Rect kTitle{28, 150, 196, 180};
/// The cards, the spots, their chips and the shoe stand on one piece of the cloth, which a wider screen shows larger,
/// about a point between the cards and the spots, up to this at the most spread: so far that they keep clear of the
/// alert above and the bar below.
constexpr Vec2 kMiddle{400, 290};
constexpr double kMostGrowth = 1.25;

const SlideMenuMotion kMenuMotion{.openSeconds = {0.55, 0.75, 1.0}, .closeSeconds = {0.3, 0.45, 0.55}};
/// One message at a time: what comes while one is up is dropped. Each message says how long it stays.
const AlertRules kAlertRules{.winner = AlertRules::Winner::First, .seconds = 1.5, .yieldsToWin = false};

Rect spotRect(Vec2 center) {
    return Rect::around(center, {2 * kSpotRadius, 2 * kSpotRadius});
}

/// The piece of the cloth that grows with the screen; the title and the win stay at their size.
Node& middleOf(Node& table) {
    Node* middle = table.find("middle");
    return middle ? *middle : table.add("middle", Rect::around(kMiddle, kMiddle * 2));
}

Node& spotsOf(Node& table) {
    Node& middle = middleOf(table);
    Node* spots = middle.find("spots");
    return spots ? *spots : middle.add("spots");
}

/// A round spot that takes clicks only within its ring. It has no children, as the driver finds spots.
Button& addSpot(Node& table, std::string name, Vec2 center, std::string caption, std::string note) {
    Node& node = spotsOf(table).add(std::move(name), spotRect(center));
    node.attach<Image>(spotSprite(node.rect.size(), std::move(caption), std::move(note)));
    node.hitShape = Path::circle(node.bounds().center(), kSpotRadius);
    Button& spot = node.attach<Button>();
    spot.dimsWhenDisabled = false;
    return spot;
}

/// Catches the clicks on a spot after a hand, until Rebet.
Button& addRaycaster(Node& table, std::string name, Vec2 center) {
    Node& node = middleOf(table).add(std::move(name), spotRect(center));
    node.hitShape = Path::circle(node.bounds().center(), kSpotRadius);
    Button& catcher = node.attach<Button>();
    node.hide();
    return catcher;
}

Node& addCardPlace(Node& table, std::string name, Vec2 center, std::string caption) {
    const Rect outline = Rect::around(center, kCardSize + Vec2{12, 12});
    Node& middle = middleOf(table);
    addImage(middle, name + "Print", {outline.x, outline.y - 22, outline.w, outline.h + 22},
             cardPlaceSprite({outline.w, outline.h + 22}, std::move(caption)));
    return middle.add(std::move(name), Rect::around(center, kCardSize));
}

/// The title on the cloth, and the print of the growing piece: the war spot, "VS" and the shoe.
Node& addPrint(Node& table) {
    addImage(table.add("print"), "title", kTitle, titleSprite(kTitle.size()));
    Node& print = middleOf(table).add("print");
    addImage(print, "warSpot", spotRect(kWarSpot), spotSprite(spotRect(kWarSpot).size(), "WAR", "RAISE"));
    addArt(print, "versus", Rect::around((kDealerCard + kPlayerCard) / 2, {44, 44}), [](Canvas& canvas) {
        const Rect area{0, 0, 44, 44};
        canvas.shadow(Path::circle(area.center(), 20), 6, kBlack.withAlpha(0.6), {0, 2});
        canvas.fill(Path::circle(area.center(), 20), theme::kInk);
        canvas.stroke(Path::circle(area.center(), 19), theme::goldPaint(area), 1.6);
        canvas.text("VS", area.center(), Font{15}, theme::kGoldLight);
    });
    return print;
}

Label& addWinLabel(Node& table) {
    return casino::addWinLabel(addPanel(table, "winPanel", kWinPanel, "WIN"), {10, 26, kWinPanel.w - 20, 36});
}

ChipStack& addStack(Node& table, std::string name, Vec2 spot) {
    return middleOf(table).add(std::move(name), Rect::around(spot + Vec2{0, 4}, kChipSize)).attach<ChipStack>();
}

std::vector<double> chipsOf(int amount) {
    return FindChips(amount, kChipValues, ChipRemainder::Dropped);
}

/// The history's column of the row's two cards, shown as pictures two lines tall, so that a card's corner reads.
constexpr std::size_t kCardsColumn = 2;
constexpr Vec2 kHistoryCard{31, 31 * kCardAspect};

/// A card whose name is no card: its place in the row shows no picture.
constexpr std::string_view kNoCard = "-";

/// "SK H7": the player's card, then the dealer's, as the row's cell holds them.
std::string cardsCell(const std::vector<std::string>& cards) {
    std::vector<std::string> written;
    for (const std::string& name : cards) {
        const auto card = CardCode::read(name);
        written.push_back(card ? card->text() : std::string(kNoCard));
    }
    return join(written, " ");
}

/// The pictures of a row's cards, in the cell's order; none for a card that is no card.
std::vector<Sprite> cardPictures(const std::string& cell) {
    std::vector<Sprite> pictures;
    for (const std::string& written : split(cell, ' ')) {
        const auto card = CardCode::read(written);
        pictures.push_back(card ? cardSprite(*card, kHistoryCard) : nullptr);
    }
    return pictures;
}

}  // namespace

CasinoWarView::CasinoWarView(Node& root)
    : Component(root),
      frame(buildRoomFrame(root, kWarFelt)),
      BetRegionBtn(addSpot(frame.table, "0", kPlaySpot, "PLAY", "WINS 1 TO 1")),
      TieRegionBtn(addSpot(frame.table, "1", kTieSpot, "TIE", "PAYS 10 TO 1")),
      BetRaycaster(addRaycaster(frame.table, "BetRaycaster", kPlaySpot)),
      TieRaycaster(addRaycaster(frame.table, "TieRaycaster", kTieSpot)),
      chipRack(addChipRack(frame.bottomBar, kChipValues)),
      buttons(frame.bottomBar, {},
              {{.name = "dealButton", .caption = "Deal", .place = ButtonRow::slot(0)},
               {.name = "warButton", .caption = "War", .place = ButtonRow::slot(1)},
               {.name = "foldButton", .caption = "Fold", .place = ButtonRow::slot(0)}}),
      dealButton(buttons.lead("dealButton")),
      warButton(buttons.lead("warButton")),
      foldButton(buttons.lead("foldButton")),
      winLabel(addWinLabel(frame.table)),
      chrome(frame.overlay, {.menu = kMenuMotion,
                             .headings = {"No.", "Hand", "Cards", "Play", "Win"},
                             .rules = casinoWarRules(),
                             .alert = kAlert,
                             .alertTitle = ""}),
      alerts(chrome.alertBox, kAlertRules),
      cardOrigin_(addImage(addPrint(frame.table), "cardOrigin", kDeck, deckSprite(kDeck.size())).node()),
      playerDeck_(addCardPlace(frame.table, "playerDeck", kPlayerCard, "PLAYER")),
      dealerDeck_(addCardPlace(frame.table, "dealerDeck", kDealerCard, "DEALER")),
      cardsParent_(middleOf(frame.table).add("cardsParent")),
      warAnim_(addImage(middleOf(frame.table), "WarAnim", Rect::around((kDealerCard + kPlayerCard) / 2, {150, 54}),
                        warBannerSprite({150, 54}))
                   .node()),
      playStack_(addStack(frame.table, "BetRegion", kPlaySpot)),
      tieStack_(addStack(frame.table, "TieRegion", kTieSpot)),
      warStack_(addStack(frame.table, "WarRegion", kWarSpot)) {
    for (Button* button :
         {&buttons.clearButton, &buttons.doubleButton, &buttons.rebetButton, &dealButton, &warButton, &foldButton}) {
        button->node().hide();
    }
    warAnim_.hide();
    chrome.history.showAsPictures(kCardsColumn, {.pictures = cardPictures, .size = kHistoryCard, .lines = 2});
    chrome.windows.onClose(*this, [this] {
        play(soundClip(Sound::Click));
        chrome.windows.close();
    });
    spreadOut();
}

/// On a wider screen the title and the win move out to the sides, and the middle of the cloth grows: in it the shoe
/// moves out, the two cards and the side spots apart (by shares of the middle's own units).
void CasinoWarView::spreadOut() {
    Node& table = frame.table;
    const auto follow = [this, &table](std::string_view name, double share) {
        spread_.follow(*table.find(name), share);
    };
    follow("title", -0.5);
    follow("winPanel", 0.5);
    follow("cardOrigin", 0.4);
    for (const char* name : {"dealerDeckPrint", "dealerDeck"}) follow(name, -0.2);
    for (const char* name : {"playerDeckPrint", "playerDeck"}) follow(name, 0.2);
    for (Node* node : {&TieRegionBtn.node(), &TieRaycaster.node(), &tieStack_.node()}) spread_.follow(*node, -1.0 / 6);
    for (const char* name : {"warSpot", "WarRegion"}) follow(name, 1.0 / 6);
    onUpdate(0);
}

void CasinoWarView::onUpdate(double) {
    if (!spread_.update(engine())) return;
    middleOf(frame.table).setScale(1 + (kMostGrowth - 1) * spread_.spread() / kMostSpread);
}

void CasinoWarView::ShowAlertBox(std::string_view title, std::string_view message, double seconds, bool autoClose) {
    const std::string text = fmt::format("<color=#E3BE6B>{}</color>\n{}", title, message);
    if (autoClose) return alerts.ShowAlert(text, seconds);
    // A message that stays is dropped as well while another is up.
    if (!chrome.alertBox.isShown()) alerts.showLasting(text);
}

void CasinoWarView::UpdateSelectedChips(int amount) {
    playStack_.setChips(chipsOf(amount));
    playStack_.node().show();
    for (Button* button : {&dealButton, &buttons.doubleButton, &buttons.clearButton}) button->node().show();
    showBalance();
    showPlay();
}

void CasinoWarView::UpdateSelectedTieChips(int amount) {
    tieStack_.setChips(chipsOf(amount));
    tieStack_.node().show();
    showBalance();
    showPlay();
}

void CasinoWarView::UpdateSelectedChipsForWar(int amount) {
    warStack_.setChips(chipsOf(amount));
    showBalance();
    showPlay();
}

void CasinoWarView::ProcessAfteDealSequence() {
    for (Button* button : {&dealButton, &buttons.doubleButton, &buttons.clearButton}) button->node().hide();
    chrome.menu.setInteractable(false);
    chrome.menu.close();
}

void CasinoWarView::DistributeCard(const std::string& player, const std::string& dealer, bool wentToWar, bool folded) {
    dealing_ = true;
    deal_ = startRoutine(DistributeCardsRoutine(player, dealer, wentToWar, folded));
}

TimedRoutine CasinoWarView::DistributeCardsRoutine(std::string player, std::string dealer, bool wentToWar,
                                                   bool folded) {
    setSpotsClickable(false);
    if (folded) {
        co_await waitSeconds(0.75);
    } else {
        if (wentToWar) {
            co_await waitSeconds(0.75);
            warPulse_.kill();
            warAnim_.hide();
            co_await waitSeconds(0.25);
        }
        // The war's cards go on top of the first two.
        dealCard(player, playerDeck_);
        co_await waitRealSeconds(0.5);
        dealCard(dealer, dealerDeck_);
        co_await waitRealSeconds(0.5);
        co_await waitSeconds(0.75);
    }
    const CasinoWarPlayerModel& model = table_->model();
    // The outcome's message comes first; the win panel follows with the view after it, as does the balance, which a
    // tie bet's win alone brings at once.
    bool outcomeCloses = true;
    if (model.tieWinAmountInOneHand > 0) {
        showBalance();
        ShowAlertBox("You Won!", "You won on tie bet " + formatPlainAmount(model.tieWinAmountInOneHand), 1.5, true);
        play(soundClip(Sound::Win));
    } else if (model.winAmountInOneHand > 0) {
        ShowAlertBox("You Won", "You won amount of " + formatPlainAmount(model.winAmountInOneHand), 1.5, true);
        play(soundClip(Sound::Win));
    } else if (model.isGameOn) {
        ShowAlertBox("Its a Tie", "Choose War or Fold", 1, false);
        outcomeCloses = false;
    } else {
        ShowAlertBox("You Lose", "Play Again", 1.5, true);
        play(soundClip(Sound::Try));
    }
    co_await waitSeconds(model.isGameOn ? 0.75 : 1.5);
    dealing_ = false;
    if (model.isGameOn) {
        UpdateViewForWar();
    } else {
        UpdateViewForGameOver(outcomeCloses);
    }
}

void CasinoWarView::dealCard(const std::string& text, const Node& place) {
    const auto code = CardCode::read(text);
    CardView& card = addPlayingCard(cardsParent_, "card", Rect::around(cardOrigin_.center(), kCardSize),
                                    code.value_or(CardCode::back(CardBack::Deck)));
    // A name that is no card is dealt as a card without a picture: a blank face, which covers a card beneath it.
    if (!code) card.node().component<Image>()->sprite = blankCardSprite(kCardSize);
    card.flyTo(place, {.seconds = 0.5, .ease = Ease::OutExpo});
    cards_.push_back(&card.node());
    play(soundClip(Sound::Deal));
}

void CasinoWarView::UpdateViewForWar() {
    const CasinoWarPlayerModel& model = table_->model();
    showWin(winLabel, formatPlainAmount(model.tieWinAmountInOneHand), model.tieWinAmountInOneHand > 0);
    warButton.node().show();
    foldButton.node().show();
    for (Button* button : {&dealButton, &buttons.doubleButton, &buttons.clearButton}) button->node().hide();
}

void CasinoWarView::ProcessWarSequence(bool wentToWar) {
    warButton.node().hide();
    foldButton.node().hide();
    if (wentToWar) {
        play(soundClip(Sound::Bell));
        warAnim_.show();
        warAnim_.setScale(1);
        warPulse_ = tweenScale(warAnim_, {1.12, 1.12}, {.seconds = 0.5, .loops = kEndless, .yoyo = true});
        UpdateSelectedChipsForWar(static_cast<int>(table_->play()));
    }
    chrome.menu.close();
}

void CasinoWarView::UpdateViewForGameOver(bool outcomeCloses) {
    showBalance();
    ClearChipsAndCardsFromTable();
    const CasinoWarPlayerModel& model = table_->model();
    showWin(winLabel, formatPlainAmount(model.winAmountInOneHand), model.winAmountInOneHand > 0);
    // The outcome's time is up by now: it goes before the next message, which would otherwise be dropped.
    if (outcomeCloses) HideALertBox();
    ShowAlertBox("Rebet!", "Please Click on Rebet Button", 1.5, true);
    buttons.rebetButton.node().show();
    frame.totalBetLabel.setText("");
    chrome.menu.setInteractable(true);
    showRaycasters(true);
}

void CasinoWarView::ClearChipsAndCardsFromTable() {
    // Hidden, for Rebet to show again.
    playStack_.node().hide();
    tieStack_.node().hide();
    warStack_.setChips({});
    for (Node* card : cards_) card->destroy();
    cards_.clear();
}

void CasinoWarView::RefusedMove(bool choiceOpen, const std::string& comment) {
    if (choiceOpen) {
        warPulse_.kill();
        warAnim_.hide();
        if (!table_->model().isAllowedToGoWar) warStack_.setChips({});
        warButton.node().show();
        foldButton.node().show();
    } else {
        for (Button* button : {&dealButton, &buttons.doubleButton, &buttons.clearButton}) button->node().show();
        chrome.menu.setInteractable(true);
    }
    showBalance();
    showPlay();
    HideALertBox();
    ShowAlertBox(comment.empty() ? "Invalid Bet" : comment, "", 2, true);
}

void CasinoWarView::RedisplayChips(bool restaked) {
    showRaycasters(false);
    if (!restaked) {
        showWin(winLabel, "", false);
        buttons.rebetButton.node().hide();
        playStack_.setChips({});
        tieStack_.setChips({});
        setSpotsClickable(true);
        return;
    }
    playStack_.node().show();
    tieStack_.node().show();
    showBalance();
    for (Button* button : {&dealButton, &buttons.clearButton, &buttons.doubleButton}) button->node().show();
    buttons.rebetButton.node().hide();
    showWin(winLabel, "", false);
    showPlay();
    setSpotsClickable(true);
}

void CasinoWarView::ClearAll() {
    for (ChipStack* stack : {&playStack_, &tieStack_, &warStack_}) stack->setChips({});
    for (Button* button : {&buttons.clearButton, &dealButton, &buttons.doubleButton}) button->node().hide();
    showBalance();
    showPlay();
    setSpotsClickable(true);
}

void CasinoWarView::LeaveTable() {
    ClearAll();
    frame.totalBetLabel.setText("");
}

void CasinoWarView::HistoryContent() {
    const CasinoWarPlayerModel& model = table_->model();
    chrome.history.addRow({std::to_string(chrome.history.rows().size() + 1), model.handID,
                           cardsCell(std::vector<std::string>{model.playerCard, model.dealerCard}),
                           std::to_string(static_cast<int>(table_->totalBet())),
                           formatPlainAmount(model.totalWinAmounInOneHand)});
}

void CasinoWarView::setSpotsClickable(bool clickable) {
    BetRegionBtn.setInteractable(clickable);
    TieRegionBtn.setInteractable(clickable);
}

void CasinoWarView::showRaycasters(bool shown) {
    BetRaycaster.node().setActive(shown);
    TieRaycaster.node().setActive(shown);
}

void CasinoWarView::showBalance() {
    frame.balanceLabel.setText(formatBalance(table_->balance()));
}

void CasinoWarView::showPlay() {
    const int totalBet = static_cast<int>(table_->totalBet());
    frame.totalBetLabel.setText(totalBet > 0 ? std::to_string(totalBet) : "");
}

void CasinoWarView::play(const AudioClip& clip) {
    AudioManager::instance(engine()).PlaySound(clip, false, 1);
}

Rules casinoWarRules() {
    return {.title = "Casino War",
            .paragraphs =
                {"You and the dealer are dealt one card each, and the higher card wins. Aces are high; suits do not "
                 "count.",
                 fmt::format("Pick a chip and tap PLAY to stake. TIE is a side bet that the two cards tie; it needs a "
                             "play. Double doubles the play, Clear takes every chip back, and Deal deals. Play and tie "
                             "together take up to the table's maximum ({} here), the tie up to {}.",
                             kPracticeMaxBet, kTieMaximum),
                 "When the cards tie, go to WAR or FOLD. War raises the play by as much again and deals two new "
                 "cards; fold gives up half the play. Both pay on the play alone. A chip goes down only while twice "
                 "the play stays covered, so "
                 "that a war can be paid for.",
                 "After a hand, Rebet stakes the same play and tie again."},
            .payouts = {{"Play, higher card", formatPlain(kPlayWinReturns) + " x"},
                        {"Tie bet, cards tie", formatPlain(kTieBetReturns) + " x"},
                        {"War won or tied", formatPlain(kWarReturns) + " x"},
                        {"Fold", formatPlain(kFoldReturns) + " x"}},
            .practiceReturn = kPracticeReturn};
}

}  // namespace casino::cards::casino_war
