// Ownership helpers, so that nothing outlives its owner.
#pragma once

#include <memory>
#include <utility>

namespace casino {

/// Something that goes on until it ends by itself or its handle is dropped: a listener, tween or timer.
struct Activity {
    bool ended = false;
};

/// Ends its activity when it is destroyed, reset or assigned to.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<Activity> activity) : activity_(std::move(activity)) {}
    Handle(Handle&&) noexcept = default;
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            reset();
            activity_ = std::move(other.activity_);
        }
        return *this;
    }
    ~Handle() { reset(); }

    bool active() const { return activity_ && !activity_->ended; }
    void reset() {
        if (activity_) activity_->ended = true;
        activity_.reset();
    }

protected:
    Activity* activity() const { return activity_.get(); }

private:
    std::shared_ptr<Activity> activity_;
};

/// Base of the objects that a `Ref` can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    ~Referable() { expireRefs(); }
    void expireRefs() { *alive_ = false; }

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A pointer to a node or component that turns null once its target has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target), alive_(target ? static_cast<const Referable*>(target)->alive_ : nullptr) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace casino
