/*
 * Holds the sprite or texture that a graphic shows, and works out its texture, its natural size
 * and whether a point on it takes a pointer hit. Facts about pixels come through static hooks that
 * may be unset, so each use tests its hook first and falls back to the default texture, a zero
 * size or a hit. The setters mark the graphic dirty; the public fields are plain data, and writing
 * them marks nothing.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace Engine {

std::function<Vector2(const Sprite&)> Image::spritePixelSize;
std::function<std::optional<float>(const Sprite&, Vector2)> Image::spriteAlphaAt;
std::function<std::shared_ptr<Texture>(const Sprite&)> Image::spriteTexture;

std::shared_ptr<Texture> Image::mainTexture() const {
  auto shown = overrideSprite();
  auto texture = shown && spriteTexture ? spriteTexture(*shown) : nullptr;
  return texture ? texture : defaultTexture();
}
std::function<Vector2(const Texture&)> RawImage::texturePixelSize;

namespace {

Vector2 SpriteSize(const Sprite& sprite) {
  return Image::spritePixelSize ? Image::spritePixelSize(sprite) : Vector2();
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
  overrideSprite_ = std::move(sprite);
  SetAllDirty();
}

bool Image::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!Graphic::Raycast(screenPoint, eventCamera)) return false;
  if (alphaHitTestMinimumThreshold <= 0) return true;
  // Tested before the sprite is looked at, so a threshold above 1 refuses hits even where no alpha
  // can be read.
  if (alphaHitTestMinimumThreshold > 1) return false;
  auto shown = overrideSprite();
  if (!shown || !spriteAlphaAt) return true;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera,
                                                                local))
    return false;
  Rect r = rectTransform()->rect();
  // An empty rectangle would divide by zero below.
  if (r.width <= 0 || r.height <= 0) return true;
  // With xMin -50 and width 100, a local x of 25 gives 0.75.
  Vector2 uv{std::clamp((local.x - r.xMin()) / r.width, 0.0f, 1.0f),
             std::clamp((local.y - r.yMin()) / r.height, 0.0f, 1.0f)};
  auto alpha = spriteAlphaAt(*shown, uv);
  return !alpha || *alpha >= alphaHitTestMinimumThreshold;
}

void Image::SetFillAmount(float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  // Compared after clamping, so 1.5 on a full image changes nothing.
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  SetVerticesDirty();
}

void Image::SetNativeSize() {
  auto shown = overrideSprite();
  if (!shown) return;
  // The floor keeps a zero multiplier from dividing by zero; 100 pixels at multiplier 2 give 50.
  Vector2 size = SpriteSize(*shown) / std::max(pixelsPerUnitMultiplier, 1e-6f);
  if (auto* rt = rectTransform()) {
    // With the anchors together, the size delta is the size itself, not an addition to the
    // parent's span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(size);
  }
}

float Image::preferredWidth() const {
  auto shown = overrideSprite();
  return shown ? SpriteSize(*shown).x : 0;
}

float Image::preferredHeight() const {
  auto shown = overrideSprite();
  return shown ? SpriteSize(*shown).y : 0;
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  SetAllDirty();
}

void RawImage::SetNativeSize() {
  if (!texture_) return;
  Vector2 size = texturePixelSize ? texturePixelSize(*texture_) : Vector2();
  if (auto* rt = rectTransform()) {
    rt->SetAnchorMax(rt->anchorMin());
    // Only the part shown counts: a 256-pixel width with a uvRect width of 0.5 gives 128.
    rt->SetSizeDelta({size.x * uvRect.width, size.y * uvRect.height});
  }
}

}  // namespace Engine
