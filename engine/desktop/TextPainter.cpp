/*
 * Measures and draws text with SDL_ttf, caching what is costly. Opened fonts are kept by style,
 * while measured sizes and rendered textures are kept by text and style. Each use of a size or
 * texture stamps it with the current frame number, and EndFrame advances that number and drops
 * what has gone unused. SDL_ttf must be running before a font is first needed, and until this
 * object is gone.
 */
#include "engine/desktop/TextPainter.h"

#include "engine/desktop/ShapeBatch.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::desktop {

namespace {

// Debian's DejaVu fonts (fonts-dejavu-core), where the package puts them.
constexpr std::array<const char*, 2> kRegularFonts = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};
constexpr std::array<const char*, 2> kBoldFonts = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
};

} // namespace

// The first path that exists wins, and an empty path means none did. The error_code overload makes
// an unreadable path count as absent instead of throwing.
std::filesystem::path TextPainter::FindFont(bool bold) {
    for (const char* candidate : bold ? kBoldFonts : kRegularFonts) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return {};
}

TextPainter::TextPainter() : regularFont_(FindFont(false)), boldFont_(FindFont(true)) {
    if (regularFont_.empty()) {
        Log::Warning(
            "Desktop: no DejaVu Sans font found (Debian package fonts-dejavu-core): texts are not drawn");
    }
    // Bold text then comes out in the regular weight, since Font adds no artificial bold.
    if (boldFont_.empty()) {
        boldFont_ = regularFont_;
    }
}

TextPainter::~TextPainter() = default;

// Sizes are clamped before they become cache keys, so all sizes beyond a limit share one entry.
TextStyle TextPainter::Clamped(TextStyle style) {
    style.pixels = std::clamp(style.pixels, kMinPixels, kMaxPixels);
    return style;
}

// The font stays owned by fonts_, so callers must not close it. Null means that text cannot be
// drawn in this style.
TTF_Font* TextPainter::Font(TextStyle style) {
    style = Clamped(style);
    if (const auto it = fonts_.find(style); it != fonts_.end()) {
        return it->second.get();
    }
    // Checked after the cache on purpose: fonts opened earlier go on working once a failed open
    // has cleared this path.
    if (regularFont_.empty()) {
        return nullptr;
    }
    const std::filesystem::path& file = style.bold ? boldFont_ : regularFont_;
    TTF_Font* font = TTF_OpenFont(file.c_str(), style.pixels);
    if (font == nullptr) {
        // Logged before the clearing below, because `file` may refer to regularFont_ itself.
        Log::Warning("Desktop: cannot open the font " + file.string() + ": " + TTF_GetError());
        regularFont_.clear(); // do not try again every frame
        return nullptr;
    }
    TTF_SetFontStyle(font, style.italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
    fonts_[style].reset(font);
    return font;
}

Vector2 TextPainter::Measure(std::string_view text, TextStyle style) {
    style = Clamped(style);
    auto key = std::make_tuple(std::string(text), style);
    if (const auto it = measured_.find(key); it != measured_.end()) {
        it->second.lastUsed = frame_;
        return it->second.size;
    }
    TTF_Font* font = Font(style);
    if (font == nullptr) {
        return {};
    }
    // Empty text has no width but keeps the font's height.
    Vector2 size{0.0f, static_cast<float>(TTF_FontHeight(font))};
    if (!text.empty()) {
        int w = 0;
        int h = 0;
        // SDL_ttf wants a terminated string, which a string_view need not be, so the key's own
        // copy is passed. The key can be moved into the cache only after this.
        TTF_SizeUTF8(font, std::get<0>(key).c_str(), &w, &h);
        size = {static_cast<float>(w), static_cast<float>(h)};
    }
    measured_.emplace(std::move(key), MeasuredText{size, frame_});
    return size;
}

float TextPainter::LineHeight(TextStyle style) {
    TTF_Font* font = Font(style);
    // Without a font the requested size stands in, so layouts still get a line height.
    return font != nullptr ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(style.pixels);
}

// The result points into texts_ and is good only until the entry is dropped, by EndFrame or by a
// call with another renderer.
TextPainter::CachedText* TextPainter::Rasterise(SDL_Renderer* renderer, std::string_view text,
                                                TextStyle style) {
    style = Clamped(style);
    if (renderer != textureOwner_) {
        texts_.clear(); // textures belong to one renderer
        textureOwner_ = renderer;
    }
    const auto key = std::make_tuple(std::string(text), style);
    if (const auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(style);
    if (font == nullptr) {
        return nullptr;
    }
    // Rendered in white because Draw multiplies the texture by the wanted colour, so one texture
    // serves every colour of the same text.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, std::get<0>(key).c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
        return nullptr;
    }
    CachedText cached;
    cached.texture.reset(SDL_CreateTextureFromSurface(renderer, surface));
    cached.width = surface->w;
    cached.height = surface->h;
    cached.lastUsed = frame_;
    SDL_FreeSurface(surface);
    if (!cached.texture) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
    return &texts_.emplace(key, std::move(cached)).first->second;
}

void TextPainter::Draw(SDL_Renderer* renderer, std::string_view text, TextStyle style, Color color,
                       Vector2 topLeft, double degrees) {
    if (text.empty() || color.a <= 0.0f) {
        return;
    }
    CachedText* cached = Rasterise(renderer, text, style);
    if (cached == nullptr) {
        return;
    }
    const SDL_Color c = ToSdl(color);
    // The tint stays on the shared texture, so it is set before each copy; the last use may have
    // had another colour.
    SDL_SetTextureColorMod(cached->texture.get(), c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(cached->texture.get(), c.a);
    // Whole pixels keep the glyphs sharp: (10.4, 20.6) becomes (10, 21).
    const SDL_FRect target{std::round(topLeft.x), std::round(topLeft.y), static_cast<float>(cached->width),
                           static_cast<float>(cached->height)};
    if (degrees == 0.0) {
        SDL_RenderCopyF(renderer, cached->texture.get(), nullptr, &target);
    } else {
        // With no centre given, SDL turns the text clockwise about the middle of the target.
        SDL_RenderCopyExF(renderer, cached->texture.get(), nullptr, &target, degrees, nullptr, SDL_FLIP_NONE);
    }
}

void TextPainter::EndFrame() {
    ++frame_;
    // Sweeping only every 30th frame keeps the cost low; an unused entry can outstay kKeepFrames
    // by up to 30 frames. Fonts are not swept.
    if (frame_ % 30 != 0) {
        return;
    }
    const auto stale = [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; };
    std::erase_if(texts_, stale);
    std::erase_if(measured_, stale);
}

} // namespace engine::desktop
