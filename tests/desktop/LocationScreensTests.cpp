// A location's own hazards as the screen shows them: the Swamp's patches of mud lie on its floor,
// drawn where the hero walks into them.

#include "core/SaveTestSupport.h"
#include "core/services/ServicesContainer.h"
#include "data/locations/LocationsDataService.h"
#include "enemies/shared/LocationController.h"
#include "engine/desktop/OffscreenShot.h"
#include "engine/desktop/PngFile.h"
#include "engine/render/SpriteRenderer.h"
#include "hero/SlowPlayer.h"
#include "hud/HudTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace vexium;

namespace {

class LocationScreensTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        World().GetScreen().width = 540;
        World().GetScreen().height = 960;
        const char* dir = std::getenv("VEXIUM_SCREENSHOT_DIR");
        shots_ = dir != nullptr && *dir != '\0' ? std::filesystem::path(dir) : folder_.Path();
        std::filesystem::create_directories(shots_);
    }
    engine::desktop::RgbaImage Shoot(const char* name) {
        const std::filesystem::path file = shots_ / name;
        EXPECT_TRUE(engine::desktop::WriteOffscreenShot(World(), file));
        std::string error;
        std::optional<engine::desktop::RgbaImage> picture = engine::desktop::ReadPng(file, error);
        EXPECT_TRUE(picture.has_value()) << error;
        return picture.value_or(engine::desktop::RgbaImage{});
    }

    std::filesystem::path shots_;
};

TEST_F(LocationScreensTest, TheSwampsMudIsDrawnOnItsFloor) {
    constexpr int kSwamp = 3;
    ServicesContainer::GetService<LocationsDataService>()->SubmitActiveLocation(kSwamp);
    StartRun();
    Advance(0.5);
    std::vector<SlowPlayer*> zones =
        Manager().ActiveLocation()->GetGameObject().GetComponentsInChildren<SlowPlayer>(true);
    ASSERT_FALSE(zones.empty());
    const engine::desktop::RgbaImage withMud = Shoot("drawn-swamp-mud.png");
    for (SlowPlayer* const zone : zones) {
        for (engine::SpriteRenderer* const look :
             zone->GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
            look->SetEnabled(false);
        }
    }
    Advance(0.05);
    const engine::desktop::RgbaImage without = Shoot("drawn-swamp-no-mud.png");
    ASSERT_EQ(withMud.pixels.size(), without.pixels.size());
    ASSERT_FALSE(withMud.pixels.empty());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < withMud.pixels.size(); ++i) {
        changed += withMud.pixels[i] != without.pixels[i] ? 1 : 0;
    }
    // The one patch in view at the start (a circle 1.6 units round, at 80 pixels a unit) is
    // thousands of pixels; a frame of enemies walking in would not explain so many.
    EXPECT_GT(changed, 4u * 5000u);
}

} // namespace
