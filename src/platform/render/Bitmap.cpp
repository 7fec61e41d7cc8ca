/*
 * Decodes PNG and JPEG bytes into RGBA pixels and writes such pixels out as PNG. Decoding reads
 * the picture's sides from the file's own header and goes on to SDL_image only if neither is over
 * 4096.
 */
#include "platform/render/Bitmap.h"

#include <cstring>
#include <memory>

#include <SDL_image.h>

namespace kd {
namespace {

constexpr std::uint32_t MaxSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    // The unsigned cast keeps a byte of 0x80 or more from spreading its sign over the higher
    // bytes.
    for (const char byte : bytes.substr(at, count)) value = value << 8 | std::uint8_t(byte);
    return value;
}

// The size is read from the header first, because a small file can ask the decoder for gigabytes.
bool IsModestPng(std::string_view bytes) {
    return bytes.size() > 24 && bytes.starts_with("\x89PNG") && bytes.substr(12, 4) == "IHDR" &&
           BigEndian(bytes, 16, 4) <= MaxSide && BigEndian(bytes, 20, 4) <= MaxSide;
}

bool IsModestJpeg(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8")) return false;
    // A segment is 0xff, a marker byte and a two-byte length that counts itself but not the
    // marker, hence the 2 added: length 16 at offset 2 leads to offset 20.
    for (std::size_t at = 2; at + 9 < bytes.size() && bytes[at] == '\xff'; at += 2 + BigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xcc;
        if (startsFrame) return BigEndian(bytes, at + 5, 2) <= MaxSide && BigEndian(bytes, at + 7, 2) <= MaxSide;
    }
    return false;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const bool png = IsModestPng(bytes);
    if (!png && !IsModestJpeg(bytes)) return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    const Surface decoded(png ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source), SDL_FreeSurface);
    SDL_RWclose(source);
    if (!decoded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // SDL may pad a surface's rows, so the source steps by pitch, while the bitmap's rows are
        // packed.
        const char* row = static_cast<const char*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch;
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Color32));
    }
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    // The surface borrows the pixels without copying them, and saving only reads them, so the
    // const can be cast away.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 32,
                                                             width * int(sizeof(Color32)), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace kd
