#include "support/StateHash.hpp"

#include <bit>
#include <string_view>

#include "platform/core/Quat.hpp"
#include "platform/core/Vec3.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/SettingsStore.hpp"
#include "shell/SharedState.hpp"
#include "shell/selectLevel.hpp"

namespace outpost::testing {
namespace {

using platform::Quat;
using platform::Vec3;

// FNV-1a over the bytes of what is added, in order. Floats go in as their bit patterns: a
// replay must give the same bits, not merely equal values (0 and -0 compare equal).
class Fnv1a {
public:
    // Ended by a zero byte, so that "ab" then "c" differs from "a" then "bc".
    void text(std::string_view s) {
        for (const char c : s)
            byte(static_cast<unsigned char>(c));
        byte(0);
    }
    void word(std::uint32_t w) {
        for (int shift = 0; shift < 32; shift += 8)
            byte(static_cast<unsigned char>(w >> shift));
    }
    void number(int n) { word(static_cast<std::uint32_t>(n)); }
    void flag(bool b) { word(b ? 1u : 0u); }
    void bits(float f) { word(std::bit_cast<std::uint32_t>(f)); }
    void bits(Vec3 v) {
        bits(v.x);
        bits(v.y);
        bits(v.z);
    }
    void bits(Quat q) {
        bits(q.x);
        bits(q.y);
        bits(q.z);
        bits(q.w);
    }
    [[nodiscard]] std::uint64_t value() const { return hash_; }

private:
    void byte(unsigned char b) { hash_ = (hash_ ^ b) * 1099511628211ull; }

    std::uint64_t hash_ = 14695981039346656037ull;
};

void addTree(Fnv1a& hash, const platform::GameObject& object) {
    const platform::Transform& transform = object.transform();
    hash.text(object.name);
    hash.flag(object.activeSelf());
    hash.bits(transform.localPosition());
    hash.bits(transform.localRotation());
    hash.bits(transform.position());
    hash.bits(transform.rotation());
    hash.number(transform.childCount());
    for (const platform::Transform* child : transform.children())
        addTree(hash, child->gameObject());
}

void addShared(Fnv1a& hash, const shell::SharedState* shared) {
    hash.flag(shared != nullptr);
    if (!shared) return;
    hash.number(shared->modeNo);
    hash.number(shared->currentlevel);
    hash.number(shared->currentlevel1);
    hash.number(shared->currentlevel2);
    hash.flag(shared->isAdforCash);
    hash.flag(shared->IstryGun);
    hash.number(shared->menuRequests);
}

void addRecord(Fnv1a& hash, const shell::selectLevel* record) {
    hash.flag(record != nullptr);
    if (!record) return;
    hash.number(record->npctoSpawn);
    hash.number(record->activeNpc);
    hash.number(record->selectedLevel);
    hash.flag(record->HuntPlayer);
    hash.number(record->powerOfEnemies);
    hash.number(record->healthPickup);
    hash.number(record->gunPickup);
    hash.number(record->ammoPickup);
    hash.number(record->TimeofLevel);
}

}  // namespace

std::uint64_t stateHash(platform::World& world) {
    Fnv1a hash;
    const auto roots = world.rootObjects();
    hash.number(static_cast<int>(roots.size()));
    for (const platform::GameObject* root : roots)
        addTree(hash, *root);
    addShared(hash, world.findObjectOfType<shell::SharedState>());
    addRecord(hash, world.findObjectOfType<shell::selectLevel>());
    for (const platform::StoredSetting& setting : world.store().entries()) {
        hash.text(setting.key);
        hash.number(static_cast<int>(setting.type));
        hash.text(setting.value);
    }
    return hash.value();
}

}  // namespace outpost::testing
