#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

class GameObject;

// A template of a scene object: a name and the code that fills a fresh object with components
// and children. The world builds it while the object is still inactive, so every component is in
// place and configured before the first Awake runs, as with a stored template.
class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab() = default;
    Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& Name() const { return name_; }
    bool IsValid() const { return static_cast<bool>(builder_); }
    void Build(GameObject& root) const {
        if (builder_) {
            builder_(root);
        }
    }

private:
    std::string name_;
    Builder builder_;
};

} // namespace engine
