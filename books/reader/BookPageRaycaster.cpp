/*
 * Redirects pointer hits from an on-screen proxy rectangle into the coordinates of the page
 * canvas's camera. The raycaster swaps the event position for the page point while the base class
 * hit-tests and remembers that point; the input module later writes it into pointers whose hit
 * came from this raycaster. A miss on the proxy leaves the remembered point as it was.
 */
#include "books/reader/BookPageRaycaster.h"

#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"

namespace VeskBook2::UI {

void BookPageRaycaster::Awake() {
  GraphicRaycaster::Awake();
  canvas_ = GetComponent<Engine::Canvas>();
}

std::pair<Engine::Vector2, bool> BookPageRaycaster::TransformPosition(Engine::Vector2 screenPoint,
                                                                      int) const {
  auto* area = proxyArea.Get();
  Engine::Vector2 local;
  if (!area || !Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screenPoint,
                                                                                 proxyCamera.Get(), local))
    return {{}, false};
  auto rect = area->rect();
  if (rect.width <= 0 || rect.height <= 0) return {{}, false};
  // The local point is measured from the pivot, so the pivot's offset is added back before
  // dividing: with width 200 and pivot 0.5, x = 50 gives u = 0.75.
  float u = (local.x + area->pivot().x * rect.width) / rect.width;
  float v = (local.y + area->pivot().y * rect.height) / rect.height;
  if (u < 0 || u > 1 || v < 0 || v > 1) return {{}, false};
  if (auto* camera = eventCamera()) {
    auto point = camera->ViewportToScreenPoint({u, v, 0});
    return {{point.x, point.y}, true};
  }
  return {{u * static_cast<float>(Engine::Screen::width()), v * static_cast<float>(Engine::Screen::height())},
          true};
}

void BookPageRaycaster::Raycast(Engine::PointerEventData& eventData,
                                std::vector<Engine::RaycastResult>& results) {
  if (!proxyArea) return GraphicRaycaster::Raycast(eventData, results);
  auto screen = eventData.position;
  auto [page, onProxy] = TransformPosition(screen, 0);
  if (!onProxy) return;
  lastPointerPosition_ = page;
  eventData.position = page;
  GraphicRaycaster::Raycast(eventData, results);
  // The event belongs to the caller, so its screen position is put back after the page hit test.
  eventData.position = screen;
}

void BookInputModule::ProcessPointerEvent(Engine::PointerEventData& pointer) {
  auto* raycaster = dynamic_cast<BookPageRaycaster*>(pointer.pointerCurrentRaycast.module);
  if (!raycaster) return;
  auto last = raycaster->LastPointerPosition();
  auto before = pointer.position - pointer.delta;
  pointer.position = last;
  pointer.delta = last - before;
}

}  // namespace VeskBook2::UI
