#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "core/types/ItemTier.h"
#include "data/augments/AugmentClass.h"
#include "data/augments/AugmentDataTable.h"
#include "data/augments/AugmentRarityView.h"
#include "data/augments/AugmentType.h"
#include "data/augments/AugmentVariant.h"
#include "data/augments/AugmentsClassSpritesSo.h"
#include "data/augments/AugmentsRaritySpritesSo.h"
#include "data/augments/AugmentsSpritesSO.h"
#include "data/augments/SaveAugmentDataClass.h"
#include "data/hub/DataOwnerComponent.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vexium {

struct ShopCardSO;
class StatsByAugmentSO;

// Owner of the twenty augments the player owns outside a run: each one's level (0 while locked,
// never above its maximum) and shards. Reads the augment definitions from "Data/Augments" when it
// awakes; every change is written to the file at once. No operation checks prices: callers compare
// Progress() and the wallet first.
//
// Without readable definitions the owner neither loads nor resets (both throw std::runtime_error) and
// never writes its file, so a broken build cannot replace the player's augments.
//
// The entry of a type is the first element of the list with that type. Operations that change
// something do nothing for a type the list does not hold (AddAugmentShard adds it from the table);
// lookups then answer an empty variant.
class AugmentsDataController : public DataOwnerComponent<AugmentsDataController, SaveAugmentDataClass> {
public:
    AugmentsDataController();

    // Builds the definitions by type from the default table; runs before LoadData and SetProgress.
    // Throws std::runtime_error when the table could not be read.
    void Initialize();
    // Reads the file and takes it through SetProgress(record, true); without a file, the defaults.
    // Throws std::runtime_error, before reading anything, when Initialize has not run.
    void LoadData() override;

    // Takes a saved record, matched to the definitions by augment type: each saved augment keeps its
    // place in the saved order with the current definition and its saved level (at most the maximum)
    // and shards (a level-0 augment holding shards is unlocked with one of them), a type saved twice
    // counts once (the first), types no definition knows are dropped, and the augments the record
    // lacks follow in table order as defaults. Then saves. A cloud copy (isLocal false) is taken only
    // when no augment file exists under the current provider word, and only with values in range.
    void SetProgress(const SaveAugmentDataClass& progress, bool isLocal);

    AugmentVariant GetAugmentByType(AugmentType type) const;
    // The augment's icon id; empty when the sprite asset has no row for it.
    std::string GetAugmentSpriteByType(AugmentType type) const;
    // The frames of a tier; empty without a rarity asset. Throws std::out_of_range for a tier the
    // asset does not hold.
    AugmentRarityView GetAugmentRarityView(ItemTier itemTier) const;
    // The icon id of a class; empty without a class asset. Throws std::out_of_range for a class the
    // asset does not hold.
    std::string GetAugmentClassSprite(AugmentClass itemTier) const;
    // The stat card that every run pick of the augment adds; nullptr when it has none.
    std::shared_ptr<const ShopCardSO> GetCardByAugmentType(AugmentType type) const;

    // One level up (or down, when isDecrease) for `requiredShards`, which the caller has compared
    // with the shards; the coins are the caller's. An augment at its maximum level is not raised.
    void AugmentEvolved(AugmentType a, int requiredShards, bool isDecrease);
    // `byLevel` levels up at no cost (level rewards), up to the maximum level; a locked augment
    // becomes unlocked. Reports the levels actually gained.
    void AugmentEvolvedByLevel(AugmentType a, int byLevel, bool silent);
    // Adds shards (a negative amount takes them, with no floor); a locked augment keeps them until it
    // is unlocked. False, changing nothing, for a type neither the record nor the table holds.
    bool AddAugmentShard(AugmentType type, int amount, bool silent);
    // Level 1 for one shard; the augment grid calls it for each locked augment holding shards.
    void UnlockAugment(AugmentType type);

    // Badge of the weaponry: some augment below its maximum level can be evolved with the shards and
    // coins held.
    bool IsAtLeastOneAugmentAvailableToEvolve() const;

    // The default table; nullptr when "Data/Augments" could not be read.
    const AugmentDataTable* GetDataTable() const { return table_ ? &*table_ : nullptr; }

    // Set in the scene.
    void SetAugmentSpritesSO(std::shared_ptr<const AugmentsSpritesSO> sprites) {
        augmentSpritesSO_ = std::move(sprites);
    }
    void SetAugmentsRaritySprites(std::shared_ptr<const AugmentsRaritySpritesSo> sprites) {
        augmentsRaritySprites_ = std::move(sprites);
    }
    void SetAugmentsClassSprites(std::shared_ptr<const AugmentsClassSpritesSo> sprites) {
        augmentsClassSprites_ = std::move(sprites);
    }
    void SetOnShardsValueChangedChannel(std::shared_ptr<IntEventChannelSO> channel) {
        onShardsValueChangedChannel_ = std::move(channel);
    }
    void SetStatsByAugment(std::shared_ptr<const StatsByAugmentSO> stats) {
        statsByAugment_ = std::move(stats);
    }

protected:
    void Awake() override;
    AugmentsDataController& GetCurrentInstance() override { return *this; }
    SaveAugmentDataClass MakeDefaultProgress() override;
    // A matched cloud copy: no augment below level 0 (the definitions and the level cap come from
    // the table already).
    bool IsAcceptableCloudProgress(const SaveAugmentDataClass& progress) const override;
    void OnProgressRead() override;

private:
    const AugmentDataTable& RequireTable() const;
    std::optional<std::size_t> FindAugment(AugmentType type) const;
    SaveAugmentDataClass MatchToDefinitions(const SaveAugmentDataClass& saved) const;
    void RaiseShardsChanged(int shards) const;

    std::optional<AugmentDataTable> table_;
    std::map<AugmentType, AugmentVariant> variantsDict_;
    std::shared_ptr<const AugmentsSpritesSO> augmentSpritesSO_;
    std::shared_ptr<const AugmentsRaritySpritesSo> augmentsRaritySprites_;
    std::shared_ptr<const AugmentsClassSpritesSo> augmentsClassSprites_;
    std::shared_ptr<IntEventChannelSO> onShardsValueChangedChannel_;
    std::shared_ptr<const StatsByAugmentSO> statsByAugment_;
};

} // namespace vexium
