#pragma once
// One picture of the quest bar: dragged onto the frame whose shadow it is (the first element under
// the finger named "keyword"), flown back to its slot after every drop, tapped to hear its word.
#include <string>

#include "activities/common/DragPiece.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReHost.h"
#include "platform/scene/GameObject.h"

class ShadowMatchReDragItem : public Engine::MonoBehaviour,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerUpHandler,
                              public Engine::IDragHandler {
 public:
  // The game: handed by it when it wakes.
  ShadowMatchReParts host;
  std::string SpriteName;
  int AnswerFrameIndex = 0;
  std::string questSprite;
  Engine::Ref<Engine::GameObject> targetShadow;
  bool isReturn() const { return isReturn_; }

  // The frame `keyword` picture under the drop is this item's.
  bool IsRightAnswer() const;
  void OnPointerDown(Engine::PointerEventData& e) override;
  void OnPointerUp(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnBeginDrag();
  void OnDrop(Engine::GameObject* keyword);
  void Tap();

  bool isReturn_ = false;
  // The press came while drags were not taken: the piece did not hold it, a tap still counts.
  bool pressRefused_ = false;
  Engine::Vector2 tempMousePos_, lastPos_;
  Engine::Ref<Activities::DragPiece> piece_;
};
