#pragma once
// Images: a sprite (or a raw texture) in a rectangle, tinted by the graphic's colour, optionally
// filled only in part (horizontal, vertical or radial fill amounts).
#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"

namespace Engine {

class Sprite;
class Texture;

class Image : public Graphic, public LayoutElementSource {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

  std::shared_ptr<Sprite> sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  // Shown instead of the sprite while set (sprite-swap transitions).
  std::shared_ptr<Sprite> overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
  void SetOverrideSprite(std::shared_ptr<Sprite> sprite);

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool fillCenter = true;
  bool preserveAspect = false;
  bool useSpriteMesh = false;
  float pixelsPerUnitMultiplier = 1;
  // Pixels whose alpha is below this do not take raycasts (0: the whole rectangle does; above 1:
  // none does). A sprite whose pixels cannot be read takes them everywhere.
  float alphaHitTestMinimumThreshold = 0;
  bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const override;
  // The shown sprite's texture (the white texture without one).
  std::shared_ptr<Texture> mainTexture() const override;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  // The sprite's pixel size at the canvas's pixels per unit.
  void SetNativeSize();
  float preferredWidth() const override;
  float preferredHeight() const override;
  bool layoutSourceEnabled() const override { return enabled(); }

  // A sprite's size in pixels. Sprites are the assets layer's (above this one), which installs
  // this when it makes its first texture or sprite. Like the alpha below and the texture size,
  // process-wide, not per world: it is installed once, and a reset must keep it.
  static std::function<Vector2(const Sprite&)> spritePixelSize;
  // The alpha of the sprite's pixel at `uv` (0..1 across the sprite, from the bottom left); none
  // when its texture is not readable or the assets layer is not installed.
  static std::function<std::optional<float>(const Sprite&, Vector2 uv)> spriteAlphaAt;
  // A sprite's texture, installed by the assets layer with the sizes (process-wide like them).
  static std::function<std::shared_ptr<Texture>(const Sprite&)> spriteTexture;

 private:
  std::shared_ptr<Sprite> sprite_, overrideSprite_;
  float fillAmount_ = 1;
};

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture);
  Rect uvRect{0, 0, 1, 1};
  void SetNativeSize();
  // Its texture (the white texture without one).
  std::shared_ptr<Texture> mainTexture() const override { return texture_ ? texture_ : defaultTexture(); }

  // A texture's size in pixels, installed by the assets layer like the sprite size.
  static std::function<Vector2(const Texture&)> texturePixelSize;

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace Engine
