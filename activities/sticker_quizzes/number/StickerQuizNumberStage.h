#pragma once
// The stage of the number sticker quiz ("GamePanel"): the sheet "Questions"/"background" with its
// sticker area "StickerParent" and the texts "TextBox"/"Text_Number" and "TextBox"/"Text_keyword",
// and the game counter "Game_count". Sets each game's sheet and examples.
#include <string>
#include <vector>

#include "activities/common/PartHost.h"
#include "activities/sticker_quizzes/frame/AnswerInfo.h"
#include "lessons/widgets/ExerciseBottomBar.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace StickerQuiz {

class StickerQuizNumberManager;
// The quiz, handed by the quiz to its stage and examples as it wakes (an example's copies keep it).
using NumberQuizGame = Activities::PartHost<StickerQuizNumberManager>;

struct StickerQuizNumber;

class StickerQuizNumberStage : public Engine::MonoBehaviour {
 public:
  NumberQuizGame game;
  // Set in the scene.
  std::vector<Engine::Color> countColors;

  Engine::Ref<Engine::Image> background;
  Engine::Ref<Engine::Transform> stickerParent;
  Engine::Ref<Engine::Text> questCount;
  Engine::Ref<Engine::Text> questKeyword;
  Engine::Ref<Engine::Text> gameCounter;
  std::vector<AnswerInfo> answerInfos;
  int gameCount = 0;

  void SetStage(const std::string& folder, const StickerQuizNumber& game);
  // A game is fixed when one of its right pictures has no "_" in its name.
  static bool HasFixedUI(const std::vector<std::string>& names);
  Engine::Routine ChangeExamples(std::vector<AnswerInfo> answers, Lessons::ExerciseBottomBar::UIType type,
                                 float wait);

 protected:
  void Awake() override;
};

}  // namespace StickerQuiz
