// An object of a scene: a named rectangle with children and components.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/graphics/draw_list.h"
#include "platform/input/events.h"

namespace casino {

class Component;
class Engine;

/// Children are placed from their parent's top left corner and drawn over it, later ones on top.
class Node final : public Referable {
public:
    Node(Engine& engine, Node* parent, std::string name, const Rect& rect);
    ~Node();

    std::string name;
    std::string tag;
    Rect rect;                     ///< In the parent's units.
    Vec2 scale{1, 1};              ///< About the centre.
    double rotation = 0;           ///< About the centre.
    Color tint = kWhite;           ///< Multiplies this node and everything below it; its alpha fades them.
    bool clips = false;            ///< Cuts drawing and pointer input to `rect`.
    std::optional<Path> hitShape;  ///< In place of `rect`, in this node's own units.
    /// The scale that a running tween takes the node to: the pictures below are painted once at the size they end at.
    std::weak_ptr<const Vec2> scaleHeading;
    /// A scale that the node is to be tweened to later: the pictures below are kept painted at the size they would
    /// have there too, so that the tween's first frame need not paint them.
    std::optional<Vec2> readyScale;

    Engine& engine() const { return engine_; }
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    Node& add(std::string childName, const Rect& childRect);
    /// A child that covers this node, to group others.
    Node& add(std::string childName) { return add(std::move(childName), bounds()); }
    /// Keeps the node's own coordinates, and puts it on top of its new siblings.
    void setParent(Node& parent);
    /// Hides the node at once; it and everything below it are deleted at the end of the frame.
    void destroy();
    void destroyChildren();
    bool isDestroyed() const { return destroyed_; }

    template <class T, class... Args>
    T& attach(Args&&... args) {
        auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& attached = *component;
        adopt(std::move(component));
        return attached;
    }

    template <class T>
    T* component() const {
        for (const auto& candidate : components_) {
            if (auto* found = dynamic_cast<T*>(candidate.get())) return found;
        }
        return nullptr;
    }

    /// The first such component on this node or below it, shown or not.
    template <class T>
    T* findComponent() {
        Node* holder = findIf([](const Node& node) { return node.component<T>() != nullptr; });
        return holder ? holder->component<T>() : nullptr;
    }

    /// These look at this node and those below it, in drawing order, leaving out the destroyed.
    Node* findIf(const std::function<bool(Node&)>& matches);
    Node* find(std::string_view nodeName);
    void visit(const std::function<void(Node&)>& visitor);

    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }
    /// This node's own switch.
    bool isActive() const { return active_; }
    /// Active, and so is every node above it.
    bool isShown() const { return shown_; }

    /// Makes this node a target of the hit test. One without listeners is a click blocker.
    PointerSignals& pointer();
    bool takesPointer() const { return pointer_ != nullptr; }

    Rect bounds() const { return Rect::ofSize(rect.size()); }
    Vec2 center() const { return rect.center(); }
    void setCenter(Vec2 center) { rect = Rect::around(center, rect.size()); }
    void setScale(double factor) { scale = {factor, factor}; }

    Transform toParent() const;
    Transform toStage() const;
    Vec2 stageCenter() const { return toStage().apply(bounds().center()); }
    /// A point of the stage in this node's own units.
    Vec2 fromStage(Vec2 point) const { return toStage().inverse().apply(point); }
    /// "Scene/panel/button"
    std::string path() const;

    /// `context` is the parent's.
    void draw(const DrawContext& context) const;
    /// `point` is in the parent's units.
    Node* hitTest(Vec2 point);

private:
    friend class Engine;

    void adopt(std::unique_ptr<Component> component);
    void refreshShown();
    std::unique_ptr<Node> detach();

    Engine& engine_;
    Node* parent_;
    std::unique_ptr<PointerSignals> pointer_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool shown_;
    bool destroyed_;
};

/// An ObjectTemplate: makes a fresh copy of some nodes under `parent`.
using ObjectTemplate = std::function<Node&(Node& parent)>;

}  // namespace casino
