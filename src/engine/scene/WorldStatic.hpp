#pragma once
// What the game and the laboratory call static — a published `instance`, a counter, a shared
// tunable — held once per world. The declared object is constant: it is only the key and the
// first value. Each world makes its own copy on first use, so worlds stepping on different
// threads share nothing, and a new world starts from the first values without any reset.

#include <memory>
#include <utility>
#include <vector>

namespace outpost::engine {

class World;
class WorldStatics;

// The statics of the world running on this thread (see World::Current); aborts when there is
// none, since reading another world's value would be a silent error.
WorldStatics& currentStatics();
WorldStatics& staticsOf(World& world);

template <class T>
class WorldStatic {
public:
    WorldStatic() = default;
    explicit WorldStatic(T initial) : initial_(std::move(initial)) {}
    WorldStatic(const WorldStatic&) = delete;
    WorldStatic& operator=(const WorldStatic&) = delete;

    // This world's value.
    T& operator()() const;
    T& in(World& world) const;
    [[nodiscard]] const T& initial() const { return initial_; }

private:
    T initial_{};
};

// One world's values of the statics, keyed by the address of their declaration. A world holds
// a few dozen at most, so a flat list beats a hash map.
class WorldStatics {
public:
    template <class T>
    T& get(const WorldStatic<T>& key) {
        for (const auto& [k, slot] : slots_) {
            if (k == &key) return static_cast<Value<T>&>(*slot).value;
        }
        auto value = std::make_unique<Value<T>>(key.initial());
        T& result = value->value;
        slots_.emplace_back(&key, std::move(value));
        return result;
    }

private:
    struct Slot {
        virtual ~Slot() = default;
    };
    template <class T>
    struct Value : Slot {
        explicit Value(const T& initial) : value(initial) {}
        T value;
    };
    std::vector<std::pair<const void*, std::unique_ptr<Slot>>> slots_;
};

template <class T>
T& WorldStatic<T>::operator()() const {
    return currentStatics().get(*this);
}

template <class T>
T& WorldStatic<T>::in(World& world) const {
    return staticsOf(world).get(*this);
}

}  // namespace outpost::engine
