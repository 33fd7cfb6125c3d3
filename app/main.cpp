#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const engine::LaunchParseResult parsed = engine::ParseLaunchOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "vexium: " << parsed.error << "\n" << engine::LaunchUsage("vexium");
        return 2;
    }
    if (parsed.showHelp) {
        std::cout << engine::LaunchUsage("vexium");
        return 0;
    }
    engine::Application app(parsed.options);
    return app.Run();
}
