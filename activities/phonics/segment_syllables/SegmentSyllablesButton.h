#pragma once
// One syllable button: a tap says its syllable, a drag onto a covered slot of the same syllable
// fills it. Its children: the shadow (0), the image (1) and the label. It is a drag piece judged
// by the label under the drop, which needs no slot list.
#include <string>
#include <vector>

#include "activities/common/DragPiece.h"
#include "platform/anim/Animator.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace SegmentSyllables {

class SegmentSyllablesManager;
class SegmentSyllablesPanel;
class SegmentSyllablesFloor;

class SegmentSyllablesButton : public Engine::MonoBehaviour {
 public:
  Engine::Ref<SegmentSyllablesManager> manager;
  Engine::Ref<SegmentSyllablesPanel> panel;
  Engine::Ref<Engine::Canvas> mainCanvas;
  Engine::Ref<Engine::GraphicRaycaster> graphicRaycaster;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Text> word;
  Engine::Ref<Engine::Image> shadow;
  Engine::Ref<Engine::Image> btnImage;
  // The slot it filled.
  Engine::Ref<Engine::GameObject> currentSyllable;
  std::string audioPath;
  bool isDrag = false;

  // Whether it takes taps and drags.
  bool ableTouch() const { return drag_ && drag_->ableTouch; }
  void SetAbleTouch(bool able);

  Engine::Text* Word() const { return word.Get(); }
  std::string Text() const { return word ? word->text() : std::string(); }
  void SetData(const std::string& syllable, const std::string& sound);
  void SetTrigger(const std::string& trigger);
  // Opaque white, label and shadow shown, at its home (the local origin).
  void ResetButton();
  // Judges the drop from the hits under the pointer, topmost first; logs the record of a drop on a label.
  bool CheckCorrect(const std::vector<Engine::RaycastResult>& hits);
  Engine::Routine DropFlow(bool isCorrect);

  Activities::DragPiece* drag() const { return drag_.Get(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  SegmentSyllablesFloor* Floor() const { return floor_.Get(); }
  void OnTap();
  void OnBeginDrag();
  void OnFollow();
  void OnDrop(const std::vector<Engine::RaycastResult>& hits);

  Engine::Ref<SegmentSyllablesFloor> floor_;
  Engine::Ref<Activities::DragPiece> drag_;
};

}  // namespace SegmentSyllables
