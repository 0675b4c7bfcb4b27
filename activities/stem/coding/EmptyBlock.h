#pragma once
// The pieces of the block coding game's program: a palette block (`Block`), dragged onto the strip
// as a copy (the palette keeps showing it), and a slot of the strip (`EmptyBlock`), which holds one
// block picture and its direction; a filled slot's picture can be dragged on to another slot or off
// the strip. A drop on no slot sends a copy flying back to the block's palette spot, where it goes.
#include <functional>
#include <memory>

#include "activities/common/DragPiece.h"
#include "activities/stem/coding_map/CodingMap.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Coding {

// The direction a block picture stands for: its name after "coding_block_" (none when it is not one).
fennixDirection DirectionOfPicture(const std::shared_ptr<Engine::Sprite>& picture);

// Called with the piece dropped, the object it was dropped on (or none) and its picture.
using BlockDrop =
    std::function<void(Activities::DragPiece&, Engine::GameObject*, std::shared_ptr<Engine::Sprite>)>;

// A copy of `image`'s picture and size at its place on screen flies to the world point `to` (4000
// units a second, easing out) and goes.
void FlyCopyHome(Engine::Image* image, Engine::Vector3 to);

class Block : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Activities::DragPiece> piece;

  void SetImage(std::shared_ptr<Engine::Sprite> picture, float homeX, float homeY, BlockDrop onDrop);
  void SetDraggable(bool on);
  // Its palette spot, in world space.
  Engine::Vector3 HomeWorld() const;
  // The drag is over: the block is back on its spot at once; a refused drop's copy flies there.
  void EndDrag(bool accepted);

 protected:
  void OnDestroy() override;

 private:
  void LeaveStandIn();
  void RemoveStandIn();
  Engine::Vector2 home_;
  // What the palette shows on the block's spot while the block is dragged.
  Engine::Ref<Engine::GameObject> standIn_;
};

class EmptyBlock : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> item;
  Engine::Ref<Engine::GameObject> outLine;
  Engine::Ref<Activities::DragPiece> piece;
  bool onBlock = false;
  fennixDirection direction = fennixDirection::none;
  // The palette spot of the block the picture came from (world space).
  Engine::Vector3 blockHome;

  // Fills an empty slot with the picture (nothing when it is filled); `home`: its block's spot.
  void SetItemImage(std::shared_ptr<Engine::Sprite> picture, BlockDrop onDrop, Engine::Vector3 home);
  void ClearBlock();
  // The picture dragged out onto no slot: a copy flies to its block's palette spot and goes.
  void FlyOut();
  // Highlights (scale above 1) or un-highlights (1) the slot; `onDone` gets its direction.
  void PlayStart(std::function<void(fennixDirection)> onDone, float scale);
  // The outline blinks three times (3 s), then `onDone`.
  void EmptyAnimation(std::function<void()> onDone);
  void Stop();
  void SetDraggable(bool on);
  int index() const;

 private:
  Engine::Routine Blink(std::function<void()> onDone);
  BlockDrop onDrop_;
};

}  // namespace Coding
