/*
 * Keeps the tree of nodes, in which each parent owns its children. Whether a node is shown or
 * destroyed is stored in the node and pushed down the tree on a change, so reading it needs no
 * walk upwards. Destroying only marks, hides and queues a subtree; the engine detaches and deletes
 * it later. Drawing and hit testing use the same transforms but visit children in opposite orders.
 */
#include "platform/scene/node.h"

#include <cmath>

#include "platform/scene/engine.h"

namespace casino {

Node::Node(Engine& engine, Node* parent, std::string name, const Rect& rect)
    : name(std::move(name)),
      rect(rect),
      engine_(engine),
      parent_(parent),
      shown_(!parent || parent->shown_),
      destroyed_(parent && parent->destroyed_) {}

Node::~Node() {
    // The newest go first, so that a controller is gone before the widgets it was handed.
    while (!components_.empty()) components_.pop_back();
    while (!children_.empty()) children_.pop_back();
}

Node& Node::add(std::string childName, const Rect& childRect) {
    return *children_.emplace_back(std::make_unique<Node>(engine_, this, std::move(childName), childRect));
}

void Node::setParent(Node& parent) {
    if (destroyed_) return;
    parent.children_.push_back(detach());
    parent_ = &parent;
    // A doomed parent dooms the newcomer as well; otherwise its visibility may differ under the
    // new parent.
    parent.destroyed_ ? destroy() : refreshShown();
}

// Needs a parent, and leaves `parent_` pointing at the old one. The caller takes ownership:
// dropping the result deletes the node and all below it.
std::unique_ptr<Node> Node::detach() {
    const auto place = std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

void Node::destroy() {
    if (destroyed_) return;
    std::vector<Node*> subtree;
    visit([&](Node& node) { subtree.push_back(&node); });
    // The whole subtree is marked before refreshShown runs any onDisable, so those callbacks
    // already see every node in it as destroyed.
    for (Node* node : subtree) node->destroyed_ = true;
    engine_.doomed_.push_back(this);
    refreshShown();
}

void Node::destroyChildren() {
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->destroy();
}

void Node::adopt(std::unique_ptr<Component> component) {
    Component& adopted = *components_.emplace_back(std::move(component));
    engine_.components_.push_back(&adopted);
    // Comes last, because onEnable may run here and can then already find the component on its
    // node.
    adopted.setEnabled(shown_);
}

Node* Node::findIf(const std::function<bool(Node&)>& matches) {
    if (destroyed_) return nullptr;
    if (matches(*this)) return this;
    // By index, since a callback may add children; those added here are visited too.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (Node* found = children_[i]->findIf(matches)) return found;
    }
    return nullptr;
}

Node* Node::find(std::string_view nodeName) {
    return findIf([nodeName](const Node& node) { return node.name == nodeName; });
}

void Node::visit(const std::function<void(Node&)>& visitor) {
    findIf([&](Node& node) {
        visitor(node);
        return false;
    });
}

void Node::setActive(bool active) {
    active_ = active;
    refreshShown();
}

// By index, and reading `shown_` afresh: a callback may add to these lists or switch the node again.
void Node::refreshShown() {
    const bool shown = active_ && !destroyed_ && (!parent_ || parent_->shown_);
    // With no change here, the nodes below are already right, so the walk stops.
    if (std::exchange(shown_, shown) == shown) return;
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->setEnabled(shown_);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshShown();
}

PointerSignals& Node::pointer() {
    if (!pointer_) pointer_ = std::make_unique<PointerSignals>();
    return *pointer_;
}

Transform Node::toParent() const {
    if (rotation == 0 && scale == Vec2{1, 1}) return Transform::translation(rect.origin());
    const Transform turn = rotation == 0 ? Transform{} : Transform::rotation(rotation);
    // Applied from right to left. A 40 by 20 rect at (100, 50) with scale 2 takes its corner (0,
    // 0) to (-20, -10), then (-40, -20), then by the centre (120, 60) to (80, 40).
    return Transform::translation(center()) * turn * Transform::scaling(scale) *
           Transform::translation(rect.size() / -2);
}

Transform Node::toStage() const {
    return parent_ ? parent_->toStage() * toParent() : toParent();
}

std::string Node::path() const {
    return parent_ && parent_->parent_ ? parent_->path() + "/" + name : name;
}

void Node::draw(const DrawContext& context) const {
    if (!shown_) return;
    DrawContext own{context.list, context.toScreen * toParent(), context.clip, context.tint * tint, context.settle,
                    context.ready};
    // Both factors below divide by the scale, so a nearly flat node leaves them as inherited.
    const bool scaled = std::abs(scale.x) > 0.01 && std::abs(scale.y) > 0.01;
    if (const auto heading = scaleHeading.lock(); heading && scaled) {
        // Halfway through growing from 0 to 1 the scale is 0.5, and the factor 2 makes up the
        // rest.
        own.settle = {own.settle.x * std::abs(heading->x / scale.x), own.settle.y * std::abs(heading->y / scale.y)};
    }
    if (readyScale && scaled && *readyScale != scale) {
        own.ready = Vec2{std::abs(readyScale->x / scale.x), std::abs(readyScale->y / scale.y)};
    }
    if (clips) own = own.clipped(bounds());
    // Tint and clip only narrow further down, so nothing below could be seen either.
    if (own.tint.a <= 0 || own.clip.empty()) return;
    for (const auto& component : components_) component->onDraw(own);
    for (const auto& child : children_) child->draw(own);
}

Node* Node::hitTest(Vec2 point) {
    // A zero scale has no inverse to bring the point into local units.
    if (!shown_ || (children_.empty() && !pointer_) || scale.x == 0 || scale.y == 0) return nullptr;
    const Vec2 local = toParent().inverse().apply(point);
    const bool inside = bounds().contains(local);
    if (clips && !inside) return nullptr;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (Node* hit = (*child)->hitTest(local)) return hit;
    }
    // Without pointer signals the node lets the point through to whatever lies beneath it.
    return pointer_ && (hitShape ? hitShape->contains(local) : inside) ? this : nullptr;
}

}  // namespace casino
