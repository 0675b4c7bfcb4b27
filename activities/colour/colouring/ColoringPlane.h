#pragma once
// One plane of a colouring picture: the paint target the brush camera draws into, the mask that
// limits where paint counts, the line art over it and the paint material that shows the latest
// snapshot through the mask. After each stroke the manager takes a snapshot (Apply) and the
// painted share (CalculatePercent) of the paintable samples.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "activities/colour/colouring/ColoringHost.h"

#include "activities/colour/colouring/ColoringShare.h"
#include "platform/anim/Material.h"
#include "platform/assets/RenderTexture.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Colouring {

class ColoringPlane : public Engine::MonoBehaviour {
 public:
  // The colouring: handed by it when it wakes.
  PaintHost host;
  int ClearDelayFrame = 3;
  // Path formats; Init picks its family's when unset.
  std::string MaskPath;
  std::string MaskLowPath;
  std::string OutlinePath;
  Engine::Ref<Engine::Camera> brushCamera;
  Engine::Ref<Engine::RawImage> rawImage;
  Engine::Ref<Engine::Image> rawImageOutline;
  Engine::Ref<Engine::SpriteRenderer> brushMask;
  Engine::Ref<Engine::RawImage> body;
  std::shared_ptr<Engine::RenderTexture> renderTexture;
  std::shared_ptr<Engine::Texture2D> bodyTexture;
  std::shared_ptr<Engine::Texture2D> bodyTextureLow;
  std::shared_ptr<Engine::Texture2D> maskLow;
  std::vector<Engine::Color> maskLowColors;
  std::function<void()> action;

  // Binds the masks and line art of the manager's current plane, clears the paint target and
  // calls `callback` once the plane is ready to paint.
  void Init(std::function<void()> callback);
  // The snapshot of the paint target as the body material's "_MainTex".
  void Apply();
  void ApplyTexture(const std::string& propertyName);
  // The painted share of the latest snapshot, 0..100; none when the low mask is too small.
  std::optional<int> CalculatePercent();
  // The share every paintable sample painted would give.
  int FullPercent() const;
  // The last share had every paintable sample painted.
  bool lastFullyPainted() const { return lastFullyPainted_; }
  // The plane's paint material (the body's).
  std::shared_ptr<Engine::Material> material() const;
  Engine::RawImage* RenderRawImage() const { return rawImage.Get(); }

 protected:
  void Awake() override;

 private:
  Engine::Routine DelayInit();
  void StartPaintTarget(int size);
  bool lastFullyPainted_ = false;
};

}  // namespace Colouring

namespace Zentri {

// A plane of the colours board: it takes a rect's masks and widgets.
class ColorsColoringPlane : public Colouring::ColoringPlane {};

}  // namespace Zentri
