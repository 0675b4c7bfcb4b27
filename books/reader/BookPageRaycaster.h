#pragma once
// Touches on a page drawn into a texture: the page canvas's raycaster maps a screen point
// through the on-screen image that shows the page (the proxy area) into the page camera's
// screen, and hit-tests the page there; the scene's input module then hands page objects
// positions in that screen.
#include <utility>

#include "platform/input/EventSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"

namespace VeskBook2::UI {

class BookPageRaycaster : public Engine::GraphicRaycaster {
 public:
  // None: plain raycasting.
  Engine::Ref<Engine::RectTransform> proxyArea;
  // The camera the proxy area is seen through (none for an overlay canvas).
  Engine::Ref<Engine::Camera> proxyCamera;

  Engine::Vector2 LastPointerPosition() const { return lastPointerPosition_; }
  // The page point for a screen point, and whether the screen point lies on the proxy area.
  std::pair<Engine::Vector2, bool> TransformPosition(Engine::Vector2 screenPoint, int displayIndex) const;
  void Raycast(Engine::PointerEventData& eventData, std::vector<Engine::RaycastResult>& results) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Canvas> canvas_;
  Engine::Vector2 lastPointerPosition_;
};

// The scene's pointer input module: pointers whose hit came from a page raycaster take the
// page position it found.
class BookInputModule : public Engine::StandaloneInputModule {
 protected:
  void ProcessPointerEvent(Engine::PointerEventData& pointer) override;
};

}  // namespace VeskBook2::UI
