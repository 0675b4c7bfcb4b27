#pragma once
// The stage of the shape sticker quiz ("GamePanel"): its two quest boxes under "Questions", the
// stickers of the current quest, and the flow of a game (first box, second box, next game or the
// outro).
#include <functional>
#include <vector>

#include "activities/common/PartHost.h"
#include "activities/sticker_quizzes/frame/AnswerInfo.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace StickerQuiz {

class StickerQuizShapeReManager;
// The quiz, handed by the quiz to its stage, quests, tutorial, examples and bottom bar as it wakes.
using ShapeQuizGame = Activities::PartHost<StickerQuizShapeReManager>;

class StickerQuizShapeReQuest;

class StickerQuizShapeReStage : public Engine::MonoBehaviour {
 public:
  ShapeQuizGame game;
  // Set in the scene; the game uses the first two.
  std::vector<Engine::Ref<StickerQuizShapeReQuest>> questObjects;
  Engine::Ref<Engine::Animator> anim;
  // The current quest's stickers, the right one first.
  std::vector<AnswerInfo> answerInfos;
  int questCount = 0;

  Engine::Routine InitializeStage(std::function<void()> onComplete);
  Engine::Routine GoNextQuest(std::function<void()> onComplete);
  void ClearAllQuest();
  void InitializeDataForCollection(const std::vector<AnswerInfo>& infos);
  void ShowPanels(bool show);
  AnswerInfo GetCurrentAnswerInfo() const;
  // World x and y of the first box's picture.
  Engine::Vector3 GetImagePositionForTutorial() const;

 protected:
  void Start() override;
};

}  // namespace StickerQuiz
