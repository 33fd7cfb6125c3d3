// The preference store loading an arbitrary prefs.json: it never fails to start, and whatever it
// took survives its own save into a new store unchanged.

#include "engine/persist/DataFolder.h"
#include "engine/persist/PreferenceStore.h"
#include "engine/platform/Log.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace {

// One folder per run of the target, so that two runs side by side (or a run beside the tests) never
// write into each other's folder. The fuzzer ends without running exit handlers, so no run removes
// its own folder: each run removes those of the runs that have ended.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        // Every save flushes to the disk: in memory that costs nothing, so many more inputs run.
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        engine::Log::SetStderrEnabled(false);
        const std::string prefix = "vexium-fuzz-prefs-" + std::to_string(::getuid()) + "-";
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(base, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) != 0) {
                continue;
            }
            const std::string pid = name.substr(prefix.size());
            if (!pid.empty() && pid.find_first_not_of("0123456789") == std::string::npos &&
                ::kill(static_cast<pid_t>(std::stol(pid)), 0) != 0 && errno == ESRCH) {
                std::filesystem::remove_all(entry.path(), ec);
            }
        }
        return base / (prefix + std::to_string(::getpid()));
    }();
    return folder;
}

bool SameFloat(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = Folder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "prefs.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::PreferenceStore prefs{engine::DataFolder(folder)};
    // The keys the game reads, whatever the file held.
    for (const char* key : {"musicStatus", "sfxStatus", "TPI.bin", "fsd_pp_cc", "a"}) {
        (void)prefs.GetInt(key, 1);
        (void)prefs.GetFloat(key, 0.5f);
        (void)prefs.GetString(key, "x");
    }
    prefs.SetInt("fuzz", 1);
    if (!prefs.Save()) {
        std::abort();
    }
    const engine::PreferenceStore reloaded{engine::DataFolder(folder)};
    for (const char* key : {"musicStatus", "TPI.bin", "fsd_pp_cc", "a", "fuzz"}) {
        if (prefs.HasKey(key) != reloaded.HasKey(key) || prefs.GetInt(key) != reloaded.GetInt(key) ||
            !SameFloat(prefs.GetFloat(key), reloaded.GetFloat(key)) ||
            prefs.GetString(key) != reloaded.GetString(key)) {
            std::abort();
        }
    }
    return 0;
}
