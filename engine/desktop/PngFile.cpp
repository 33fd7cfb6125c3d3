/*
 * Converts between RgbaImage and PNG files with libpng's simplified png_image interface. Both
 * directions ask for PNG_FORMAT_RGBA, so the pixel vector is passed to libpng as it is, four bytes
 * a pixel with no gaps between rows. Failures come back as libpng's own message in the caller's
 * string.
 */
#include "engine/desktop/PngFile.h"

#include <png.h>

#include <cstring>

namespace engine::desktop {

// Packs a pixel as 0xRRGGBBAA. The caller keeps x and y inside the image, as nothing is checked
// here: at width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
std::uint32_t RgbaImage::At(int x, int y) const {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return static_cast<std::uint32_t>(pixels[i]) << 24 | static_cast<std::uint32_t>(pixels[i + 1]) << 16 |
           static_cast<std::uint32_t>(pixels[i + 2]) << 8 | static_cast<std::uint32_t>(pixels[i + 3]);
}

bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string& error) {
    // libpng is given only a pointer and a row length, so a vector of the wrong size has to be
    // turned away here.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        error = "the picture has no pixels";
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), image.width * 4, nullptr) == 0) {
        error = png.message;
        png_image_free(&png);
        return false;
    }
    return true;
}

std::optional<RgbaImage> ReadPng(const std::filesystem::path& file, std::string& error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, file.c_str()) == 0) {
        error = png.message;
        return std::nullopt;
    }
    // The format must be set between the two read steps: PNG_IMAGE_SIZE depends on it, and the
    // second step converts to it. A 3 by 2 picture needs 24 bytes.
    png.format = PNG_FORMAT_RGBA;
    RgbaImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
        error = png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

} // namespace engine::desktop
