// A bet board with no nodes, for the board's tests and the timed board's: a screen that writes down what it is told,
// a game of plain spots, and a link that keeps what would have gone out.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "games/dice/board/bet_region_game_logic.h"
#include "platform/scene/camera.h"
#include "shared/camera/zoom.h"
#include "support/test_stage.h"

namespace casino::dice {

/// The alerts go to a real box, on a stage of its own whose frames `frame` runs, so that the table's `TableAlerts`
/// time them; every message it has shown is noted in `alerts()`.
class RecordingScreen : public BoardScreen {
public:
    void bind(BoardInput& input) override { this->input = &input; }
    AlertBox& messageBox() override { return stage_->box; }

    /// The alert shown now, or none.
    std::optional<std::string> alert() const {
        note();
        return stage_->last;
    }
    /// Every alert shown so far, in order, as far as it stood at a frame's start or end or when one was asked for.
    const std::vector<std::string>& alerts() const {
        note();
        return stage_->seen;
    }
    /// One frame of the box's time: what an app's frame would give it after the board's step.
    void frame() {
        note();
        stage_->stage.frame();
        note();
    }
    std::vector<double> chipValues() const override { return chips; }
    void setPlayerName(std::string_view name) override { playerName = name; }
    void SetBalanceText(std::string_view text) override { balance = text; }
    void SetTotalBetLabel(double betamt) override { totalLabel = betamt; }
    void SetHandId(std::string_view handid) override { handId = handid; }
    void SetWinningAmount(double winamt) override { winLabel = winamt; }
    void SetTotalScore(std::string_view totalscore) override { score = totalscore; }
    void showLimits(double minBet, double maxBet) override { limits = {minBet, maxBet}; }
    void enable(BoardButton button, bool enabled) override { this->enabled[button] = enabled; }
    bool isInteractable(BoardButton button) const override { return !locked.contains(button); }
    void blink(BoardBlink blink, bool on) override { blinking[blink] = on; }
    void slideMenu(bool open) override { menuOpen = open; }
    void lockMenu(bool locked, bool tabs) override {
        menuLocked = locked;
        if (tabs || !locked) tabsLocked = locked && tabs;
    }
    void showHistory(bool shown) override { historyShown = shown; }
    void showRules(bool shown) override { rulesShown = shown; }
    void showStake(const BetSpot& spot, double total) override { stakes[{spot.betType, spot.betPos}] = total; }
    void showSpotPayout(const BetSpot& spot, double payout) override { payouts[{spot.betType, spot.betPos}] = payout; }
    void lightSpots(const std::vector<LitSpot>& spots) override { lit = spots; }
    void clearLights() override { lit.clear(); }
    void showStakeTooltip(std::optional<BetSpot> spot, std::string_view text) override {
        tooltip = spot ? std::optional<std::string>(text) : std::nullopt;
    }
    void enableSpots(bool enabled) override { spotsEnabled = enabled; }
    void startDice(const std::array<int, 3>& faces) override {
        dice = faces;
        ++rolls;
    }
    void rollOnShownFaces() override { ++rolls; }
    void addHistoryRow(const std::vector<std::string>& row) override { history.push_back(row); }
    void showPastResults(const std::array<std::vector<std::string>, 4>& columns) override { past = columns; }
    void showPayouts(const std::vector<double>& list) override { rulesPayouts = list; }
    void showWinScreen(std::string_view text) override { winScreen = text; }
    void hideWinScreen() override { winScreen.reset(); }
    void showLoserScreen(std::string_view text) override { loserScreen = text; }
    void hideLoserScreen() override { loserScreen.reset(); }
    void play(BoardSound sound) override { sounds.push_back(sound); }
    void stopSound() override { sounds.push_back(std::nullopt); }

    bool on(BoardButton button) const {
        const auto found = enabled.find(button);
        return found != enabled.end() && found->second;
    }
    bool blinks(BoardBlink which) const {
        const auto found = blinking.find(which);
        return found != blinking.end() && found->second;
    }
    double stake(int type, int pos) const {
        const auto found = stakes.find({type, pos});
        return found == stakes.end() ? 0 : found->second;
    }

    BoardInput* input = nullptr;
    std::vector<double> chips{1, 2, 5, 10, 25, 50, 100};
    std::set<BoardButton> locked;  ///< buttons whose element is not interactable
    std::string playerName;
    std::string balance;
    double totalLabel = -1;
    std::string handId;
    double winLabel = -1;
    std::string score;
    std::pair<double, double> limits;
    std::map<BoardButton, bool> enabled;
    std::map<BoardBlink, bool> blinking;
    bool menuOpen = false;
    bool menuLocked = false;
    bool tabsLocked = false;
    bool historyShown = false;
    bool rulesShown = false;
    std::map<std::pair<int, int>, double> stakes;
    std::map<std::pair<int, int>, double> payouts;
    std::vector<LitSpot> lit;
    std::optional<std::string> tooltip;
    bool spotsEnabled = true;
    std::array<int, 3> dice{0, 0, 0};
    int rolls = 0;
    std::vector<std::vector<std::string>> history;
    std::array<std::vector<std::string>, 4> past;
    std::vector<double> rulesPayouts;
    std::optional<std::string> winScreen;
    std::optional<std::string> loserScreen;
    std::vector<std::optional<BoardSound>> sounds;  ///< none: the sound was stopped

private:
    struct Stage {
        TestStage stage;
        AlertBox& box = addAlertBox(*stage.scene, {250, 260, 300, 80});
        std::vector<std::string> seen;
        std::optional<std::string> last;  ///< at the last note
    };

    void note() const {
        const AlertBox& box = stage_->box;
        std::optional<std::string> shown = box.isShown() ? std::optional(box.message()) : std::nullopt;
        if (shown && shown != stage_->last) stage_->seen.push_back(*shown);
        stage_->last = std::move(shown);
    }

    std::shared_ptr<Stage> stage_ = std::make_shared<Stage>();
};

/// `seconds` of frames for a board and its screen: the board's step, then the box's frame, as in an app's frame.
inline void passTime(BetRegionGameLogic& board, RecordingScreen& screen, double seconds) {
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
        board.step(1.0 / 60);
        screen.frame();
    }
}

/// Spots of types 1 and 2 at 0 to 6, named by type; an optional refusal of the game's own.
class PlainGame : public BoardGame {
public:
    std::vector<BetRegion> spots() const override {
        std::vector<BetRegion> regions;
        for (int type = 1; type <= 2; ++type) {
            for (int pos = 0; pos <= 6; ++pos) regions.push_back(BetRegion::CreateBetInfo(type, pos, names[type - 1]));
        }
        return regions;
    }
    void OnGameMoveResponse(BoardController& /*room*/, const CommandResponse& /*reply*/) override {}
    std::optional<std::string> refuseChip(const BetRegionGameLogic& board, const BetRegion& spot) const override {
        return refusal ? refusal(board, spot) : std::nullopt;
    }

    std::array<std::string, 2> names{"STRAIGHT", "SUM"};
    std::function<std::optional<std::string>(const BetRegionGameLogic&, const BetRegion&)> refusal;
};

class RecordingLink : public BoardLink {
public:
    void sendBets(const ParamObject& submission, double awaitSeconds) override {
        sent.push_back(submission.getArray("MDOS"));
        waits.push_back(awaitSeconds);
    }
    void sitIdle(int second) override {
        out.emplace_back("sitidle");
        zone.push_back({{"clockvalue", second}});
    }
    void sitActive() override {
        out.emplace_back("sitactive");
        zone.emplace_back();
    }
    void leaveForNow() override { out.emplace_back("leave"); }
    void joinAgain(bool leaveFirst) override {
        if (leaveFirst) out.emplace_back("leave");
        out.emplace_back("join");
    }
    void LeaveRoom() override { ++leaves; }
    void returnToLogin(double seconds) override {
        if (!toLogin) toLogin = seconds;
    }
    ZoomLatest* mainCameraZoom() override { return zoom; }

    std::vector<ParamArray> sent;  ///< the records of each "MD"
    std::vector<double> waits;     ///< how long each send's result is awaited
    /// What went to the zone or the room besides stakes, in order: "sitidle", "sitactive", "leave", "join".
    std::vector<std::string> out;
    std::vector<ParamObject> zone;  ///< the zone commands' parameters
    int leaves = 0;
    std::optional<double> toLogin;
    ZoomLatest* zoom = nullptr;  ///< the scene's camera zoom, where a test gives one
};

/// A scene's main camera with its zoom, for a board to find through `RecordingLink::zoom`.
struct ZoomedCamera {
    /// Magnified and moved off the middle, as a pinch and a drag leave it.
    void zoomIn() {
        camera.setOrthographicSize(0.6);
        camera.setPosition({0.2, -0.1});
    }
    /// The whole table in view.
    bool whole() const { return camera.orthographicSize() == 1 && camera.position() == Vec2{}; }

    TestStage stage;
    Camera& camera = stage.scene->add("table").attach<Camera>();
    ZoomLatest& zoom = camera.node().attach<ZoomLatest>();
};

/// The board at a table of 1000 with limits 1 to 100 on every spot and 1000 on the table, a chip chosen.
class BoardFixture : public testing::Test {
protected:
    explicit BoardFixture(const BoardRules& rules = kGenericBoard, double balance = 1000)
        : rules_(rules), balance_(balance) {}

    void SetUp() override { make(balance_); }

    /// A board of the fixture's parts; the timed board's tests make theirs.
    virtual std::unique_ptr<BetRegionGameLogic> build(const BoardParts& parts) {
        return std::make_unique<BetRegionGameLogic>(parts);
    }

    /// A new board; its chip of 10 chosen, unless not `chosen`.
    void make(double balance, bool chosen = true) {
        board_ = build({.screen = screen, .game = game, .link = link, .rules = rules_, .balance = balance});
        for (BetRegion& region : game.spots()) board_->OnBetRegionCreated(std::move(region));
        board_->setChips(screen.chips);
        board_->Init();
        for (int type = 1; type <= 2; ++type) board_->SetBetDetails(type, 1, 100);
        if (chosen) board().SelectChip(10);
    }

    BetRegionGameLogic& board() { return *board_; }
    void place(int type, int pos, double chip) {
        board().SelectChip(chip);
        board().PlaceBet({type, pos});
    }
    /// The dice come and rest: the round is settled.
    void result(RoundOutcome outcome, std::array<int, 3> faces = {2, 5, 6}) {
        board().StartDice(faces);
        board().TakeResult(std::move(outcome));
        restDice();
    }
    void restDice() {
        for (int die = 0; die < 3; ++die) board().CheckOnStopRotation();
    }
    void wait(double seconds) { passTime(board(), screen, seconds); }

    BoardRules rules_;
    double balance_;
    RecordingScreen screen;
    PlainGame game;
    RecordingLink link;
    std::unique_ptr<BetRegionGameLogic> board_;
};

}  // namespace casino::dice
