#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>

namespace kd {

/// A span of time that something else can be tied to: it has expired once the span is over.
using Lifetime = std::weak_ptr<const void>;

/// Base of whatever a Ref can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime Life() const { return life_; }
    /// How many tracked things have ended so far. While it stands still, a handle that was live is live yet.
    static std::uint64_t Endings() { return endings_.load(std::memory_order_relaxed); }

protected:
    ~Tracked() {
        if (life_) endings_.fetch_add(1, std::memory_order_relaxed);
    }
    /// Makes every handle stale ahead of the destructor.
    void EndLife() {
        if (life_) endings_.fetch_add(1, std::memory_order_relaxed);
        life_.reset();
    }

private:
    static inline std::atomic<std::uint64_t> endings_{0};
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

[[noreturn]] void ThrowStaleRef();

/// A checked weak handle: false when empty or once its target is destroyed, and a Fault when used in that state.
/// T may be incomplete where the handle is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->Life() : Lifetime{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null.
    T* Get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return !life_.expired(); }
    T& operator*() const {
        if (life_.expired()) ThrowStaleRef();
        return *target_;
    }
    T* operator->() const { return &**this; }
    /// The target, not asking whether it lives: for a caller that knows, from Tracked::Endings.
    T* Unchecked() const { return target_; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    Lifetime life_;
};

}  // namespace kd
