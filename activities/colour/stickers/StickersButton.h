#pragma once
// One keyword of the sticker board's list: dragging it pulls out a new sticker that says its word
// and follows the finger; the release drops it on the board. The list still scrolls under the drag.
#include <memory>
#include <string>

#include "activities/colour/stickers/StickersSticker.h"
#include "platform/assets/FontAsset.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/Component.h"
#include "platform/ui/ScrollRect.h"

namespace Stickers {

class StickersButton : public Engine::MonoBehaviour,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler {
 public:
  std::shared_ptr<Engine::TemplateAsset> stickerObj;
  Engine::Ref<Engine::RectTransform> tempTransform;
  Engine::Ref<Engine::ScrollRect> scrollRect;
  std::shared_ptr<Engine::Sprite> stickerSprite, thumbnailSprite;
  std::string keywordAudio, keyword;
  StickersGameManager* gameManager = nullptr;
  Engine::Ref<StickersSticker> sticker;

  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;
  // The press is taken, so that its release comes back here.
  void OnPointerDown(Engine::PointerEventData&) override {}
  void OnPointerUp(Engine::PointerEventData& e) override;
  void ClickUp();

 protected:
  void Awake() override;
};

}  // namespace Stickers
