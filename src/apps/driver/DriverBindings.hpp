#pragma once
// What the automation driver reaches by name on the live components: the operations the
// game's buttons, other components and delayed calls use ("gamePlayManager.NextLevel",
// "menuManager.mode1", "QuitDialog.quitYes"), and the number, boolean and text fields of the
// mission, the set-up, the level record, the shared state, the menu, the touch input and the
// hit locations ("selectLevel.selectedLevel").

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Result.hpp"

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::apps {

using Json = nlohmann::json;

// A float as the shortest decimal that reads back to it, so 0.1f reports as 0.1; null when
// it is not finite.
Json jsonFloat(float value);

// A JSON value as a 32-bit whole number, or as a finite 32-bit float, written to out only when
// it is one.
engine::Result<> fromJson(const Json& value, int& out);
engine::Result<> fromJson(const Json& value, float& out);

struct FieldBinding {
    // nullopt when no such component is live.
    std::function<std::optional<Json>(engine::World&)> get;
    std::function<engine::Result<>(engine::World&, const Json& value)> set;
};

struct CallBinding {
    std::function<engine::Result<>(engine::World&, const Json& args)> call;
};

class DriverBindings {
public:
    DriverBindings();

    [[nodiscard]] const FieldBinding* field(std::string_view name) const;
    [[nodiscard]] const CallBinding* call(std::string_view name) const;

    // A value worked out from the live components, which no client sets.
    void addReading(const std::string& name, std::function<std::optional<Json>(engine::World&)> get);
    template <class C, class M, class T>
    void addField(const std::string& className, C* (*locate)(engine::World&), const std::string& name, T M::*member);
    template <class C, class M>
    void addCall(const std::string& className, C* (*locate)(engine::World&), const std::string& name,
                 void (M::*method)());
    template <class C, class M, class A>
    void addCall(const std::string& className, C* (*locate)(engine::World&), const std::string& name,
                 void (M::*method)(A));

private:
    std::map<std::string, FieldBinding, std::less<>> fields_;
    std::map<std::string, CallBinding, std::less<>> calls_;
};

}  // namespace outpost::apps
