#pragma once

#include <string_view>

namespace engine {

enum class RuntimePlatform { Linux, Windows, MacOS, Android, IPhone };

constexpr std::string_view RuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::Linux:
        return "Linux";
    case RuntimePlatform::Windows:
        return "Windows";
    case RuntimePlatform::MacOS:
        return "MacOS";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhone:
        return "IPhone";
    }
    return "Unknown";
}

// The platform this program was built for.
constexpr RuntimePlatform BuildPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
    return RuntimePlatform::MacOS;
#elif defined(_WIN32)
    return RuntimePlatform::Windows;
#else
    return RuntimePlatform::Linux;
#endif
}

} // namespace engine
