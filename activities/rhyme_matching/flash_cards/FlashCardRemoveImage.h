#pragma once
// The grey cover over a flash card's keyword picture, rubbed off by the finger: its own RGBA copy
// of the picture, cleared to transparent along the finger's strokes, and revealed once more than
// 80 % of its counted pixels (every second pixel whose starting alpha is above 0) have changed at
// a release. A cover without a texture, or without a counted pixel, reveals at the first release.
#include <memory>
#include <optional>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace FlashCards {

class FlashCardsCard;

class FlashCardRemoveImage : public Engine::MonoBehaviour,
                             public Engine::IPointerDownHandler,
                             public Engine::IDragHandler,
                             public Engine::IPointerUpHandler {
 public:
  static constexpr float revealPercent = 80;

  // Brush half-width in texels.
  int lineWidth = 10;
  // Set in the scene.
  Engine::Ref<FlashCardsCard> card;

  // A copy of `texture` (readable) becomes the cover; none: the cover has no pixels to rub.
  void SetImage(const std::shared_ptr<Engine::Texture2D>& texture);
  void AbleTouch(bool able) { ableTouch_ = able; }
  bool ableTouch() const { return ableTouch_; }
  bool touching() const { return touch_; }
  const std::shared_ptr<Engine::Texture2D>& tex() const { return tex_; }
  Engine::Vector2 textureSize() const { return textureSize_; }
  Engine::Vector2 transformSize() const { return transformSize_; }

  // Clears the band of half-width lineWidth along the line through a and b (a press: the square
  // around a), within the box around both widened by lineWidth; no Apply.
  void PaintTexture(Engine::Vector2 a, Engine::Vector2 b, bool first);
  // The share (per cent) of counted pixels that differ from the start at the last release; none
  // without a counted pixel.
  std::optional<float> CalculatePercent2() const;
  static float GetDistanceLineBetweenPoint(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p);

  // The touch handlers, by brush point (texels) and canvas point.
  void MouseDown(Engine::Vector2 brush, Engine::Vector2 canvasPoint);
  void MouseDrag(Engine::Vector2 brush, Engine::Vector2 canvasPoint);
  void MouseUp();
  // The brush point and canvas point of a screen position.
  Engine::Vector2 CanvasPoint(Engine::Vector2 screen) const;
  Engine::Vector2 BrushPoint(Engine::Vector2 canvasPoint) const;

  void OnPointerDown(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnPointerUp(Engine::PointerEventData& e) override;

 protected:
  void Awake() override;

 private:
  Engine::Routine Fade();
  bool Rubbable() const;

  std::shared_ptr<Engine::Texture2D> tex_;
  // The live pixels, the pixels as first made and at the last release, row-major from the bottom.
  std::vector<Engine::Color32> pixels_, startPixels_, releasedPixels_;
  Engine::Vector2 textureSize_, transformSize_, tempPos_;
  bool touch_ = false;
  bool ableTouch_ = false;
  bool revealed_ = false;
  Engine::Ref<Engine::RawImage> image_;
};

}  // namespace FlashCards
