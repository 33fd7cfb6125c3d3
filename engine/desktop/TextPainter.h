#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine::desktop {

struct TextStyle {
    int pixels = 16;
    bool bold = false;
    bool italic = false;

    auto operator<=>(const TextStyle&) const = default;
};

// Draws text in one of the system's fonts (DejaVu Sans). Each distinct text, size and style is
// rasterised once, in white, and kept as a texture while frames keep using it; the colour is
// applied when it is drawn. Fonts open lazily per size.
class TextPainter {
public:
    static constexpr int kMinPixels = 4;
    static constexpr int kMaxPixels = 256;
    // A cached text unused for this many frames is let go.
    static constexpr std::uint64_t kKeepFrames = 120;

    // The first font file of the candidates that exists; empty when none does.
    static std::filesystem::path FindFont(bool bold);

    TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;
    ~TextPainter();

    bool HasFont() const { return !regularFont_.empty(); }

    // The text's width and height in pixels (one line). Kept while frames keep asking, as the
    // textures are: the layout measures every word of every text each frame.
    Vector2 Measure(std::string_view text, TextStyle style);
    // The distance between two lines' baselines, in pixels.
    float LineHeight(TextStyle style);

    // Draws one line with its top-left corner at `topLeft` (renderer pixels, y down), turned by
    // `degrees` clockwise about its centre.
    void Draw(SDL_Renderer* renderer, std::string_view text, TextStyle style, Color color, Vector2 topLeft,
              double degrees = 0.0);

    // Drops the textures no frame has used for a while; once per frame.
    void EndFrame();
    std::size_t CachedTexts() const { return texts_.size(); }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct FontDeleter {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    struct CachedText {
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    struct MeasuredText {
        Vector2 size;
        std::uint64_t lastUsed = 0;
    };
    using TextKey = std::tuple<std::string, TextStyle>;

    TTF_Font* Font(TextStyle style);
    CachedText* Rasterise(SDL_Renderer* renderer, std::string_view text, TextStyle style);
    static TextStyle Clamped(TextStyle style);

    std::filesystem::path regularFont_;
    std::filesystem::path boldFont_;
    std::map<TextStyle, std::unique_ptr<TTF_Font, FontDeleter>> fonts_;
    std::map<TextKey, CachedText, std::less<>> texts_;
    std::map<TextKey, MeasuredText, std::less<>> measured_;
    SDL_Renderer* textureOwner_ = nullptr; // the renderer the cached textures belong to
    std::uint64_t frame_ = 0;
};

} // namespace engine::desktop
