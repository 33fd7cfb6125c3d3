/*
 * Keeps the list of what a frame drew and answers questions about it by path and by overlap.
 * Entries stay in drawing order, so a higher index means drawn later, and both searches return
 * indices into that list, which hold until it is cleared. The rectangle helpers rest on one rule:
 * a rectangle without area is empty, and empty ones are neither recorded nor counted as
 * overlapping.
 */
#include "engine/desktop/DrawJournal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <utility>

namespace engine::desktop {

namespace {

// Matches whole path parts: "Hero" covers "Hero" and "Hero/Model" but not "HeroShadow". An empty
// root covers nothing.
bool Under(std::string_view path, std::string_view root) {
    return !root.empty() && path.starts_with(root) &&
           (path.size() == root.size() || path[root.size()] == '/');
}

bool Names(std::string_view path, std::string_view name) {
    // The size test comes first so that the index of the preceding character cannot wrap below
    // zero. "Model" matches "Hero/Model" but not "Hero/BigModel".
    return path == name ||
           (path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
}

} // namespace

PixelRect PixelRect::Around(std::span<const Vector2> points) {
    if (points.empty()) {
        return {};
    }
    // Starts from the first point, since starting from zeros would pull the origin into the
    // result. A single point gives a rectangle that counts as empty.
    PixelRect r{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Vector2& p : points) {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x);
        r.bottom = std::max(r.bottom, p.y);
    }
    return r;
}

bool PixelRect::Overlaps(const PixelRect& other) const {
    return !Intersection(other).Empty();
}

bool PixelRect::Contains(const PixelRect& inner, float slack) const {
    return inner.left >= left - slack && inner.top >= top - slack && inner.right <= right + slack &&
           inner.bottom <= bottom + slack;
}

// Rectangles that lie apart give an inverted result, which Empty reports as empty: 0 to 10 against
// 20 to 30 gives left 20 and right 10.
PixelRect PixelRect::Intersection(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

PixelRect PixelRect::United(const PixelRect& other) const {
    // An empty rectangle adds nothing; without these checks a default one would stretch the union
    // to the origin.
    if (Empty()) {
        return other;
    }
    if (other.Empty()) {
        return *this;
    }
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

void DrawJournal::Add(DrawnThing thing) {
    if (enabled_ && !thing.rect.Empty()) {
        things_.push_back(std::move(thing));
    }
}

std::vector<std::size_t> DrawJournal::Find(std::string_view path) const {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < things_.size(); ++i) {
        if (Names(things_[i].path, path)) {
            found.push_back(i);
        }
    }
    return found;
}

std::vector<std::size_t> DrawJournal::DrawnOver(std::size_t index, std::string_view own) const {
    std::vector<std::size_t> over;
    if (index >= things_.size()) {
        return over;
    }
    const PixelRect& below = things_[index].rect;
    // Only later entries can cover this one, so the search starts just after it.
    for (std::size_t i = index + 1; i < things_.size(); ++i) {
        if (!Under(things_[i].path, own) && things_[i].rect.Overlaps(below)) {
            over.push_back(i);
        }
    }
    return over;
}

std::string ObjectPath(const GameObject& object) {
    std::vector<const Transform*> chain;
    // Climbs from the object to its root, so the names are joined in reverse to put the root
    // first.
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        chain.push_back(t);
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += (*it)->GetGameObject().Name();
    }
    return path;
}

} // namespace engine::desktop
