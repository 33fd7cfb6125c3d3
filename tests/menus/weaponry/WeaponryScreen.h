/*
 * Prepares what the weaponry page reads (pictures, weapon configs, the not-enough prompt, a
 * canvas) and then builds the page inactive. A test shapes levels, shards and coins first and
 * calls Open after that, which activates the page and runs a frame. Later changes go to the same
 * data controllers, and the test redraws the panel through Equipment().UpdateUI or lets an event
 * do it. The reading helpers look objects up by scene name at every call, so they follow whatever
 * the page has rebuilt.
 */
#pragma once

// The weaponry page as the menu composes it, on a player of its own, headless: the equipment panel,
// the cards, the info panel and the slot picker, with helpers to shape the weapons and augments and
// to read what the page shows.

#include "menus/MenuPlayer.h"

#include "composition/WeaponryPageScene.h"
#include "data/ItemPictureTables.h"
#include "data/augments/AugmentsDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "flow/GameAssets.h"
#include "menus/notenough/NotEnoughResources.h"
#include "menus/weaponry/AugmentsInfoController.h"
#include "menus/weaponry/AugmentsShadowPicker.h"
#include "menus/weaponry/WeaponInfoController.h"
#include "menus/weaponry/WeaponryEquipmentController.h"
#include "menus/weaponry/WeaponryInfoController.h"
#include "menus/weaponry/WeaponryMenuController.h"
#include "weapons/WeaponTemplates.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace weaponry_test {

class WeaponryScreen {
public:
    WeaponryScreen() : assets_(vexium::GameAssets::CreateDefault()) {
        engine::World& world = player_.World();
        // The augments' pictures as the game's screens name them in the look table.
        auto sprites = std::make_shared<vexium::AugmentsSpritesSO>();
        // Gives every augment type a picture id made from its name, so Ricochet gets
        // "AugmentRicochet". Tests compare against these ids, and so does the search for an item
        // by its icon.
        for (const auto& entry : vexium::EnumNames<vexium::AugmentType>::entries) {
            sprites->augmentsSprites.push_back({entry.value, "Augment" + std::string(entry.name)});
        }
        Augments().SetAugmentSpritesSO(std::move(sprites));
        // The tables are optional: if they cannot be loaded, the weapon and class pictures stay
        // unset and the page is built all the same.
        if (const std::optional<vexium::ItemPictureTables> pictures =
                vexium::ItemPictureTables::Load(world.Assets())) {
            Weapons().SetWeaponSpritesSO(pictures->weaponSprites);
            Augments().SetAugmentsClassSprites(pictures->augmentClassSprites);
        }
        // The configs get their channels from the same assets_ that the page is built with, so
        // weapons and page share one set of events.
        Weapons().SetWeaponWeaponSO(
            vexium::WeaponTemplates::LoadConfigs(world.Assets(), assets_->weaponChannels));
        engine::GameObject& prompt = world.CreateGameObject("NotEnoughResources");
        vexium::NotEnoughResources& resources = prompt.AddComponent<vexium::NotEnoughResources>();
        const auto part = [&world, &prompt](const char* name) -> engine::GameObject& {
            return world.CreateGameObject(name, &prompt.GetTransform());
        };
        // The last four names are the ones TakePrompt looks for in the world, so a name changed
        // here has to change there too.
        resources.SetSceneObjects(
            {part("PromptMain"), part("Coins"), part("Gems"), part("Shards"), part("Vexiums")});
        engine::GameObject& ui = world.CreateGameObject("MainMenuUI");
        ui.AddComponent<engine::Canvas>();
        engine::CanvasScaler& scaler = ui.AddComponent<engine::CanvasScaler>();
        // A portrait layout of 1080 by 1920 units, which the page stretches to fill.
        scaler.SetReferenceResolution({1080.0f, 1920.0f});
        page_ = &engine::CreateUiObject(world, "WeaponryPage", &ui.GetTransform());
        engine::EnsureRectTransform(*page_).StretchToParent();
        // Switched off before its content is built, so nothing on it is visible until Open.
        page_->SetActive(false);
        built_ = vexium::BuildWeaponryPage(world, *assets_, *page_, nullptr);
    }

    menu_test::MenuPlayer& Player() { return player_; }
    engine::World& World() { return player_.World(); }
    vexium::WeaponDataController& Weapons() { return *vexium::WeaponDataController::I(); }
    vexium::AugmentsDataController& Augments() { return *vexium::AugmentsDataController::I(); }
    const vexium::EconomySO& Economy() { return *Player().Hub().GetEconomySO(); }
    const vexium::GameAssets& Assets() { return *assets_; }

    vexium::WeaponryMenuController& Menu() { return *built_.menu; }
    const vexium::WeaponryPage& Page() const { return built_; }
    vexium::WeaponryEquipmentController& Equipment() { return *built_.equipment; }
    vexium::WeaponInfoController& WeaponCard() { return *built_.weaponCard; }
    vexium::AugmentsInfoController& AugmentCard() { return *built_.augmentCard; }
    vexium::AugmentsShadowPicker& Picker() { return *built_.picker; }
    vexium::WeaponryInfoController& Info() { return *built_.info; }

    // Opens the page as the navigation does, and lets a frame pass.
    void Open() {
        page_->SetActive(true);
        player_.Frames(1);
    }

    // The equipped weapon at `level`, with every slot its level opens.
    void SetEquippedLevel(int level) {
        // The controller takes a step, not a target, so the difference is passed: from level 1 to
        // 3 the step is 2, and asking for the present level gives 0.
        const vexium::WeaponVariant weapon = Weapons().GetEquippedWeapon();
        Weapons().WeaponEvolvedByLevel(weapon.Type, level - weapon.Level, true);
    }
    // An augment unlocked at `level` with `shards`.
    void Own(vexium::AugmentType type, int level, int shards = 0) {
        const vexium::AugmentVariant augment = Augments().GetAugmentByType(type);
        Augments().AugmentEvolvedByLevel(type, level - augment.Level, true);
        // The shard count is read again after the level change, so the difference is right even if
        // evolving touched the shards. With 5 held and 2 wanted, it passes -3.
        Augments().AddAugmentShard(type, shards - Augments().GetAugmentByType(type).ShardsAmount, true);
    }
    void SetCoins(int coins) {
        // Coins go through the hub's own reward and spend calls, as a difference: with 100 held,
        // SetCoins(30) spends 70. An equal amount calls neither.
        const int held = Player().Hub().Progress().CurrentCoinsAmount;
        if (coins > held) {
            Player().Hub().CoinsRewarded(coins - held, true);
        } else if (coins < held) {
            Player().Hub().CoinsSpend(held - coins);
        }
    }
    // Returned by value, so the list is a snapshot; ask again after a tap.
    std::vector<vexium::AugmentType> Slots() { return Weapons().GetEquippedAugments(); }

    // The resource the not-enough prompt names now; "" while it is closed. Closes it.
    std::string TakePrompt() {
        vexium::NotEnoughResources* const prompt = vexium::NotEnoughResources::I();
        if (prompt == nullptr || !prompt->IsShown()) {
            return "";
        }
        std::string shown;
        // Names are joined in this order, so two active parts would give "CoinsGems" and fail a
        // comparison with either one. They are read before Hide, while the parts are still active.
        for (const char* name : {"Coins", "Gems", "Shards", "Vexiums"}) {
            const engine::GameObject* const part = World().Find(name);
            if (part != nullptr && part->ActiveInHierarchy()) {
                shown += name;
            }
        }
        prompt->Hide();
        return shown;
    }

    // What an active text of that name reads; "(none)" when it is hidden or missing.
    std::string Shown(std::string_view name) {
        // Hidden objects are passed over here and in IsShown. ButtonOf, ImageOf and TextOf pass
        // true instead, so that a test can also reach an object that is not visible.
        const engine::Text* const text = engine::FindUi<engine::Text>(World(), name);
        return text != nullptr ? text->GetText() : "(none)";
    }
    bool IsShown(std::string_view name) {
        return engine::FindUi<engine::RectTransform>(World(), name) != nullptr;
    }
    // Tells whether the click was taken: a button that is not interactable, such as a closed slot,
    // gives false.
    bool Press(std::string_view button) { return engine::ClickButton(World(), button); }
    engine::Button* ButtonOf(std::string_view name) {
        return engine::FindUi<engine::Button>(World(), name, true);
    }
    engine::Image* ImageOf(std::string_view name) {
        return engine::FindUi<engine::Image>(World(), name, true);
    }
    engine::Text* TextOf(std::string_view name) { return engine::FindUi<engine::Text>(World(), name, true); }

private:
    // Declared first, so the world exists before anything is built in it and is destroyed last.
    // page_ and the pointers in built_ refer to objects of that world and own nothing.
    menu_test::MenuPlayer player_;
    std::shared_ptr<const vexium::GameAssets> assets_;
    engine::GameObject* page_ = nullptr;
    vexium::WeaponryPage built_;
};

} // namespace weaponry_test
