#pragma once
// One sticker of the shape quiz's bar: the frame's example with the shape's drop rule (a wrong
// sticker over the blank shows the wrong effect and always plays the wrong sound) and its landing
// (the sticker's picture hides, the right effect, the bar hides, the quest is solved).
#include <string>
#include <vector>

#include "activities/common/PartHost.h"
#include "activities/sticker_quizzes/frame/StickerQuizExample.h"

namespace StickerQuiz {

class StickerQuizShapeReManager;
// The quiz, handed by the quiz to its stage, quests, tutorial, examples and bottom bar as it wakes.
using ShapeQuizGame = Activities::PartHost<StickerQuizShapeReManager>;

class StickerQuizShapeReExample : public StickerQuizExample {
 public:
  ShapeQuizGame game;
  static constexpr const char* blankObjectName = "Blank";

  // The first blank with a drop target under the release; a wrong sticker there shows the
  // wrong effect and plays the wrong sound, and gives none.
  StickerQuizDropEvent* OnAnswer(const std::vector<Engine::RaycastResult>& hits);
  // The part of the sprite's name after its last "_"; empty with a warning without one.
  std::string GetKeywordBySprite() const;
  Engine::Vector3 AnswerPosition() const { return transform()->position(); }
  // The landing of a right sticker in `blank`.
  void Land(StickerQuizDropEvent& blank);

 protected:
  void Release(const std::vector<Engine::RaycastResult>& hits) override;
};

}  // namespace StickerQuiz
