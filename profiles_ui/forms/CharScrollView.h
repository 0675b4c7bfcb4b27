#pragma once
// The character carousel: three avatar cells in a row, the cell after the first at the centre
// marker, so that carousel index k centres avatar (k + 1) mod 6. One drag moves exactly one cell
// (finger to the left: the next), a tap at rest 150 units or more beside the centre moves one
// cell that way; each move reports the centred avatar. Moves are made at once.
#include <functional>
#include <vector>

#include "platform/input/EventSystem.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace ProfilesUi {

class CharSlot;

class CharScrollView : public Engine::MonoBehaviour,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler {
 public:
  static constexpr float SPEED = 1000;
  static constexpr float kTapStep = 150;

  int index = 0;
  float speed = SPEED;
  Engine::Vector2 begin, end, result, center;
  Engine::Ref<Engine::GameObject> Center;
  std::function<void(int)> OnScrollProfileImage;
  int profileImgCount = 6;
  bool isDraging = false;
  std::vector<Engine::Ref<CharSlot>> cells;

  // The picture of cell k: k mod 6.
  static int profileImgIndex(int cell);
  void applyScrollImgName();
  // Shows cells index, index + 1, index + 2.
  void RefillCells();

  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;
  void OnPointerDown(Engine::PointerEventData& e) override;
  void OnPointerUp(Engine::PointerEventData& e) override;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void MoveTo(int newIndex);
};

}  // namespace ProfilesUi
