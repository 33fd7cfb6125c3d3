/*
 * Describes the hero as a prefab: a build function that fills an empty root with components and
 * child objects. The components that need many parts are added early and get their references near
 * the end, once the children exist. Most links are passed directly through SetParts and similar
 * setters. The initializer object comes last, because it starts the bars, the controller and the
 * powers in a fixed order.
 */
#include "hero/HeroTemplate.h"

#include "core/ui/UiPalette.h"
#include "core/utilities/SceneObjectHelpers.h"

#include "core/physics/ColliderTags.h"
#include "core/physics/GamePhysicsLayers.h"
#include "enemies/shared/CreatureInitializeController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "hero/DamageAnimatorController.h"
#include "hero/HPBarController.h"
#include "hero/HeroCdBar.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"
#include "hero/HeroModelVisualEffects.h"
#include "hero/HeroMovementController.h"
#include "hero/HeroSpotAttackConfigSo.h"
#include "hero/HeroSpotAttackControl.h"
#include "hero/HeroStatsController.h"
#include "hero/HeroTutorialController.h"
#include "weapons/AmmoVisualUnit.h"
#include "weapons/AmmoVisualUnits.h"
#include "weapons/HeroRangePulse.h"

#include <string>
#include <utility>
#include <vector>

namespace vexium {

namespace {

// Smaller than the damage circle below, which therefore reaches 0.1 units past the solid body.
constexpr float kBodyRadius = 0.35f;
// Enemies this close (plus their own radius) attack the hero.
constexpr float kDamageableRadius = 0.45f;
// Starting radii of the two range triggers; the double range reaches one unit further.
constexpr float kWeaponRangeRadius = 3.0f;
constexpr float kDoubleRangeRadius = 4.0f;
constexpr float kModelSize = 0.8f;
// The hero's own figure, weapons, counters and bars draw on a layer over every enemy's and boss's
// (which walk onto the hero), each part at its order there; the range ring stays on the floor.
constexpr const char* kHeroLayer = "Hero";
// On the hero's layer the figure is at 1, the weapons at 2, the ammo counters at 6 and the bars at
// 7, so the readouts stay visible over figure and weapons. The ring's -5 does not compete with
// these, as it is not put on that layer.
constexpr int kModelOrder = 1;
constexpr int kWeaponsOrder = 2;
constexpr int kRingOrder = -5;
// The ammo counters float over the hero's head, in small print.
constexpr float kAmmoHeight = 0.65f;
constexpr float kAmmoTextSize = 0.25f;
constexpr float kAmmoShadowOffset = 0.02f;
constexpr int kAmmoOrder = 6;
// Lets a knock-back die down instead of sliding on.
constexpr float kLinearDrag = 4.0f;
// The bars under the hero's feet: health on top, the shield over it, the reload bars below.
constexpr float kBarsHeight = -0.55f;
constexpr float kBarWidth = 0.8f;
constexpr float kHpBarHeight = 0.09f;
constexpr float kCdBarHeight = 0.05f;
// Distance between bar centres. The health bar's upper edge is at 0.045 and the shield strip's
// lower edge at 0.075 - 0.025 = 0.05, so they just miss each other. A taller bar needs a larger
// gap.
constexpr float kCdBarGap = 0.075f;
constexpr int kBarOrder = 7;
constexpr float kLevelUpEffectSize = 1.6f;
constexpr float kTooltipHeight = 1.0f;
// Slightly wider than the ring's 2.0, so the glow shows 0.05 units beyond its edge before scaling.
constexpr float kGlowSize = 2.1f;

// Lifts the part and everything under it to the hero's layer.
void OverEnemies(engine::GameObject& part, int order) {
    // The layer is set on the group, so renderers added under the part need only their own order.
    engine::SortingGroup& group = part.AddComponent<engine::SortingGroup>(order);
    group.SetSortingLayerName(kHeroLayer);
}

engine::CircleCollider2D& RangeTrigger(engine::GameObject& object, float radius) {
    engine::CircleCollider2D& range = object.AddComponent<engine::CircleCollider2D>(radius);
    // A trigger reports overlaps without blocking, so bodies can enter the range.
    range.SetIsTrigger(true);
    return range;
}

// Builds one counter from two text meshes, the number and a dark copy behind it. Both are handed
// to the unit together, so it can keep their text the same.
AmmoVisualUnit& AmmoUnit(engine::GameObject& parent, const char* name, float height) {
    engine::GameObject& object = CreateChild(parent, name);
    object.GetTransform().SetLocalPosition({0.0f, height, 0.0f});
    AmmoVisualUnit& unit = object.AddComponent<AmmoVisualUnit>();
    engine::TextMesh& text = object.AddComponent<engine::TextMesh>();
    // A child of the number, so the shadow follows wherever the number is moved.
    engine::GameObject& shadowObject = CreateChild(object, "Shadow");
    shadowObject.GetTransform().SetLocalPosition({kAmmoShadowOffset, -kAmmoShadowOffset, 0.0f});
    engine::TextMesh& shadow = shadowObject.AddComponent<engine::TextMesh>();
    // Shared settings are applied in one loop, because a difference in size or anchor would pull
    // the shadow out of line with the number.
    for (engine::TextMesh* const mesh : {&text, &shadow}) {
        mesh->SetCharacterSize(kAmmoTextSize);
        mesh->SetAnchor(engine::TextMeshAnchor::MiddleCenter);
        mesh->SetAlignment(engine::TextMeshAlignment::Center);
    }
    text.SetSortingOrder(kAmmoOrder);
    // One order lower puts the shadow behind its number but still above the weapons.
    shadow.SetSortingOrder(kAmmoOrder - 1);
    shadow.SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    unit.SetTextMeshes(text, shadow);
    return unit;
}

// A bar of the hero's: its background (when it has one), and a fill that shrinks towards the left edge as its
// x scale goes from 1 to 0 (the picture sits half a bar to the right of the fill's own point).
engine::GameObject& Bar(engine::GameObject& parent, const char* name, float y, float height, const char* back,
                        const char* fill, engine::SpriteRenderer** backRenderer = nullptr) {
    engine::GameObject& bar = CreateChild(parent, name);
    bar.GetTransform().SetLocalPosition({0.0f, y, 0.0f});
    if (back != nullptr) {
        engine::SpriteRenderer& background = bar.AddComponent<engine::SpriteRenderer>(back);
        background.SetSize({kBarWidth, height});
        background.SetSortingOrder(kBarOrder);
        // The caller's pointer is written only when a background is made; otherwise it keeps its
        // value.
        if (backRenderer != nullptr) {
            *backRenderer = &background;
        }
    }
    engine::GameObject& fillObject = CreateChild(bar, "Fill");
    // The fill's point lies on the bar's left edge, at -0.4 for a width of 0.8, and the picture is
    // centred 0.4 to its right. At an x scale of 0.5 the picture's centre moves to -0.4 + 0.2 =
    // -0.2 and its width to 0.4, so it covers -0.4 to 0 and the left edge has not moved.
    fillObject.GetTransform().SetLocalPosition({-0.5f * kBarWidth, 0.0f, 0.0f});
    engine::GameObject& picture = CreateChild(fillObject, "Picture");
    picture.GetTransform().SetLocalPosition({0.5f * kBarWidth, 0.0f, 0.0f});
    engine::SpriteRenderer& fillRenderer = picture.AddComponent<engine::SpriteRenderer>(fill);
    fillRenderer.SetSize({kBarWidth, height});
    fillRenderer.SetSortingOrder(kBarOrder + 1);
    // Returns the fill, not the bar, since the fill is what gets scaled. The bar itself is its
    // parent.
    return fillObject;
}

} // namespace

engine::Prefab HeroTemplate(HeroTemplateAssets assets) {
    // The function owns the assets it was given, so the prefab does not depend on the caller's
    // copy. It is not mutable, so building a hero cannot alter them for the next one.
    return engine::Prefab("Hero", [assets = std::move(assets)](engine::GameObject& root) {
        root.SetTag(std::string(ColliderTags::Player));
        root.SetLayer(GamePhysicsLayers::Player);

        engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
        // Without gravity the hero does not drift down the screen, and with rotation frozen a
        // collision cannot tip the figure, bars and counters over.
        body.SetGravityScale(0.0f);
        body.SetFreezeRotation(true);
        body.SetLinearDrag(kLinearDrag);
        engine::CircleCollider2D& bodyCollider = root.AddComponent<engine::CircleCollider2D>(kBodyRadius);

        HeroStatsController& stats = root.AddComponent<HeroStatsController>();
        stats.SetHeroStats(assets.heroStats);
        // Needed before the component's Awake, which takes the run's statistics from the context
        // once.
        stats.SetRunContext(assets.run);
        // Movement and controller are added here so that later parts can refer to them; their own
        // parts are set further down.
        HeroMovementController& movement = root.AddComponent<HeroMovementController>();
        HeroController& controller = root.AddComponent<HeroController>();
        // The powers come in two optional steps: add puts their components on the root now, and
        // connect links them once the hero's parts exist.
        if (assets.powers.add) {
            assets.powers.add(root);
        }

        engine::GameObject& model = CreateChild(root, "Model");
        OverEnemies(model, kModelOrder);
        engine::SpriteRenderer& picture = model.AddComponent<engine::SpriteRenderer>("Hero");
        picture.SetSize({kModelSize, kModelSize});
        picture.SetSortingOrder(kModelOrder);
        engine::Animator& animator = model.AddComponent<engine::Animator>();
        // Under the model, so the flash is lifted to the hero's layer with it, and with an
        // animator of its own, apart from the body's.
        engine::GameObject& flashObject = CreateChild(model, "DamageFlash");
        engine::Animator& flashAnimator = flashObject.AddComponent<engine::Animator>();

        HeroModelVisualEffects& looks = root.AddComponent<HeroModelVisualEffects>();
        engine::GameObject& levelUpEffect = CreateChild(root, "LevelUpEffect");
        levelUpEffect.AddComponent<engine::SpriteRenderer>("LevelUpEffect")
            .SetSize({kLevelUpEffectSize, kLevelUpEffectSize});
        // Built hidden; the visual effects component receives the object below.
        levelUpEffect.SetActive(false);
        HeroModelVisualEffects::Parts lookParts;
        lookParts.levelUpEvent = assets.levelUpEvent;
        lookParts.levelUpAnimatorObj = levelUpEffect;
        lookParts.heroModelTransform = model;
        lookParts.heroPartsRenderer = {engine::Ref<engine::SpriteRenderer>(picture)};
        looks.SetParts(std::move(lookParts));
        DamageAnimatorController& flash = root.AddComponent<DamageAnimatorController>();
        flash.SetParts(looks, flashAnimator);

        // Damage is taken on a child object with its own wider trigger, which leaves blocking to
        // the smaller solid circle on the root.
        engine::GameObject& damageableObject = CreateChild(root, "Damageable");
        damageableObject.SetLayer(GamePhysicsLayers::Player);
        engine::CircleCollider2D& contact =
            damageableObject.AddComponent<engine::CircleCollider2D>(kDamageableRadius);
        contact.SetIsTrigger(true);
        HeroDamageable& damageable = damageableObject.AddComponent<HeroDamageable>();
        // Stats, movement and animator must already exist here, which is why they are created
        // above.
        damageable.SetParts(stats, movement, &animator, contact);
        damageable.SetChannels({assets.gainHealthEvent, assets.eventWorldText, assets.hapticEvent,
                                assets.cameraShake, assets.cameraShakeConfig});
        damageable.SetDamageAnimator(flash);

        engine::GameObject& shooter = CreateChild(root, "Shooter");
        engine::GameObject& weaponRangeObject = CreateChild(root, "WeaponRange");
        // This range is marked by a tag, while the double range below is put on the player's layer
        // instead.
        weaponRangeObject.SetTag(std::string(ColliderTags::ShootRange));
        engine::CircleCollider2D& weaponRange = RangeTrigger(weaponRangeObject, kWeaponRangeRadius);
        engine::GameObject& doubleRangeObject = CreateChild(root, "DoubleRange");
        doubleRangeObject.SetLayer(GamePhysicsLayers::Player);
        engine::CircleCollider2D& doubleRange = RangeTrigger(doubleRangeObject, kDoubleRangeRadius);
        engine::GameObject& shootArea = CreateChild(root, "ShootArea");
        HeroRangePulse& ring = shootArea.AddComponent<HeroRangePulse>();
        engine::SpriteRenderer& ringPicture = shootArea.AddComponent<engine::SpriteRenderer>("ShootRange");
        // A ring of radius 1 before the weapon scales it to its range.
        ringPicture.SetSize({2.0f, 2.0f});
        ringPicture.SetSortingOrder(kRingOrder);
        // As a child of the ring the glow takes its scale: at a scale of 3 the ring is 6 units
        // across and the glow 6.3.
        engine::GameObject& glowObject = CreateChild(shootArea, "Glow");
        engine::SpriteRenderer& glow = glowObject.AddComponent<engine::SpriteRenderer>("ShootRangeGlow");
        glow.SetSize({kGlowSize, kGlowSize});
        glow.SetSortingOrder(kRingOrder - 1);
        // Alpha 0 keeps the glow invisible until something raises it.
        glow.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        ring.SetRenderers(&ringPicture, &glow);
        engine::GameObject& singleWeapon = CreateChild(root, "SingleWeapon");
        OverEnemies(singleWeapon, kWeaponsOrder);
        // Both weapon holders are always built, but the double one starts inactive, so a new hero
        // shows only the single one.
        engine::GameObject& doubleWeapon = CreateChild(root, "DoubleWeapon");
        OverEnemies(doubleWeapon, kWeaponsOrder);
        doubleWeapon.SetActive(false);
        engine::GameObject& healthBar = CreateChild(root, "HealthBar");
        OverEnemies(healthBar, kBarOrder);
        // Bars are placed relative to this object, so moving it moves the whole stack.
        healthBar.GetTransform().SetLocalPosition({0.0f, kBarsHeight, 0.0f});
        HPBarController::Parts barParts;
        barParts.wpCooldown = assets.wpCooldown;
        barParts.heroDamageable = damageable;
        barParts.hpBarFill = Bar(healthBar, "HpBar", 0.0f, kHpBarHeight, "HeroBarBack", "HeroHpFill");
        // A thin strip just above the health, so a standing shield never hides how much health is left.
        engine::GameObject& shieldFill =
            Bar(healthBar, "ShieldBar", kCdBarGap, kCdBarHeight, nullptr, "HeroShieldFill");
        // An x scale of 0 is an empty bar, so no shield shows at the start. With no background,
        // nothing else of the strip is visible either.
        shieldFill.GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
        barParts.shieldBarFill = shieldFill;
        std::vector<HPBarController::CdBars::KeyValuePair> cdBars;
        // The bars stack downwards: index 0 sits at -0.075 and index 1 at -0.15 from the health
        // bar, which is -0.625 and -0.7 from the hero's centre.
        for (int index = 0; index < 2; ++index) {
            // Bar fills this in because a background name is passed below. Passing nullptr for the
            // background would leave it null, and it is dereferenced for SetParts.
            engine::SpriteRenderer* back = nullptr;
            engine::GameObject& fill =
                Bar(healthBar, index == 0 ? "CdBar0" : "CdBar1", -kCdBarGap * static_cast<float>(index + 1),
                    kCdBarHeight, "HeroCdBack", "HeroCdFill", &back);
            // Steps up from the fill to the bar object, so that HeroCdBar sits above both the
            // background and the fill it is given.
            engine::GameObject& barObject = fill.GetTransform().Parent()->GetGameObject();
            HeroCdBar& cdBar = barObject.AddComponent<HeroCdBar>();
            cdBar.SetParts(fill, *back);
            // The index is the key under which the bar is stored, so it must be different for each
            // bar.
            cdBars.emplace_back(index, engine::Ref<HeroCdBar>(cdBar));
        }
        barParts.cdBarsFill = HPBarController::CdBars(std::move(cdBars));
        barParts.spotAnimatedColor = ui_palette::kReloadGlow;
        // On the root, not on the health bar, and added once the parts list is complete.
        HPBarController& bars = root.AddComponent<HPBarController>();
        bars.SetParts(std::move(barParts));

        engine::GameObject& tooltip = CreateChild(root, "Tooltip");
        // Order 9 clears the bar backgrounds at 7 and their fills at 8.
        OverEnemies(tooltip, kBarOrder + 2);
        tooltip.GetTransform().SetLocalPosition({0.0f, kTooltipHeight, 0.0f});
        tooltip.AddComponent<engine::SpriteRenderer>("HeroTooltip").SetSortingOrder(kBarOrder + 2);
        tooltip.SetActive(false);
        // The controller lives on the root because the tooltip starts inactive, and a component
        // placed on it would be inactive too.
        root.AddComponent<HeroTutorialController>().SetParts(tooltip, assets.startTutorialEvent,
                                                             assets.levelUpEvent);
        engine::GameObject& bulletCounter = CreateChild(root, "BulletCounter");
        OverEnemies(bulletCounter, kAmmoOrder);
        AmmoVisualUnits& ammo = bulletCounter.AddComponent<AmmoVisualUnits>();
        // Top is 0.2 units above Bottom, while Single shares Bottom's place. C++ leaves the order
        // of argument evaluation open, so the order of these three children is not fixed and
        // nothing should rely on it.
        ammo.SetUnits(AmmoUnit(bulletCounter, "Single", kAmmoHeight),
                      AmmoUnit(bulletCounter, "Top", kAmmoHeight + 0.2f),
                      AmmoUnit(bulletCounter, "Bottom", kAmmoHeight));

        // From here on the objects are wired together. Movement gets the model, the bars and the
        // counter as separate objects beside the physics body.
        movement.SetInput(assets.inputReader);
        movement.SetModel(model);
        movement.SetBody(body);
        movement.SetHealthBar(healthBar);
        movement.SetBulletCounter(bulletCounter);

        // Filled only now because it refers to children from all over the tree. A new part has to
        // be created above this point and assigned before SetParts.
        HeroController::Parts parts;
        parts.heroDamageable = damageable;
        parts.heroMovementController = movement;
        parts.heroCircleCollider = bodyCollider;
        parts.shooterObj = shooter;
        parts.shootRange = ring;
        parts.weaponRange = weaponRange;
        parts.doubleRange = doubleRange;
        parts.singleWeapon = singleWeapon;
        parts.doubleWeapon = doubleWeapon;
        parts.ammoVisualUnits = ammo;
        parts.heroModelVisualEffects = looks;
        controller.SetParts(parts);

        HeroSpotAttackControl::Parts spotParts;
        spotParts.heroController = controller;
        spotParts.heroMovementController = movement;
        spotParts.heroDamageable = damageable;
        // A default-built config: the bonus comes on after 0.5 s of standing, is checked every 0.1
        // s and sets both factors to 0.8.
        spotParts.heroSpotAttackConfig = std::make_shared<const HeroSpotAttackConfigSo>();
        root.AddComponent<HeroSpotAttackControl>().SetParts(std::move(spotParts));

        std::vector<engine::Ref<engine::Component>> powers;
        // Without a connect function the list stays empty, and only the bars and the controller
        // are initialised.
        if (assets.powers.connect) {
            powers = assets.powers.connect(root, controller, stats, damageable);
        }

        // Last of the hero's objects, so everything else is active when the hero initialises and the
        // weapon it equips starts working at once.
        CreatureInitializeController& initializer =
            CreateChild(root, "Initializer").AddComponent<CreatureInitializeController>();
        // The bars first, so they see the weapons-spawn event of the first equip.
        std::vector<engine::Ref<engine::Component>> initializeOrder = {
            engine::Ref<engine::Component>(bars), engine::Ref<engine::Component>(controller)};
        // The powers go last, in the order connect returned them, so they start with the
        // controller already initialised.
        initializeOrder.insert(initializeOrder.end(), powers.begin(), powers.end());
        initializer.SetInitializeControllers(std::move(initializeOrder));
        // Switched on after the list is set, so an automatic start has the full order to work
        // through.
        initializer.SetAutoInitializeOnEnableAvailable(true);
    });
}

} // namespace vexium
