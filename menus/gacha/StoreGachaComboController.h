#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace vexium {

class StoreGachaController;
class StoreMenuController;

// The combo panel: 5 or 10 secret boxes for one gem price, opened one after another, each once the
// one before was collected. A counter promises a legendary shard within the next so many boxes; the
// box that reaches the end of the count holds one, as a reroll would. Combo boxes offer no reroll.
class StoreGachaComboController : public engine::Component {
public:
    static constexpr int kSmallCombo = 5;
    static constexpr int kLargeCombo = 10;

    // The prices' tint and the counter's promise.
    void UpdateComboItems();
    void X5ComboGems();
    void X10ComboGems();
    // The open box was collected: the next one may open.
    void ReceiveInput() { userInputReceived_ = true; }

    bool IsRunning() const { return IsRoutineRunning(openGachaConsecutivelyRoutine_); }
    // Which box of the running combo (from 0) holds the promised shard; -1 for none.
    int LegendaryBox() const { return legendaryBox_; }

    struct SceneObjects {
        engine::Ref<engine::Text> descriptionText, x5PriceText, x10PriceText;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }
    void SetStoreMenu(StoreMenuController& store);
    void SetGachaController(StoreGachaController& gacha);

protected:
    void OnEnable() override;

private:
    void Buy(int boxes, int price);
    engine::Routine OpenGachaConsecutively(int boxes);

    SceneObjects scene_;
    engine::Ref<StoreMenuController> storeMenu_;
    engine::Ref<StoreGachaController> gachaController_;
    bool userInputReceived_ = false;
    int legendaryBox_ = -1;
    engine::RoutineHandle openGachaConsecutivelyRoutine_;
};

} // namespace vexium
