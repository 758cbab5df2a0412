/*
 * Builds themed controls out of scene nodes: an adder hangs a node under its parent, gives it a
 * painted sprite or a fill, adds a label as a child where there is text, and attaches the
 * component that reacts to input. Painters work in the node's own coordinates, from {0, 0} to its
 * size, so a sprite belongs to the size it was made for. Later siblings lie over earlier ones, so
 * backgrounds go in before content.
 */
#include "shared/ui/controls.h"

#include "platform/widgets/layout.h"
#include "shared/ui/tooltips.h"

namespace casino {

using namespace theme;

namespace {

// Room the sprite keeps beyond the button on each side. Shadows spill past the outline, the Lit
// glow with a blur of 6 and the dark ones with 4, moved down by 2; without the room they would be
// cut off.
constexpr double kButtonMargin = 7;

// Shadow, fill and edge go in that order, each painted over the one before. The inset of 0.5 keeps
// a stroke 1 wide, which straddles its path, inside the button.
void paintButton(Canvas& canvas, Vec2 size, ButtonLook look) {
    const Rect area = Rect::ofSize(size);
    const Path outline = Path::roundRect(area.inset(0.5), 11);
    switch (look) {
        case ButtonLook::Plain:
            canvas.shadow(outline, 4, kBlack.withAlpha(0.45), {0, 2});
            canvas.fill(outline, Paint::vertical(area, rgb(0x2A3444), rgb(0x171E29)));
            canvas.stroke(outline, kGold.withAlpha(0.55), 1);
            break;
        case ButtonLook::Lit:
            canvas.shadow(outline, 6, kGold.withAlpha(0.8));
            canvas.fill(outline, Paint::vertical(area, rgb(0x6B5A30), rgb(0x3A3120)));
            canvas.stroke(outline, kGoldLight, 1.5);
            break;
        case ButtonLook::Primary:
            canvas.shadow(outline, 4, kBlack.withAlpha(0.45), {0, 2});
            canvas.fill(outline, goldPaint(area));
            canvas.stroke(outline, kGoldLight.withAlpha(0.6), 1);
            break;
        case ButtonLook::Bare: canvas.fill(outline, kWhite.withAlpha(0.05)); break;
    }
}

Node& addBar(Node& parent, const std::string& name, const Rect& rect, double edgeY) {
    Node& strip = addArt(parent, name + "Strip", rect, [area = Rect::ofSize(rect.size())](Canvas& canvas) {
                      canvas.fill(Path::rect(area), Paint::vertical(area, kSlate.mixed(kInk, 0.15), kInk));
                  }).node();
    strip.attach<Bleed>();
    strip.pointer();
    Node& edge = parent.add(name + "Edge", {0, edgeY, kStage.w, 1});
    edge.attach<Fill>(kGold.mixed(kInk, 0.4));
    edge.attach<Bleed>();
    return parent.add(name, rect);
}

}  // namespace

Sprite buttonSprite(Vec2 size, ButtonLook look) {
    return makeSprite(
        size, [=](Canvas& canvas) { paintButton(canvas, size, look); }, kButtonMargin);
}

Sprite iconButtonSprite(Icon icon, ButtonLook look) {
    const auto paint = [=](Canvas& canvas) {
        // The icon is painted into the sprite itself, so an icon button has no "label" child to
        // look up or restyle.
        paintButton(canvas, kIconButtonSize, look);
        paintIcon(canvas, icon, kIconButtonSize / 2, look == ButtonLook::Primary ? kInk : kGold);
    };
    return makeSprite(kIconButtonSize, paint, kButtonMargin);
}

Button& addButton(Node& parent, std::string name, const Rect& rect, std::string text, ButtonLook look) {
    Node& node = addImage(parent, std::move(name), rect, buttonSprite(rect.size(), look)).node();
    // Insets count on each side: a button of 120 by 40 leaves its text 106 by 32.
    addLabel(node, "label", node.bounds().inset(7, 4), std::move(text),
             {.size = 15, .color = look == ButtonLook::Primary ? kInk : kIvory, .lineHeight = 1.15});
    return node.attach<Button>();
}

Button& addIconButton(Node& parent, std::string name, Vec2 center, Icon icon, ButtonLook look) {
    const Rect rect = Rect::around(center, kIconButtonSize);
    return addImage(parent, std::move(name), rect, iconButtonSprite(icon, look)).node().attach<Button>();
}

Toggle& addToggle(Node& parent, std::string name, const Rect& rect, std::string text) {
    // Centred in the height: a toggle 30 high puts the box at y = 4. The 1 on the left leaves room
    // for the outer half of the 1.2 stroke.
    const Rect box{1, rect.h / 2 - 11, 22, 22};
    Node& node = addArt(parent, std::move(name), rect, [box](Canvas& canvas) {
                     canvas.fill(Path::roundRect(box, 6), kSlate);
                     canvas.stroke(Path::roundRect(box, 6), kGold.withAlpha(0.7), 1.2);
                 }).node();
    // The mark covers the box exactly but is a node of its own, so its painter starts again at {0,
    // 0} instead of at the box's place.
    Node& mark = addArt(node, "mark", box, [area = Rect::ofSize(box.size())](Canvas& canvas) {
                     canvas.fill(Path::roundRect(area, 6), goldPaint(area));
                     paintIcon(canvas, Icon::Check, area.center(), kInk);
                 }).node();
    addLabel(node, "label", {32, 0, rect.w - 32, rect.h}, std::move(text),
             {.size = 14, .weight = Weight::SemiBold, .color = kIvory, .align = Align::Left});
    return node.attach<Toggle>(mark);
}

TextInput& addTextField(Node& parent, std::string name, const Rect& rect, std::string placeholder, bool masked) {
    Node& node = addArt(parent, std::move(name), rect, [area = Rect::ofSize(rect.size())](Canvas& canvas) {
                     const Path outline = Path::roundRect(area.inset(0.6), 10);
                     canvas.fill(outline, kInk);
                     canvas.stroke(outline, kGold.mixed(kInk, 0.55), 1.2);
                 }).node();
    return node.attach<TextInput>(TextInput::Options{.style = {.size = 16, .weight = Weight::Regular, .color = kIvory},
                                                     .placeholder = std::move(placeholder),
                                                     .masked = masked});
}

Node& addPanel(Node& parent, std::string name, const Rect& rect, const std::string& caption) {
    const auto paint = [area = Rect::ofSize(rect.size())](Canvas& canvas) { paintPanel(canvas, area); };
    Node& panel = addArt(parent, std::move(name), rect, paint).node();
    if (!caption.empty()) addLabel(panel, "caption", {8, 10, rect.w - 16, 18}, caption, kCaption);
    return panel;
}

void placePanel(Node& panel, const Rect& rect, double wings) {
    // The new rect must be set first, since `bounds()` below is read from it.
    panel.rect = rect;
    const auto paint = [glass = panel.bounds().inset(-wings, 0)](Canvas& canvas) { paintPanel(canvas, glass); };
    // The wings are also the sprite's margin; without it the glass outside the rect would be cut
    // off. For a panel 400 wide with wings of 20, the glass runs from -20 to 420. The node must
    // carry an Image, as one from `addPanel` does.
    panel.component<Image>()->sprite = makeSprite(rect.size(), paint, wings);
}

Node& addCard(Node& parent, std::string name, const Rect& rect) {
    const auto paint = [area = Rect::ofSize(rect.size())](Canvas& canvas) { paintCard(canvas, area); };
    Node& card = addArt(parent, std::move(name), rect, paint, kCardShadow).node();
    card.pointer();
    return card;
}

void addFelt(Node& parent, Color felt) {
    addArt(parent, "felt", kStage, [felt](Canvas& canvas) { paintFelt(canvas, kStage, felt); }).node().attach<Bleed>();
}

Node& addBackdrop(Node& parent, std::string name, Color color) {
    Node& backdrop = parent.add(std::move(name), kStage);
    backdrop.attach<Fill>(color);
    backdrop.attach<Bleed>();
    backdrop.pointer();
    return backdrop;
}

Node& addTopBar(Node& parent) {
    // The line is the bar's lowest unit: in a bar that ends at 60 it would start at 59. The bottom
    // bar has its line at the top instead.
    return addBar(parent, "topBar", kTopBar, kTopBar.bottom() - 1);
}

Node& addBottomBar(Node& parent) {
    return addBar(parent, "bottomBar", kBottomBar, kBottomBar.y);
}

// Takes the nodes that `addTopBar` and `addBottomBar` return, since the content hangs there; the
// strips behind them stretch by themselves.
void keepBarsToSides(Node& topBar, Node& bottomBar) {
    topBar.attach<KeepToSides>(kTopBarRightGroup);
    bottomBar.attach<KeepToSides>(kBottomBarRightGroup);
}

namespace {

Label& addStatLabels(Node& topBar, std::string name, const std::string& caption, double x, double width,
                     TextStyle style) {
    TextStyle captionStyle = kCaption;
    captionStyle.align = Align::Left;
    // This has to come before the next line, which moves `name` away.
    addLabel(topBar, name + "Caption", {x, 9, width, 16}, caption, captionStyle);
    return addLabel(topBar, std::move(name), {x, 26, width, 22}, "", style);
}

}  // namespace

Label& addStat(Node& topBar, std::string name, const std::string& caption, double x, double width, Color color) {
    return addStatLabels(topBar, std::move(name), caption, x, width,
                         {.size = 18, .color = color, .align = Align::Left, .markup = false});
}

// Markup is off, so a name is shown as it was typed. The tooltip sits on the label's own node
// because it looks there for the text and for whether it was cut.
Label& addNameStat(Node& topBar, std::string name, double x, double width) {
    Label& label =
        addStatLabels(topBar, std::move(name), "PLAYER", x, width,
                      {.size = 18, .color = kIvory, .align = Align::Left, .markup = false, .ellipsisAt = 13});
    label.node().attach<WholeTextTooltip>();
    return label;
}

}  // namespace casino
