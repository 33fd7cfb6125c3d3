/*
 * Runs the world in an SDL window. Open builds the session, window, painter and sound in turn and
 * installs the input feeder, device and audio backends into the world's systems, which the
 * destructor takes out again. Each frame then has two halves: BeginFrame applies device requests,
 * drains the SDL events and refreshes the screen size, and EndFrame paints the world, lays the
 * developer panel over it and presents. Events are offered to the window's own keys, then the open
 * panel, the controllers and last the game's input.
 */
#include "engine/desktop/DesktopFrontEnd.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/desktop/DesktopDevice.h"
#include "engine/desktop/DesktopInput.h"
#include "engine/desktop/SdlKeyNames.h"
#include "engine/device/Device.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace engine::desktop {

namespace {

// A resource that yields no JSON gives a default-built table, and problems found while reading are
// logged without stopping the load, so the front end still opens.
template <class Table> Table LoadTable(const World& world, std::string_view path) {
    std::vector<std::string> problems;
    const std::optional<nlohmann::json> json = world.Assets().LoadJson(path);
    Table table = json ? Table::FromJson(*json, problems) : Table{};
    for (const std::string& problem : problems) {
        Log::Warning("Desktop: " + std::string(path) + ": " + problem);
    }
    return table;
}

// A phone held upright: 9 by 16, as tall as the display allows up to 960 points.
void PhoneShapedSize(int& width, int& height) {
    // These bounds stand when SDL cannot report the display's.
    SDL_Rect usable{0, 0, 1280, 1000};
    SDL_GetDisplayUsableBounds(0, &usable);
    // For 1000 usable points the height is 900 and the width 506; for 1080, 972 is clamped to 960
    // and the width is 540.
    height = std::clamp(static_cast<int>(usable.h * 0.9), 320, 960);
    width = height * 9 / 16;
}

} // namespace

std::unique_ptr<DesktopFrontEnd> DesktopFrontEnd::Open(World& world, DesktopOptions options) {
    // The early returns below destroy a half-built front end, so the destructor has to cope with
    // whichever members are still unset.
    std::unique_ptr<DesktopFrontEnd> frontEnd(new DesktopFrontEnd(world, std::move(options)));
    std::string error;
    frontEnd->session_ = SdlSession::Start(error);
    if (!frontEnd->session_) {
        Log::Info("Desktop: " + error + ": running without a window");
        return nullptr;
    }
    int width = frontEnd->options_.width;
    int height = frontEnd->options_.height;
    // One missing dimension replaces both, so a width given without a height is ignored.
    if (width <= 0 || height <= 0) {
        PhoneShapedSize(width, height);
    }
    frontEnd->window_ = DesktopWindow::Open(frontEnd->options_.title, width, height, error);
    if (!frontEnd->window_) {
        Log::Info("Desktop: cannot open a window (" + error + "): running without one");
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    Log::Info("Desktop: window " + std::to_string(width) + "x" + std::to_string(height) + " on the " +
              frontEnd->window_->RendererName() + " renderer of the " +
              (driver != nullptr ? driver : "unknown") + " display");
    frontEnd->painter_ = std::make_unique<FramePainter>(LoadTable<LookTable>(world, LookTable::kAssetPath));

    // The window is the player's devices, sound and phone: it brings the systems it feeds.
    frontEnd->input_ = &world.System<InputSystem>().AddFeeder<DesktopInput>();
    frontEnd->controllers_.OpenAll();
    world.System<Device>().SetBackend(std::make_unique<DesktopDevice>(frontEnd->controllers_));
    frontEnd->deviceInstalled_ = true;
    frontEnd->mixer_ = MixerDevice::Open();
    if (frontEnd->mixer_) {
        auto backend = std::make_unique<MixerAudio>(*frontEnd->mixer_,
                                                    LoadTable<ToneTable>(world, ToneTable::kAssetPath));
        // Ownership moves to the audio system on the next line; this plain pointer is kept for
        // Audio() and tells the destructor there is a backend to remove.
        frontEnd->audio_ = backend.get();
        world.System<AudioSystem>().SetBackend(std::move(backend));
    }
    frontEnd->SyncScreen(world);
    // Taken last, so that the time spent loading does not count towards the first frame.
    frontEnd->lastTicks_ = SDL_GetTicks64();
    return frontEnd;
}

DesktopFrontEnd::DesktopFrontEnd(World& world, DesktopOptions options)
    : world_(world), options_(std::move(options)) {}

void DesktopFrontEnd::SetDebugPanel(std::unique_ptr<DebugPanel> panel) {
    debugPanel_ = std::move(panel);
    // Without a panel the overlay goes too; swapping one panel for another keeps the overlay
    // already made.
    if (debugPanel_ == nullptr) {
        overlay_.reset();
        return;
    }
    if (overlay_ == nullptr) {
        overlay_ = ImGuiOverlay::Create(window_->Window(), window_->Renderer());
    }
}

bool DesktopFrontEnd::DebugPanelOpen() {
    return debugPanel_ != nullptr && overlay_ != nullptr && debugPanel_->IsOpen(world_);
}

DesktopFrontEnd::~DesktopFrontEnd() {
    overlay_.reset();
    // What the world holds of this front end goes first: it points at the devices closed below.
    if (input_ != nullptr) {
        // FindSystem rather than System, which would add a new system to the world just to clean
        // it.
        if (InputSystem* input = world_.FindSystem<InputSystem>()) {
            input->RemoveFeeder(*input_);
        }
    }
    if (deviceInstalled_) {
        if (Device* device = world_.FindSystem<Device>()) {
            device->SetBackend(nullptr);
        }
    }
    if (audio_ != nullptr) {
        if (AudioSystem* audio = world_.FindSystem<AudioSystem>()) {
            audio->SetBackend(nullptr);
        }
    }
}

void DesktopFrontEnd::SyncScreen(World& world) {
    Screen& screen = world.GetScreen();
    // Sizes are in pixels, which can differ from the window's size in points on a high-density
    // display.
    screen.width = window_->PixelWidth();
    screen.height = window_->PixelHeight();
}

void DesktopFrontEnd::FollowDeviceRequests(World& world) {
    const Device* device = world.FindSystem<Device>();
    if (device == nullptr) {
        return;
    }
    window_->SetVSync(device->VSyncCount() > 0);
    // The stored value starts empty and so differs from any timeout: the first call always sets
    // the screen saver, later ones only on a change.
    if (sleepTimeout_ != device->SleepTimeout()) {
        sleepTimeout_ = device->SleepTimeout();
        if (*sleepTimeout_ == Device::kNeverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
}

void DesktopFrontEnd::TakeEvent(World& world, const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        return;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            SyncScreen(world);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (input_ != nullptr) {
                // Keys let go while another window has the focus send no release here, and would
                // otherwise stay held.
                input_->ReleaseEverything();
            }
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // As a phone sends the game to the background.
            if (!minimised_) {
                minimised_ = true;
                world.SendApplicationPause(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
            // SDL also reports a restore when a maximised window returns to its normal size; the
            // flag keeps that from resuming a game that was not paused.
            if (minimised_) {
                minimised_ = false;
                world.SendApplicationPause(false);
            }
            break;
        default:
            break;
        }
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Comes before the panel, so F1 can close it even while the panel is taking the keyboard.
        if (TakeOwnKey(world, BindingKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN,
                       event.key.repeat != 0)) {
            return;
        }
        break;
    default:
        break;
    }
    // The open panel takes what it wants of the pointer and the keys before the game does.
    if (DebugPanelOpen() && overlay_->Take(event)) {
        return;
    }
    if (controllers_.Take(event)) {
        return;
    }
    if (input_ != nullptr) {
        input_->Take(event, window_->PixelsPerPoint(), static_cast<float>(window_->PixelHeight()));
    }
}

bool DesktopFrontEnd::TakeOwnKey(World& world, std::string_view key, bool down, bool repeat) {
    // With no panel set, F1 is not claimed and goes on to the game like any other key.
    const bool panelKey = key == "f1" && debugPanel_ != nullptr;
    if (key != "f11" && key != "f3" && !panelKey) {
        return false;
    }
    // Releases and repeats are claimed but do nothing: holding F11 toggles once, and the game does
    // not see a release without its press.
    if (down && !repeat) {
        if (key == "f11") {
            window_->ToggleFullscreen();
        } else if (key == "f3") {
            options_.statusLine = !options_.statusLine;
        } else {
            debugPanel_->Toggle(world);
        }
    }
    return true;
}

bool DesktopFrontEnd::TakeScriptedKey(World& world, std::string_view key, bool down) {
    return TakeOwnKey(world, key, down, false);
}

bool DesktopFrontEnd::BeginFrame(World& world) {
    FollowDeviceRequests(world);
    SDL_Event event;
    // A quit does not cut the loop short; the remaining events are still handled and the result is
    // reported afterwards.
    while (SDL_PollEvent(&event) != 0) {
        TakeEvent(world, event);
    }
    SyncScreen(world);
    return !quit_;
}

std::string DesktopFrontEnd::StatusLine(World& world) const {
    const std::string scene = world.Scenes().ActiveScene().name;
    char line[160];
    // snprintf cuts the line to fit the buffer, so a very long scene name costs the figures after
    // it.
    std::snprintf(line, sizeof line, "%s  %.0f fps  %d/%d drawn  %d ui", scene.empty() ? "-" : scene.c_str(),
                  frameSeconds_ > 0.0 ? 1.0 / frameSeconds_ : 0.0, lastFrame_.renderersDrawn,
                  lastFrame_.renderersConsidered, lastFrame_.uiGraphics);
    return line;
}

void DesktopFrontEnd::EndFrame(World& world) {
    const std::uint64_t now = SDL_GetTicks64();
    const double seconds = static_cast<double>(now - lastTicks_) / 1000.0;
    lastTicks_ = now;
    // Moves a twentieth of the way to the newest frame time, which steadies the displayed rate:
    // from 1/60 s, a single 0.1 s frame gives about 0.0208 s, shown as 48 fps rather than 10.
    frameSeconds_ += (seconds - frameSeconds_) * 0.05;
    SDL_Renderer* renderer = window_->BeginFrame();
    lastFrame_ = painter_->Paint(world, renderer, window_->PixelHeight(),
                                 options_.statusLine ? StatusLine(world) : std::string());
    if (DebugPanelOpen()) {
        // Drawn after the world and before Present, so the panel lies on top of the same frame.
        overlay_->Draw(renderer, [this, &world] { debugPanel_->Build(world); });
    }
    window_->Present();
    ++framesDrawn_;
}

void DesktopFrontEnd::Finish(World& /*world*/) {
    if (!options_.screenshot.empty()) {
        // The result is dropped, as a failure has already been logged and does not affect the
        // shutdown.
        SaveScreenshot(options_.screenshot);
    }
}

bool DesktopFrontEnd::SaveScreenshot(const std::filesystem::path& file) {
    const std::optional<RgbaImage> frame = window_->ReadFrame();
    if (!frame) {
        Log::Error("Desktop: no frame to write to " + file.string());
        return false;
    }
    std::string error;
    if (!WritePng(file, *frame, error)) {
        Log::Error("Desktop: cannot write the screenshot " + file.string() + ": " + error);
        return false;
    }
    Log::Info("Desktop: wrote the screenshot " + file.string());
    return true;
}

} // namespace engine::desktop
