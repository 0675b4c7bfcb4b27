/*
 * Runs the picture half of the quiz with a sprite that is loaded early and shown late. ShowQuest
 * copies the current row's picture, sound and word, puts the sprite into the still hidden answer
 * picture and starts ShowOutline, which closes touch, reveals the frame, speaks the keyword and
 * blinks the highlight. ShowAnswer then only swaps the frame for that picture. A tap on either
 * picture speaks the keyword again while touch is open.
 */
#include "activities/sticker_quizzes/listening_quiz/QuizTimeImage.h"

#include "activities/sticker_quizzes/listening_quiz/QuizTimeBottomBar.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeSoundGameManager.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace ListeningQuiz {

namespace {
void Show(Engine::Component* part, bool on) {
  if (part) part->gameObject()->SetActive(on);
}
}  // namespace

void QuizTimeImage::Initialize() {
  ResetUI();
  // Zero of zero makes the base IsFinishQuiz true (0 >= 0); this panel's own code never raises
  // either count.
  currentQuestCount = allQuestCount = 0;
  Engine::Ref<QuizTimeImage> self = this;
  for (Engine::Component* part :
       {static_cast<Engine::Component*>(blank.Get()), static_cast<Engine::Component*>(answerImage.Get())}) {
    if (!part) continue;
    auto* button = part->GetComponent<Engine::Button>();
    if (!button) button = part->gameObject()->AddComponent<Engine::Button>();
    button->onClick.AddListener([self] {
      if (self) self->OnPointerClickDelegate();
    });
  }
}

void QuizTimeImage::ResetUI() {
  Show(blank.Get(), false);
  Show(outline.Get(), false);
  Show(answerImage.Get(), false);
}

void QuizTimeImage::ShowQuest() {
  ResetUI();
  auto* m = game.Get();
  auto* row = m ? m->CurrentQuizInfo() : nullptr;
  if (!row) return;
  imagePath = row->KeywordImage;
  soundPath = row->KeywordSound;
  soundDC = row->Keyword;
  auto sprite = ::Resources::Load<Engine::Sprite>(m->quizTimeResPath + "/" + imagePath);
  if (!sprite)
    Debug::LogWarning("No sprite pz check");
  else if (answerImage)
    answerImage->SetSprite(sprite);
  StartRoutine(ShowOutline());
}

Engine::Routine QuizTimeImage::ShowOutline() {
  auto* m = game.Get();
  if (!m) co_return;
  m->SetCanTouch(false);
  if (!outline) {
    Debug::LogWarning("Outline is null");
    co_return;
  }
  // A picture dropped meanwhile has closed touch for the game: the pointing's end leaves it so.
  int closes = m->releaseCloses;
  co_await Engine::WaitForSeconds(1);
  Show(blank.Get(), true);
  co_await Engine::WaitForSeconds(0.5f);
  // The game may be gone after a wait, so it is fetched again before use.
  if (!(m = game.Get())) co_return;
  // The narration plays in the first game only: the waits add up to 1 + 0.5 + 1.4 = 2.9 seconds,
  // or 5.9 with the narration's 3.
  if (m->currentGameCount == 0) {
    m->PlaySoundByType(QuizTimeHelper::SoundType::Naration1);
    co_await Engine::WaitForSeconds(3);
  }
  PlayKeySound();
  for (int i = 0; i < 2; ++i) {
    Show(outline.Get(), true);
    co_await Engine::WaitForSeconds(0.4f);
    Show(outline.Get(), false);
    co_await Engine::WaitForSeconds(0.3f);
  }
  if ((m = game.Get()) && m->releaseCloses == closes) m->SetCanTouch(true);
}

void QuizTimeImage::ShowAnswer() {
  ResetUI();
  Show(answerImage.Get(), true);
}

void QuizTimeImage::PlayKeySound() {
  auto* m = game.Get();
  if (!m) return;
  if (m->BottomBar()) m->BottomBar()->ResetClickTimer();
  m->PlayCurrentKeywodSound();
}

void QuizTimeImage::ApplyQuestionData() {
  auto sprite = ::Resources::Load<Engine::Sprite>(imagePath);
  if (!sprite) {
    Debug::LogWarning("sprite is null");
    return;
  }
  if (answerImage) answerImage->SetSprite(sprite);
}

void QuizTimeImage::OnPointerClickDelegate() {
  auto* m = game.Get();
  // The listen button of the letter panel calls this too, so the touch test here covers both.
  if (m && m->CanTouch()) PlayKeySound();
}

}  // namespace ListeningQuiz
