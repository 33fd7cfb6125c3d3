/*
 * Compares the installed version with the remote minimum and shows or hides the update popup.
 * Start registers the check for the settings event and does not run it itself, so the popup keeps
 * its state until that event fires or CheckVersion is called. Parsing is strict: one unreadable
 * version makes the comparison undecided.
 */
#include "menus/settings/VersionUpdate.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "flow/InitializeManager.h"
#include "online/platform/RemoteSettingsProvider.h"

#include <array>
#include <charconv>
#include <string>

namespace vexium {

namespace {

// Two to four dotted non-negative parts; a part not given reads -1, below every given one.
std::optional<std::array<long long, 4>> ParseVersion(std::string_view text) {
    std::array<long long, 4> parts{-1, -1, -1, -1};
    std::size_t count = 0;
    std::size_t at = 0;
    while (true) {
        const std::size_t dot = text.find('.', at);
        const std::string_view part =
            text.substr(at, dot == std::string_view::npos ? text.size() - at : dot - at);
        // Rejects a fifth part and empty parts, so "1..2" and "1.2." both fail.
        if (count == parts.size() || part.empty()) {
            return std::nullopt;
        }
        long long value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be digits: "2b" stops early, a huge number reports overflow, and a
        // negative one could be mistaken for the -1 of a missing part.
        if (error != std::errc() || end != part.data() + part.size() || value < 0) {
            return std::nullopt;
        }
        parts[count++] = value;
        if (dot == std::string_view::npos) {
            break;
        }
        at = dot + 1;
    }
    if (count < 2) {
        return std::nullopt;
    }
    return parts;
}

} // namespace

std::optional<bool> VersionUpdate::IsOlder(std::string_view installed, std::string_view minimum) {
    const std::optional<std::array<long long, 4>> mine = ParseVersion(installed);
    const std::optional<std::array<long long, 4>> least = ParseVersion(minimum);
    if (!mine || !least) {
        return std::nullopt;
    }
    // Arrays compare from the left as numbers, so 1.9 is older than 1.10.
    return *mine < *least;
}

void VersionUpdate::Start() {
    RemoteSettingsProvider::OnSettingsUpdatedEvent().AddListener(settingsToken_, [this] { CheckVersion(); });
}

void VersionUpdate::CheckVersion() {
    const std::optional<bool> older = IsOlder(GetWorld().System<engine::Device>().ApplicationVersion(),
                                              RemoteSettingsProvider::MinSupportedVersionNumber());
    // An undecided comparison leaves the popup as it was.
    if (!older) {
        InitializeManager::Log(GetWorld(), kCheckFailedText);
        return;
    }
    if (engine::GameObject* const popup = updatePopUp_.Get()) {
        popup->SetActive(*older);
    }
}

void VersionUpdate::OnUpdateClick() {
    GetWorld().System<engine::Device>().OpenUrl(storeUrl_);
}

void VersionUpdate::OnCloseClick() {
    GetWorld().System<engine::Device>().Quit();
}

} // namespace vexium
