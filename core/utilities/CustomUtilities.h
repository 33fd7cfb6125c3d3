#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/platform/Random.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vexium {

// Small rules used everywhere: vector maths, clamps, stopping a timed routine, linked
// cancellation, time conversion and collection helpers. Randomness comes from the caller's engine
// random source (the world's): float ranges include both ends, integer ranges exclude the top.
class CustomUtilities {
public:
    CustomUtilities() = delete;

    // first.x * second.y - first.y * second.x.
    static float Vector2CrossProduct(engine::Vector2 first, engine::Vector2 second);

    // A point at a uniform random angle in [0, 359.9] degrees and a uniform random distance in
    // [0, radius] from the centre (angle drawn first). The distance, not the area, is uniform, so
    // points gather towards the centre.
    static engine::Vector2 RandomizeVector2InRadius(engine::Vector2 centerValue, float radius,
                                                    engine::Random& random);

    // (uniform in [min.x, max.x], uniform in [min.y, max.y]); x is drawn first.
    static engine::Vector2 RandomizeVector2(engine::Vector2 minValue, engine::Vector2 maxValue,
                                            engine::Random& random);

    // value if lowerLimit < value, else lowerLimit.
    static int ClampLowerValueLimit(int value, int lowerLimit);
    // lowerLimit if value < lowerLimit, else value (so a value that is not a number comes back).
    static float ClampLowerValueLimit(float value, float lowerLimit);

    // Keeps the element's colour and sets its alpha to `percentage` clamped to [0, 1].
    static void SetTransparency(engine::Graphic& graphicElement, float percentage);

    // Stops the routine held in `routine` on its component and empties the field; true when it did.
    // False, changing nothing, when the component no longer exists or the field is empty.
    static bool DeactivateRoutine(const engine::Ref<engine::Component>& containsBehaviour,
                                  engine::RoutineHandle& routine);

    // Where `target` would stand in the world with this local position: its parent's transformation
    // of the point. The position unchanged for no target or a target without parent.
    static engine::Vector3 ConvertLocalToWorldPos(const engine::Transform* target,
                                                  engine::Vector3 localPosition);

    // Cancels and disposes the source held in `runtimeSource` (when it holds one), stores a new
    // source there, and returns a source linked to that new one and to the owner's destruction. The
    // returned source is cancelled by the next call with the same field, by the owner's
    // destruction, or by its own Cancel.
    // Keep the returned source for as long as its token is watched (for instance by passing it by
    // value into the task that uses it): destroying a source disposes it, and the token of a
    // disposed source is never cancelled.
    [[nodiscard]] static engine::CancellationTokenSource
    ConstructLinkedCancellation(engine::Component& owner,
                                std::optional<engine::CancellationTokenSource>& runtimeSource);

    // Whether the text holds nothing but white space.
    static bool IsBlank(const std::string& text);
    // seconds * 1000, truncated toward zero.
    static int ToMilliseconds(float seconds);

    // Sets the value under `key`, adding the key when it is missing.
    template <class Map, class K, class V>
    static void AddOrApplyElement(Map& dict, const K& key, V&& element) {
        dict.insert_or_assign(key, std::forward<V>(element));
    }

    // Adds each item of `itemsToAdd`, in its order, at the end of `collection`; nothing when either
    // is absent.
    template <class Collection, class Items>
    static void AddRange(Collection* collection, const Items* itemsToAdd) {
        if (collection == nullptr || itemsToAdd == nullptr) {
            return;
        }
        for (const auto& item : *itemsToAdd) {
            collection->insert(collection->end(), item);
        }
    }

    // Whether `values` holds `val` (operator==).
    template <class T> static bool In(const T& val, std::initializer_list<T> values) {
        return std::find(values.begin(), values.end(), val) != values.end();
    }

    // In place, from the front: item i changes places with item j, j uniform in [i, count).
    template <class T> static void Shuffle(std::vector<T>& list, engine::Random& random) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            Swap(list, i, random.Range(i, count));
        }
    }

    // Exchanges items i and j; throws std::out_of_range for an index outside the list.
    template <class T> static void Swap(std::vector<T>& list, int i, int j) {
        using std::swap;
        swap(list.at(static_cast<std::size_t>(i)), list.at(static_cast<std::size_t>(j)));
    }

    // True and `obj` as a T when it is one; otherwise false and nullptr.
    template <class T, class U>
    requires std::is_polymorphic_v<U>
    static bool TryCast(U* obj, T*& result) {
        result = dynamic_cast<T*>(obj);
        return result != nullptr;
    }
};

} // namespace vexium
