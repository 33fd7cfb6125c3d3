#pragma once

#include "composition/OfferPopUpsScene.h"
#include "flow/GameAssets.h"
#include "menus/home/HomeMenuController.h"

namespace engine {
class GameObject;
class Transform;
class World;
} // namespace engine

namespace vexium {

class GameStartTransnition;

// The start-of-run fade under `parent`: a canvas of its own over everything the menu shows, hidden
// until a page starts a run.
GameStartTransnition& BuildStartTransition(engine::World& world, engine::Transform& parent);

// Fills the home page under the menu's root interface, below its location panel: a row of the
// tasks, calendar and chapter chest buttons with their locked looks and red dots, a row of the piggy
// bank and special offer buttons with their countdowns, and Play with its energy cost at the bottom.
// The feature buttons' clicks go to `hooks`.
//
//   HomePage (HomeMenuController)
//   └── Panel
//       ├── TasksButton / TasksButtonLocked          (TasksBadge on the open look)
//       ├── MonthlyLoginButton / MonthlyLoginButtonLocked (MonthlyLoginBadge)
//       ├── ChapterChestButton                        (ChapterChestBadge)
//       ├── PiggyBankButton: PiggyBankGlow, PiggyBankTitle, PiggyBankAmount
//       ├── SpecialOfferButton: SpecialOfferTimer; SpecialOfferButtonClosed: SpecialOfferTimer2
//       └── PlayButton
HomeMenuController& BuildHomePage(engine::World& world, const GameAssets& assets,
                                  engine::GameObject& mainMenuUI, const OfferPopUps& popups,
                                  GameStartTransnition& transition, HomeMenuController::FeatureHooks hooks);

} // namespace vexium
