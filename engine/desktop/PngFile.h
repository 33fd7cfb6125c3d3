#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::desktop {

// An image as rows of RGBA bytes, top row first.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4

    std::uint32_t At(int x, int y) const;
};

// Writes the image as a PNG file (libpng). False, with the reason in `error`, when it cannot.
bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string& error);
// Reads a PNG file as RGBA; empty when it cannot, with the reason in `error`.
std::optional<RgbaImage> ReadPng(const std::filesystem::path& file, std::string& error);

} // namespace engine::desktop
