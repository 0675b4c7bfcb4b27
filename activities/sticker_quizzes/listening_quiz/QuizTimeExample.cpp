/*
 * Handles one example from receiving its answer to landing on a blank. SetAnswer stores the record
 * and draws it as picture or text; Tap plays its sound. Release closes touch, lets OnBlank judge
 * the hits, then starts either the flight back or DropSticker, whose completion calls Land. Land
 * shrinks the example away and reports the right answer to the quiz, which all these steps reach
 * through the shared game handle.
 */
#include "activities/sticker_quizzes/listening_quiz/QuizTimeExample.h"

#include <algorithm>

#include "activities/sticker_quizzes/listening_quiz/QuizTimeBottomBar.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeLetterDropEvent.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeSoundGameManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace ListeningQuiz {

using QuizTimeHelper::GameType;
using QuizTimeHelper::SoundType;

namespace {
void ResetTimer(QuizTimeSoundGameManager* m) {
  if (m && m->BottomBar()) m->BottomBar()->ResetClickTimer();
}
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// On an object without a text component txt stays empty, which is why its users test it first.
void QuizTimeExample::Awake() {
  StickerQuizExample::Awake();
  txt = GetComponent<Engine::Text>();
}

// Fills both the quiz's own record and the base class's answer; OnBlank later compares blank names
// with the latter's spriteName.
void QuizTimeExample::SetAnswer(const QuizTimeHelper::AnswerInfo& info) {
  quizAnswer = info;
  answer = {info.spriteName, info.isAnswer, info.soundPath, {}};
  auto* m = game.Get();
  if (!m || m->currentGameType == GameType::Image)
    SetSprite();
  else if (txt)
    txt->SetText(info.spriteName);
}

void QuizTimeExample::SetSprite() {
  auto* m = game.Get();
  if (!m) return;
  auto sprite = ::Resources::Load<Engine::Sprite>(m->quizTimeResPath + "/" + quizAnswer.spriteName);
  // A missing sprite is only logged: the code goes on and leaves the image empty instead of
  // keeping the previous question's picture.
  if (!sprite) Debug::LogWarning(Engine::Format("No sprite name : {0}", quizAnswer.spriteName));
  if (!image) image = GetComponent<Engine::Image>();
  if (!image) return;
  image->SetSprite(nullptr);
  image->SetSprite(sprite);
}

void QuizTimeExample::Tap() {
  auto* m = game.Get();
  if (isDragging || !m) return;
  // While channel 0 is playing, a tap neither starts the sound nor reports it as played, but it
  // still restarts the idle timer below.
  if (!StickerQuiz::StickerQuizFrame::Channel0Playing() && !quizAnswer.soundPath.empty()) {
    EngineExtension::PlayOneShotSound(quizAnswer.soundPath, m->quizTimeSoundPath, 0);
    CommonDataCollectionManager::AudioPlayed(quizAnswer.keyword);
  }
  ResetTimer(game.Get());
  isDragging = false;
}

// In the image quest the first hit with "Blank" in its name decides. In a letter quest the blank
// must bear the example's own letter as its name: for "b", a hit named "a" is passed over, with
// the wrong sound if it is a letter blank, and the scan goes on to the next hit.
Engine::GameObject* QuizTimeExample::OnBlank(const std::vector<Engine::RaycastResult>& hits) {
  auto* m = game.Get();
  if (!m) return nullptr;
  if (m->currentGameType == GameType::Image) {
    for (auto& hit : hits) {
      if (!hit.gameObject || hit.gameObject->name().find("Blank") == std::string::npos) continue;
      if (IsAnswer()) return hit.gameObject;
      m->PlaySoundByType(SoundType::Wrong);
      return nullptr;
    }
    return nullptr;
  }
  for (auto& hit : hits) {
    if (!hit.gameObject) continue;
    if (hit.gameObject->name() != answer.spriteName) {
      if (hit.gameObject->GetComponent<QuizTimeLetterDropEvent>()) m->PlaySoundByType(SoundType::Wrong);
      continue;
    }
    return IsAnswer() ? hit.gameObject : nullptr;
  }
  return nullptr;
}

void QuizTimeExample::Release(const std::vector<Engine::RaycastResult>& hits) {
  auto* m = game.Get();
  if (!m || !m->CanTouch()) return;
  // Touch is closed before judging; the branches that send the example back open it again, while a
  // right drop leaves it closed as the flight starts.
  m->SetCanTouch(false);
  ++m->releaseCloses;
  ResetTimer(game.Get());
  raycastResults = hits;
  auto* blank = OnBlank(hits);
  auto* drop = blank ? blank->GetComponent<QuizTimeLetterDropEvent>() : nullptr;
  std::string keyword = GetKeywordInSpriteName();
  // A target without a letter drop component gives a null drop, so it passes this test and goes on
  // to the flight.
  if (blank && drop && !drop->isActivated) {
    // The right letter on a blank not pointed out yet: back to the bar, still recorded as right.
    isReturn = true;
    StartRoutine(ReturnPosition());
    m->SetCanTouch(true);
    m->SendDataCollection(keyword, true);
    return;
  }
  // The record first: a sticker released on the blank lands at once and moves the game on.
  m->SendDataCollection(keyword, blank != nullptr);
  isDragging = false;
  if (blank) {
    Debug::Log("On answer");
    // The flight lasts several frames, so both objects are held by Ref and tested again on arrival
    // before landing.
    Engine::Ref<QuizTimeExample> self = this;
    Engine::Ref<Engine::GameObject> target = blank;
    StartRoutine(DropSticker(blank, [self, target] {
      if (self && target) self->Land(*target.Get());
    }));
  } else {
    isReturn = true;
    StartRoutine(ReturnPosition());
    m->SetCanTouch(true);
  }
}

void QuizTimeExample::SetLetter() {
  if (txt) txt->SetText(answer.spriteName);
}

// Each frame covers a share of the remaining distance, so the flight slows as it nears the blank.
// It ends without calling onComplete if the blank or the quiz is gone.
Engine::Routine QuizTimeExample::DropSticker(Engine::Ref<Engine::GameObject> blank,
                                             std::function<void()> onComplete) {
  auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
  for (;;) {
    auto* m = game.Get();
    if (!blank || !m) co_return;
    float dt = Engine::Time::deltaTime();
    Engine::Vector3 at = transform()->position(), to = blank->transform()->position();
    // With a factor of 7 and a frame of 0.02 s the share is 0.14, so 100 units left become 86. The
    // clamp keeps a long frame from overshooting the blank.
    transform()->SetPosition(at + (to - at) * Clamp01(dt * m->Frame()->settings.flightFactor));
    float left = (to - transform()->position()).magnitude();
    // The remaining distance shrinks by a fraction and might never reach exactly zero, so less
    // than 1 unit counts as arrived.
    if (left < 1) {
      if (onComplete) onComplete();
      co_return;
    }
    auto* target = dynamic_cast<Engine::RectTransform*>(blank->transform());
    // Resizing starts only within 15 units and uses a slower rate: a 0.02 s frame closes 6% of the
    // size difference.
    if (left < 15 && rect && target) {
      Engine::Vector2 size = rect->sizeDelta();
      rect->SetSizeDelta(size + (target->sizeDelta() - size) * Clamp01(dt * 3));
    }
    co_await Engine::NextFrame();
  }
}

void QuizTimeExample::Land(Engine::GameObject& blank) {
  Engine::Vector3 position = blank.transform()->position();
  ResetTimer(game.Get());
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) rect->SetAnchoredPosition({0, 0});
  // Zero scale hides the example while its object stays active; the bar's ShowExamples sets it
  // back to 1 for the next answers.
  transform()->SetLocalScale({0, 0, 0});
  // The blank is told before the quiz, so its OnAnswer has run by the time CorrectAnswer is
  // called.
  if (auto* drop = blank.GetComponent<QuizTimeLetterDropEvent>(); drop && drop->isActivated) drop->OnAnswer();
  if (auto* m = game.Get()) m->CorrectAnswer(position);
}

}  // namespace ListeningQuiz
