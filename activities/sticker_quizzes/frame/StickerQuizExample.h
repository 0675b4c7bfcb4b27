#pragma once
// One example of a sticker-quiz bar ("image" of a slot): tapped it speaks, dragged it follows the
// finger at the frame's drag scale, released over a blank it is judged: a right one flies into
// the blank, a wrong one (or one released over no blank) flies back to its slot. Every accepted
// release is one answer record.
#include <string>
#include <vector>

#include "activities/common/DragPiece.h"
#include "activities/common/PartHost.h"
#include "activities/sticker_quizzes/frame/AnswerInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace StickerQuiz {

class StickerQuizFrame;
using FrameHost = Activities::PartHost<StickerQuizFrame>;

class StickerQuizDropEvent;

class StickerQuizExample : public Engine::MonoBehaviour {
 public:
  StickerQuizExample() = default;
  StickerQuizExample(const StickerQuizExample&) = default;
  static constexpr int blinkCount = 2;

  // The quiz's frame: handed by it.
  FrameHost frame;
  AnswerInfo answer;
  const AnswerInfo& Answer() const { return answer; }
  bool IsAnswer() const { return answer.isAnswer; }
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Image> outlineImage;
  std::vector<Engine::RaycastResult> raycastResults;
  bool isReturn = false;
  bool isDragging = false;

  void SetAnswer(const AnswerInfo& info);
  void SetSprite();
  void SetImageSize(float width, float height);
  void ShowShadow(bool show);
  Engine::Routine BlinkBlank();
  // The first hit that is a blank with a drop target; a wrong example over one plays the wrong
  // sound and gives none.
  StickerQuizDropEvent* OnAnswer(const std::vector<Engine::RaycastResult>& hits);
  Engine::Routine DropSticker(Engine::Ref<StickerQuizDropEvent> blank);
  Engine::Routine ReturnPosition();
  std::string GetKeywordInSpriteName() const { return AfterLastUnderscore(answer.spriteName); }
  Activities::DragPiece* piece() const { return piece_.Get(); }

 protected:
  void Awake() override;
  // A member's own press rule, tap, drag start and release; the frame's by default.
  virtual bool MayPress() const;
  virtual void Tap();
  virtual void BeginDrag();
  virtual void Release(const std::vector<Engine::RaycastResult>& hits);
  // Each frame of a drag, after the frame's own step.
  virtual void OnFollow() {}

 private:
  void Follow();
  // The bar's idle count starts over.
  void ResetClickTimer();
  Engine::Ref<Activities::DragPiece> piece_;
};

}  // namespace StickerQuiz
