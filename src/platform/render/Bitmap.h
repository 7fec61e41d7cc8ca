#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace kd {

/// A picture in memory. Row 0 is the top, and is what texture coordinate v = 0 samples.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Color32 fill = colors::Clear)
        : width(columns), height(rows), pixels(std::size_t(columns) * rows, fill) {}

    /// Reads the bytes of a PNG or JPEG file; nothing when they are neither, or the picture is absurdly large.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    bool SavePng(const std::filesystem::path& path) const;

    Color32& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

}  // namespace kd
