#pragma once
// A sticker board: a picture whose children are the placed stickers, a row of sticker buttons and a
// drag layer. Dragging a button pulls out a sticker that says its word; released on the picture it
// is placed (a first placement enables finishing and is a learning record), outside it is gone
// (or, placed before, kept at the picture's edge). A placed sticker can be moved, or dragged back
// onto the row ("ItemScroll") to take it off. The trash sweep clears the picture from left to
// right in one second; the picture keeps at most 100 stickers (a further one drops the oldest).
//
// The manager that owns a board implements StickerBoardHost; what differs between boards (the
// sticker's look, its scale after a drop, whether the row scrolls under a pull) is data.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/FontAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Activities {

class BoardSticker;

// What the stickers and their buttons ask of the board's manager.
class StickerBoardHost {
 public:
  virtual ~StickerBoardHost() = default;
  virtual void ResetTimer() = 0;
  virtual void Finish() = 0;
  virtual void PlaySound(int effect) = 0;
  virtual void StickerDataCollection(const std::string& attached, BoardSticker* sticker,
                                     const std::vector<std::string>& detached) = 0;
  virtual Engine::GameObject* Block() const = 0;
  virtual Engine::GameObject* Trash() const = 0;
  virtual Engine::RectTransform* BackgroundParent() const = 0;
  virtual int StickerCount() const = 0;
  virtual void SetStickerCount(int count) = 0;
  // A pull out of the row; boards with a tutorial note the first one.
  virtual void FirstTouched() {}

  bool Blocked() const { return Block() && Block()->activeSelf(); }
};

class BoardSticker : public Engine::MonoBehaviour {
 public:
  static constexpr Engine::Vector3 kNeverPlaced{0, 0, -1};

  // Class-wide: the drag layer, the board and the board's size, measured once.
  static inline Engine::PerWorld<Engine::Ref<Engine::RectTransform>> tempParant, imageParant;
  static inline Engine::PerWorld<float> ParentWidth, ParentHeight;

  StickerBoardHost* gameManager = nullptr;
  Engine::Vector3 pos = kNeverPlaced;
  std::string wordClip, wordText;
  // The folder of the word sound, and the sticker's scale once dropped.
  std::string soundFolder;
  float dropScale = 1;

  void MouseDown();
  // Each step the sticker follows the finger.
  void MouseDrag();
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
  Engine::Routine DestroyLater();
  bool removing_ = false;
};

// One button of the row: a drag pulls out a new sticker that says its word and follows the finger;
// the release drops it on the board.
class BoardStickerButton : public Engine::MonoBehaviour,
                           public Engine::IBeginDragHandler,
                           public Engine::IDragHandler,
                           public Engine::IEndDragHandler,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler {
 public:
  // How a new sticker looks: the button's sticker picture at its own size, or the button's own
  // image material with its first child's sprite at a fixed size.
  enum class Look { StickerSprite, ButtonPicture };

  std::shared_ptr<Engine::TemplateAsset> stickerObj;
  Engine::Ref<Engine::RectTransform> tempTransform;
  Engine::Ref<Engine::ScrollRect> scrollRect;
  std::shared_ptr<Engine::Sprite> stickerSprite, thumbnailSprite;
  std::string keywordAudio, keyword;
  StickerBoardHost* gameManager = nullptr;
  Engine::Ref<BoardSticker> sticker;

  Look look = Look::StickerSprite;
  // The row's scroll view gets the drag too.
  bool forwardToScroll = true;
  // Side of a ButtonPicture sticker and its collider.
  float pictureSize = 128;
  std::string soundFolder;
  float dropScale = 1;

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

namespace StickerBoard {

inline constexpr int kMaxStickers = 100;

// The sticker template: an image with the clips "StickerSize" and "StickerRemove", a box collider,
// the sticker and its drag; `withOutline`: a first child image for the outline.
Engine::GameObject* MakeSticker(Engine::Transform* parent, Engine::Vector2 size, bool withOutline);
// The stickers on the board that are not being removed, oldest first.
std::vector<BoardSticker*> OnBoard(Engine::Transform* board);
// The learning record of a placement or a removal: the sticker's place on the board as JSON, the
// word placed and the words taken off.
struct StickerRecord {
  struct XYData {
    int x = 0;
    int y = 0;
    VESK_RECORD(XYData, x, y)
  };
  std::string coordinate;
  std::string stickerAttached;
  std::vector<std::string> stickerDetached;
  VESK_RECORD(StickerRecord, coordinate, stickerAttached, stickerDetached)
};
StickerRecord MakeRecord(const std::string& attached, const BoardSticker* sticker,
                         const std::vector<std::string>& detached);
// One frame of the board's upkeep: the oldest sticker goes beyond 100 (unrecorded); the trash
// shows while `stickerCount` is above 0, else it hides with its clips rewound.
void KeepBoard(Engine::Transform* board, Engine::GameObject* trash, int stickerCount);
// The words on the board in board order, then for 1 s each frame with elapsed t every sticker left
// of x = 1200 t - 600 is removed; at the end (or at once on an empty board) one record lists the
// words as detached.
Engine::Routine Sweep(StickerBoardHost* host);

}  // namespace StickerBoard

}  // namespace Activities
