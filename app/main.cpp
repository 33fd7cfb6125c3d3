#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/platform/InputScript.h"
#include "flow/GameInstaller.h"

#include <iostream>

namespace {
int BadArguments(const std::string& message) {
    std::cerr << "vexium: " << message << "\n" << engine::LaunchUsage("vexium");
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const engine::LaunchParseResult parsed = engine::ParseLaunchOptions(args);
    if (!parsed.error.empty()) {
        return BadArguments(parsed.error);
    }
    if (parsed.showHelp) {
        std::cout << engine::LaunchUsage("vexium");
        return 0;
    }
    engine::InputScript::ParseResult script;
    if (!parsed.options.inputScript.empty()) {
        script = engine::InputScript::LoadFile(parsed.options.inputScript);
        if (!script.Ok()) {
            return BadArguments("--input-script " + parsed.options.inputScript.string() + ": " +
                                script.error);
        }
    }
    engine::Application app(parsed.options, "vexium");
    vexium::InstallGame(app.GetWorld());
    app.SetScriptedInput(std::move(script.events));
    return app.Run();
}
