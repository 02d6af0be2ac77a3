#pragma once
// A weak, checked handle to a scene object or component: it reads as empty once its target
// has been destroyed, so references held across frames, or kept after their world has
// gone, never dangle.

#include <memory>

#include "engine/core/Check.hpp"

namespace outpost::engine {

// Shared between an object and every handle to it; the owner clears it when swept.
struct LifeToken {
    bool alive = true;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, std::shared_ptr<const LifeToken> token) : target_(target), token_(std::move(token)) {}
    // A handle to a base of T, or to T from a handle of a derived class.
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target_(other.target_), token_(other.token_) {}

    [[nodiscard]] T* get() const { return token_ && token_->alive ? target_ : nullptr; }
    // Reaching through an empty or dead handle is a bug: every build stops at it.
    T* operator->() const {
        T* target = get();
        OUTPOST_CHECK(target, "reached through an empty or dead Ref");
        return target;
    }
    T& operator*() const {
        T* target = get();
        OUTPOST_CHECK(target, "reached through an empty or dead Ref");
        return *target;
    }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        target_ = nullptr;
        token_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    template <class U>
    friend class Ref;
    T* target_ = nullptr;
    std::shared_ptr<const LifeToken> token_;
};

}  // namespace outpost::engine
