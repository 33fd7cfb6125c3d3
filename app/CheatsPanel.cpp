/*
 * Draws the game's cheat panel as an ImGui window and finds the command line option that asks for
 * it. The game's own cheats object holds the shown state: Toggle flips it, IsOpen reads it and the
 * window's close box clears it. Toggle and Build look the object up through Find and do nothing
 * when the world has none.
 */
#include "CheatsPanel.h"

#include "engine/core/World.h"
#include "hud/Cheats.h"

#include <imgui.h>

#include <functional>

namespace vexium_app {

namespace {

// One row of two buttons: the true and the false of an operation.
void Pair(const char* label, const char* yes, const char* no, const std::function<void(bool)>& operation) {
    // ImGui derives a button's identity from its label, and rows repeat labels: both kinds of keys
    // use +5 and -5. The pushed row label keeps their clicks apart, and each push needs the pop at
    // the end.
    ImGui::PushID(label);
    ImGui::TextUnformatted(label);
    ImGui::SameLine(150.0f);
    if (ImGui::Button(yes)) {
        operation(true);
    }
    ImGui::SameLine();
    if (ImGui::Button(no)) {
        operation(false);
    }
    ImGui::PopID();
}

bool Wide(const char* label) {
    return ImGui::Button(label, ImVec2(-1.0f, 0.0f));
}

} // namespace

vexium::Cheats* CheatsPanel::Find(engine::World& world) {
    // The search runs again as long as the cached reference yields null, so a panel that appears
    // later is still picked up.
    if (cheats_.Get() == nullptr) {
        cheats_ = world.FindObjectOfType<vexium::Cheats>(true);
    }
    return cheats_.Get();
}

void CheatsPanel::Toggle(engine::World& world) {
    vexium::Cheats* const cheats = Find(world);
    if (cheats == nullptr) {
        return;
    }
    if (cheats->IsShown()) {
        cheats->Hide();
    } else {
        cheats->Show();
    }
}

// Looks at the cached reference without searching, so the answer is false until Toggle or Build
// has found the panel.
bool CheatsPanel::IsOpen(engine::World& /*world*/) {
    const vexium::Cheats* const cheats = cheats_.Get();
    return cheats != nullptr && cheats->IsShown();
}

void CheatsPanel::Build(engine::World& world) {
    vexium::Cheats* const cheats = Find(world);
    if (cheats == nullptr) {
        return;
    }
    ImGui::SetNextWindowPos(ImVec2(12.0f, 12.0f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(330.0f, 430.0f), ImGuiCond_FirstUseEver);
    bool open = true;
    // Begin returns false for a collapsed window, yet ImGui requires End all the same, which is
    // why End stands outside this block.
    if (ImGui::Begin("Cheats", &open)) {
        if (!shownLastFrame_) {
            ImGui::SetScrollY(0.0f);
        }
        if (Wide(cheats->GodModeText().c_str())) {
            cheats->ToggleGodMode();
        }
        if (Wide(cheats->SkipToBossText().c_str())) {
            cheats->ToggleSkipToBoss();
        }
        ImGui::Separator();
        Pair("Player level", "+1", "-1", [cheats](bool e) { cheats->UpdatePlayerLevel(e); });
        Pair("Energy", "+10", "-5", [cheats](bool e) { cheats->UpdateEnergy(e); });
        Pair("Gems", "+1000", "-1000", [cheats](bool e) { cheats->UpdateGems(e); });
        Pair("Vexium", "+10", "-10", [cheats](bool e) { cheats->UpdateVexiums(e); });
        Pair("Coins", "+10000", "-10000", [cheats](bool e) { cheats->UpdateCoins(e); });
        Pair("Lab keys", "+5", "-5", [cheats](bool e) { cheats->UpdateLabKeys(e); });
        Pair("Secret keys", "+5", "-5", [cheats](bool e) { cheats->UpdateSecretKeys(e); });
        Pair("All shards", "+15", "-15", [cheats](bool e) { cheats->AddAllShards(e); });
        Pair("Augment test mode", "On", "Off", [cheats](bool e) { cheats->ChangeAugmentsTestState(e); });
        ImGui::Separator();
        if (Wide("Next location")) {
            cheats->UpdateLocation();
        }
        if (Wide("Every weapon +1 level")) {
            cheats->UnlockAllWeapons();
        }
        if (Wide("Skip tutorial")) {
            cheats->SkipTutorial();
        }
        ImGui::Separator();
        if (Wide("Reset data")) {
            cheats->ResetData();
        }
    }
    ImGui::End();
    shownLastFrame_ = open;
    // ImGui clears the flag when the close box is clicked; hiding waits until the window has been
    // finished with End.
    if (!open) {
        cheats->Hide();
    }
}

DebugPanelParseResult ParseDebugPanelOption(const std::vector<std::string>& args) {
    DebugPanelParseResult result;
    for (const std::string& arg : args) {
        if (arg == CheatsPanel::kOption) {
            result.requested = true;
        } else {
            result.rest.push_back(arg);
        }
    }
    return result;
}

std::string DebugPanelUsage() {
    return "  --debug-panel        the developer panel in the menu's window (F1); always there in "
           "development builds\n";
}

} // namespace vexium_app
