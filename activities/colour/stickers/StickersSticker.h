#pragma once
// One word sticker of the free sticker board: made by its list button, dropped on the board
// (inside: placed and reported; outside: gone when new, kept at the edge when placed before),
// moved by a drag, and taken off when it is dragged back onto the list ("ItemScroll").
#include <string>

#include "activities/common/DragPiece.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/ui/RectTransform.h"

namespace Stickers {

class StickersGameManager;

class StickersSticker : public Engine::MonoBehaviour {
 public:
  static constexpr Engine::Vector3 kNeverPlaced{0, 0, -1};

  // Class-wide: the drag layer, the board and the board's size, measured once.
  static inline Engine::PerWorld<Engine::Ref<Engine::RectTransform>> tempParant, imageParant;
  static inline Engine::PerWorld<float> ParentWidth, ParentHeight;

  StickersGameManager* gameManager = nullptr;
  Engine::Vector3 pos = kNeverPlaced;
  std::string wordClip, wordText;

  void MouseDown();
  void MouseUp(Engine::GameObject* hit);
  // Puts the sticker on the board; `report`: a first placement is a learning record.
  void CheckSticker(bool report);
  // Gone, with or without the trash's animation.
  void RemoveSticker(bool withTrash);
  void PlaySound() const;
  void PlayAnimation(const std::string& clip);
  void StopAnimation();
  void SetSize();
  void SetAnchors();
  void StickerCount(int n) const;
  bool removing() const { return removing_; }

 protected:
  void Awake() override;

 private:
  bool Blocked() const;
  Engine::Routine DestroyLater();
  bool removing_ = false;
};

}  // namespace Stickers
