#pragma once

#include "engine/core/World.h"

#include <string>
#include <string_view>
#include <vector>

namespace vexium {

// The provider word that ends the names of the player's local save files: "playGames" for the set
// written while the device had a network connection, "offline" for the set written without one.
//
// The word is chosen once per game instance (the executable keeps one for its whole run) and data
// folder, at the first file access, and kept from then on: a device that loses or regains its
// network while the game runs goes on reading and writing the set it started with, so the player
// never looks reset halfway through a session. At that choice,
// when no file of the current network's set exists but files of the other set do, the other set is
// taken, so a player who played online and starts offline (or the reverse) keeps the progress.
class AuthConnectionProvider {
public:
    AuthConnectionProvider() = delete;

    static constexpr std::string_view kOnlineProvider = "playGames";
    static constexpr std::string_view kOfflineProvider = "offline";

    static std::string GetLastAuthProvider(engine::World& world);

    // The names of every save file that carries a provider word, with both words.
    static std::vector<std::string> SaveFileNamesOfBothSets();

    // Whether any save file of the set of this word exists in the folder.
    static bool IsSaveFileSetPresent(const engine::DataFolder& folder, std::string_view provider);
};

} // namespace vexium
