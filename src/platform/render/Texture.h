#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Ref.h"
#include "platform/render/Bitmap.h"

namespace kd {

class Texture;
struct Picture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
    bool repeat = true;
    /// For whatever is seen from afar or at a slant.
    bool mipmaps = true;
    /// Whether the player's texture resolution setting may shrink it.
    bool reducible = true;
    /// A point where the texture is opaque white, if it has one: the interface's plain shapes can then be drawn with
    /// it, in the same call as what uses the rest of it.
    std::optional<Vec2> whitePoint;
    /// Whether the device keeps a lazy texture while it is not drawn. One of many pictures that show a few at a time,
    /// such as flags, is let go of after a while out of sight, and painted again when it is next drawn.
    bool resident = true;
};

/// For glyph atlases, video and pictures that are shown at about their own size.
inline constexpr TextureOptions FlatTexture{.repeat = false, .mipmaps = false, .reducible = false};
/// For pictures of the interface that may be shown much smaller than they are.
inline constexpr TextureOptions IconTexture{.repeat = false, .mipmaps = true, .reducible = false};
/// For one of a large set of such pictures.
inline constexpr TextureOptions AlbumTexture{.repeat = false, .mipmaps = true, .reducible = false, .resident = false};

/// A picture to draw with. It costs nothing on the graphics device until it is first drawn.
class Texture final : public Tracked {
public:
    static TexturePtr FromBitmap(Bitmap bitmap, TextureOptions options = {});
    /// `paint` is not called until the pixels are needed, perhaps on another thread: it must touch nothing of the game.
    static TexturePtr Lazy(std::function<Bitmap()> paint, TextureOptions options = {});
    /// For a camera to draw into.
    static TexturePtr Target(glm::ivec2 size);
    /// A model photographed once, when the overlay first shows it. See Picture.h.
    static TexturePtr FromPicture(Picture picture);

    /// In pixels. Paints a lazy texture.
    glm::ivec2 Size() const;
    /// Paints a lazy texture; empty for a target or a picture.
    const Bitmap& Pixels() const;
    /// The pixels, to be changed or replaced now: the next drawing shows the result.
    Bitmap& Edit();

    /// Lets go of a lazy texture's pixels, once the device has them; it can paint them again.
    void ReleasePixels() const;
    /// Whether the device can let go of its copy, to be made again from the painter.
    bool IsRepaintable() const { return paint_ && !options_.resident; }

    const TextureOptions& Options() const { return options_; }
    bool IsTarget() const { return targetSize_.x > 0; }
    const Picture* Subject() const { return picture_.get(); }
    /// Changes with every Edit.
    int Version() const { return version_; }

private:
    mutable Bitmap bitmap_;
    std::function<Bitmap()> paint_;
    std::shared_ptr<const Picture> picture_;
    TextureOptions options_;
    glm::ivec2 targetSize_{0};
    int version_ = 0;
};

}  // namespace kd
