/*
 * Builds a hidden window as a backdrop with a card on it, the card holding a title, a close button
 * and a body for the caller's content. The rules window measures its paragraphs first, because
 * their height decides the window's, and then fills the body with the text on the left and the
 * payouts on the right. Either side scrolls when it doesn't fit. Nothing here reacts to the close
 * button; that is left to the owner.
 */
#include "shared/ui/modal_window.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/text_layout.h"
#include "platform/scene/engine.h"
#include "platform/widgets/scroll_view.h"
#include "shared/ui/controls.h"

namespace casino {

using namespace theme;

namespace {

constexpr double kPadding = 24;
constexpr double kTitleHeight = 60;
constexpr double kParagraphGap = 14;
// Beside the text: the scroll bar's lane.
constexpr double kScrollLane = 12;

TextStyle paragraphStyle() {
    TextStyle style = kBody;
    style.align = Align::Left;
    style.valign = VAlign::Top;
    // Paragraphs keep their size and grow in height instead, which the measuring below relies on.
    style.shrink = false;
    style.size = 15;
    style.lineHeight = 1.45;
    return style;
}

double paragraphsHeight(const Engine& engine, const std::vector<std::string>& paragraphs, double width) {
    // Starts one gap short to cancel the gap after the last paragraph: heights of 100 and 50 give
    // -14 + 114 + 64 = 164.
    double height = -kParagraphGap;
    for (const std::string& paragraph : paragraphs) {
        height += layOutText(paragraph, paragraphStyle(), {width, 0}, engine.device().fonts).height() + kParagraphGap;
    }
    return height;
}

void addParagraphs(Node& body, const Rect& area, const std::vector<std::string>& paragraphs) {
    const TextStyle style = paragraphStyle();
    Node& content = body.add("text", area).attach<ScrollView>().content();
    double y = 0;
    for (const std::string& paragraph : paragraphs) {
        Label& label = addLabel(content, "paragraph", {0, y, area.w - kScrollLane, 0}, paragraph, style);
        // The label is made with no height, since that is known only once its text is laid out at
        // this width; the next paragraph starts from the result.
        label.node().rect.h = label.layout().height();
        y = label.node().rect.bottom() + kParagraphGap;
    }
    content.rect.h = y - kParagraphGap;
}

// Rows share the panel's height down to a legible step; a longer list keeps that step and scrolls.
std::vector<Label*> addPayouts(Node& body, const Rect& area, const Rules& rules) {
    constexpr double kMinStep = 26;
    constexpr double kTop = 38;
    Node& panel = addPanel(body, "payouts", area, rules.payoutsCaption);
    const double room = area.h - kTop - 8;
    // In the usual window the area is 400 high, so `room` is 354: 7 payouts take the full 48, 10
    // take 35.4, and 14 would get 25.3 and scroll instead. The division is in floating point, so
    // an empty list gives 48 and no rows.
    const double step = std::min(48.0, room / static_cast<double>(rules.payouts.size()));
    Node* rows = &panel;
    Rect row{14, kTop, area.w - 28, step};
    if (step < kMinStep) {
        // Whole rows only, so that none is cut at the bottom until the list moves.
        const double shown = std::floor(room / kMinStep) * kMinStep;
        // With a room of 354 this shows 13 rows, 338 high, while the content takes the height of
        // the whole list.
        rows = &panel.add("list", {row.x, kTop, row.w, shown}).attach<ScrollView>().content();
        rows->rect.h = kMinStep * static_cast<double>(rules.payouts.size());
        // Rows are now children of the scrolled content, so they start again at {0, 0}, and 12
        // narrower to leave the scroll bar its lane.
        row = {0, 0, row.w - 12, kMinStep};
    }
    std::vector<Label*> labels;
    for (const Rules::Payout& payout : rules.payouts) {
        rows->add("rule", {row.x, row.y, row.w, 1}).attach<Fill>(kWhite.withAlpha(0.07));
        addLabel(*rows, "bet", {row.x, row.y, row.w - 64, row.h}, payout.bet,
                 {.size = 14, .weight = Weight::Regular, .color = kIvory, .align = Align::Left});
        // Collected in the order of `rules.payouts`, so an index there finds its label here. The
        // labels belong to the scene, and the pointers last only as long as the window's nodes.
        labels.push_back(&addLabel(*rows, "returns", {row.right() - 60, row.y, 60, row.h}, payout.returns,
                                   {.size = 15, .color = kGold, .align = Align::Right}));
        row.y += row.h;
    }
    return labels;
}

}  // namespace

ModalWindow addModalWindow(Node& parent, std::string name, std::string title, Vec2 size) {
    return addModalWindowAt(parent, std::move(name), std::move(title), Rect::around(kStage.center(), size));
}

ModalWindow addModalWindowAt(Node& parent, std::string name, std::string title, const Rect& place) {
    const Vec2 size = place.size();
    Node& window = parent.add(std::move(name));
    addBackdrop(window, "backdrop", kBlack.withAlpha(0.62));
    Node& card = addCard(window, "card", place);
    TextStyle titleStyle = kHeading;
    titleStyle.align = Align::Left;
    // The title ends 76 from the right edge, 16 before the close button begins.
    addLabel(card, "title", {kPadding, 4, size.x - 100, kTitleHeight - 4}, std::move(title), titleStyle);
    card.add("rule", {kPadding, kTitleHeight, size.x - 2 * kPadding, 1}).attach<Fill>(kGold.withAlpha(0.3));
    Button& close = addIconButton(card, "closeButton", {size.x - 38, 32}, Icon::Close, ButtonLook::Bare);
    Node& body =
        card.add("body", {kPadding, kTitleHeight + 16, size.x - 2 * kPadding, size.y - kTitleHeight - 16 - kPadding});
    window.hide();
    return {window, body, close};
}

// A text too long for the usual window makes it taller, as far as the stage leaves a margin; beyond that it scrolls.
RulesWindow addRulesWindow(Node& parent, const Rules& rules) {
    constexpr double kPayoutsWidth = 270;
    // `std::clamp` below needs this to be no less than the usual window's 500, so the stage must
    // be at least 548 high.
    constexpr double kTallest = kStage.h - 2 * kPadding;
    constexpr double kAroundBody = kTitleHeight + 16 + kPadding;
    // Must equal the width `addParagraphs` gives its labels, or the lines would break differently
    // from those measured. Both come to 378: here 720 - 48 - 270 - 12 - 12, there a body of 672
    // less 270, 12 and 12.
    const double textWidth = kTableWindow.w - 2 * kPadding - kPayoutsWidth - 12 - kScrollLane;
    std::vector<std::string> paragraphs = rules.paragraphs;
    if (rules.practiceReturn) paragraphs.push_back(practiceReturnText(*rules.practiceReturn));
    const double textHeight = paragraphsHeight(parent.engine(), paragraphs, textWidth);
    const double height = std::clamp(textHeight + kAroundBody, kTableWindow.h, kTallest);
    // The tallest height leaves its margin above and below only when centred on the stage, so a
    // taller window gives up its place over the table area.
    const Rect place = height > kTableWindow.h ? Rect::around(kStage.center(), {kTableWindow.w, height}) : kTableWindow;
    const ModalWindow window = addModalWindowAt(parent, "RulesWindow", rules.title, place);
    // In the card's coordinates: level with the close button and ending 10 before it. This holds
    // because the window is 720 wide at any height.
    window.body.parent()->add("videoSlot", {522, 10, 128, 44}).tag = kRuleVideoSlotTag;
    const Rect area = window.body.bounds();
    addParagraphs(window.body, {0, 0, area.w - kPayoutsWidth - 12, area.h}, paragraphs);
    return {window, addPayouts(window.body, {area.w - kPayoutsWidth, 0, kPayoutsWidth, area.h}, rules)};
}

}  // namespace casino
