/*
 * Makes the four kinds of texture from one class: the painter, the target size and the picture
 * tell them apart, and painting waits until Size, Pixels or Edit needs it.
 */
#include "platform/render/Texture.h"

#include "platform/render/Picture.h"

namespace kd {

TexturePtr Texture::FromBitmap(Bitmap bitmap, TextureOptions options) {
    auto texture = std::make_shared<Texture>();
    texture->bitmap_ = std::move(bitmap);
    texture->options_ = options;
    return texture;
}

TexturePtr Texture::Lazy(std::function<Bitmap()> paint, TextureOptions options) {
    auto texture = FromBitmap({}, options);
    texture->paint_ = std::move(paint);
    return texture;
}

TexturePtr Texture::Target(glm::ivec2 size) {
    auto texture = FromBitmap({}, FlatTexture);
    texture->targetSize_ = glm::max(size, 1);
    return texture;
}

TexturePtr Texture::FromPicture(Picture picture) {
    auto texture = Target(picture.size);
    texture->options_ = IconTexture;
    texture->picture_ = std::make_shared<Picture>(std::move(picture));
    return texture;
}

glm::ivec2 Texture::Size() const {
    if (IsTarget()) return targetSize_;
    // Width outlives ReleasePixels, so asking the size does not paint a released texture again.
    if (bitmap_.width == 0) Pixels();
    return {bitmap_.width, bitmap_.height};
}

const Bitmap& Texture::Pixels() const {
    if (paint_ && bitmap_.pixels.empty()) bitmap_ = paint_();
    return bitmap_;
}

void Texture::ReleasePixels() const {
    // Without a painter the pixels could not be made again, so they stay.
    if (paint_) bitmap_.pixels = std::vector<Color32>();
}

Bitmap& Texture::Edit() {
    Pixels();
    // Dropped only after Pixels has painted; a painter left here could replace the edit.
    paint_ = nullptr;
    ++version_;
    return bitmap_;
}

}  // namespace kd
