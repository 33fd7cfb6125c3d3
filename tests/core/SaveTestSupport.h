#pragma once

// Helpers for the tests of the save files: a data folder that outlives one game session, and a
// session (a world on that folder) that starts the way a new process does.

#include "core/services/GameInstance.h"
#include "core/services/ServicesContainer.h"
#include "data/hub/AuthConnectionProvider.h"
#include "engine/core/World.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "support/TempFolder.h"
#include <string>
#include <vector>

namespace save_test {

using test_support::TempFolder;

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The names of the files in the folder that start with `prefix`.
inline std::vector<std::string> FilesStartingWith(const std::filesystem::path& folder,
                                                  const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) {
            names.push_back(name);
        }
    }
    return names;
}

// The ways a save file is damaged on disk.
enum class Damage { CutShort, FlippedByte };

inline std::string Damaged(std::string bytes, Damage damage) {
    if (damage == Damage::CutShort) {
        bytes.resize(bytes.size() / 2);
    } else {
        bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x10);
    }
    return bytes;
}

// One run of the game on a data folder, in a game instance of its own. A new session on the same
// folder is a restart: nothing the game keeps is carried over from the one before.
class Session {
public:
    // `faults`, when given, fails the data folder's file operations as it says.
    Session(const std::filesystem::path& root, engine::NetworkReachability network,
            std::shared_ptr<engine::FileFaults> faults = nullptr) {
        engine::WorldSettings settings;
        settings.dataRoot = root;
        settings.fileFaults = std::move(faults);
        world_ = std::make_unique<engine::World>(settings);
        world_->Net().SetReachability(network);
    }

    engine::World& World() { return *world_; }

private:
    vexium::GameInstance game_;
    std::unique_ptr<engine::World> world_;
};

constexpr engine::NetworkReachability kOffline = engine::NetworkReachability::NotReachable;
constexpr engine::NetworkReachability kOnline = engine::NetworkReachability::ReachableViaLocalAreaNetwork;

} // namespace save_test
