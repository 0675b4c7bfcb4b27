#pragma once
// A number sticker: no tap; a drag start changes its picture to the numbered one in fixed mode;
// a right sticker released on the sheet stays there (a copy takes its slot) and settles inside the
// sticker area; anything else flies back with the wrong sound.
#include <memory>

#include "activities/common/PartHost.h"
#include "activities/sticker_quizzes/frame/StickerQuizExample.h"

namespace StickerQuiz {

class StickerQuizNumberManager;
// The quiz, handed by the quiz to its stage and examples as it wakes (an example's copies keep it).
using NumberQuizGame = Activities::PartHost<StickerQuizNumberManager>;

class StickerQuizNumberExample : public StickerQuizExample {
 public:
  NumberQuizGame game;
  static constexpr const char* wrongAnswerSound = "common_wrong_answer";
  bool isOnPaper = false;
  std::shared_ptr<Engine::Sprite> beforeSprite;

  void ChangeImage();
  void ShowImage(bool shown) {
    if (image) image->SetEnabled(shown);
  }
  // The target of the settle: `at` clamped into `area` shrunk by half the picture's size.
  static Engine::Vector2 ClampInto(Engine::Rect area, Engine::Vector2 pictureSize, Engine::Vector2 at);
  Engine::Routine SetTransform(Engine::Ref<Engine::Transform> area);

 protected:
  bool MayPress() const override;
  void Tap() override {}
  void BeginDrag() override;
  void Release(const std::vector<Engine::RaycastResult>& hits) override;
};

}  // namespace StickerQuiz
