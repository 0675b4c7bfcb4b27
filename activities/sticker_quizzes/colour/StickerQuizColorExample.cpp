/*
 * Handles one drag of a colour-quiz sticker, from opening an answer record to judging the release.
 * Starting a drag creates the record and the line trace, following moves the drag effect, and
 * releasing fills in and sends the record. The manager's touch flag gates both ends of the drag: a
 * right answer clears it, and the manager sets it again once the next examples are shown.
 */
#include "activities/sticker_quizzes/colour/StickerQuizColorExample.h"

#include "activities/sticker_quizzes/colour/StickerQuizColorManager.h"
#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseTutorial;

namespace StickerQuiz {

void StickerQuizColorExample::Start() { ShowShadow(true); }

void StickerQuizColorExample::BeginDrag() {
  auto* m = game.Get();
  if (!m || !m->TouchAble()) return;
  ExerciseTutorial::OnTouch();
  isReturn = false;
  ShowShadow(false);
  if (auto* animator = GetComponent<Engine::Animator>()) animator->SetBool("drag", true);
  // Makes the first follow step pass true, which hides the drag effect while it is moved to the
  // finger; the next step shows it there.
  dragStart = true;
  std::vector<std::string> texts;
  if (m->ExampleBar) {
    m->ExampleBar->CollectExamples();
    // Step 2 is passed outright because the record that step 0 would consult is only created
    // below.
    for (auto& e : m->ExampleBar->examples)
      if (e) texts.push_back(m->GetAnswerTextBySprite(e->answer.spriteName, 2));
  }
  m->InitializeDataCollection(texts, 2);
  m->LineDataCollection();
}

void StickerQuizColorExample::OnFollow() {
  auto* m = game.Get();
  if (!m) return;
  ExerciseTutorial::ResetTimer();
  auto at = transform()->position();
  m->SetDragEffectPosition(at.x, at.y, dragStart);
  dragStart = false;
}

bool StickerQuizColorExample::IsOnQuestion(const std::vector<Engine::RaycastResult>& hits) {
  currentQuestion.clear();
  currentAnswerObject = nullptr;
  for (auto& hit : hits) {
    // The stage names its spots "question_0", "question_1" and so on; the first such hit wins.
    if (!hit.gameObject || hit.gameObject->name().find("question") == std::string::npos) continue;
    auto* picture = hit.gameObject->GetComponent<Engine::Image>();
    currentQuestion = picture && picture->sprite() ? picture->sprite()->name() : "";
    currentAnswerObject = hit.gameObject;
    return true;
  }
  return false;
}

bool StickerQuizColorExample::IsRightAnswer() const {
  // A sticker "cat" matches the spot picture "cat_spot". The empty check matters because an empty
  // string is found in any name.
  if (IsAnswer() && !answer.spriteName.empty() &&
      currentQuestion.find(answer.spriteName) != std::string::npos)
    return true;
  Debug::Log("Wrong");
  return false;
}

void StickerQuizColorExample::Release(const std::vector<Engine::RaycastResult>& hits) {
  auto* m = game.Get();
  if (!m || !m->TouchAble()) return;
  ExerciseTutorial::ResetTimer();
  raycastResults = hits;
  bool onSpot = IsOnQuestion(hits);
  bool right = false;
  if (!onSpot) {
    ShowShadow(true);
  } else if (IsRightAnswer()) {
    right = true;
    // The sticker flies home unseen; the manager enables its image again with the next examples.
    if (image) image->SetEnabled(false);
    if (currentAnswerObject && currentAnswerObject->transform()->childCount() > 0)
      currentAnswerObject->transform()->GetChild(0)->gameObject()->SetActive(true);
    // The callback runs half a second later, so it gets its own copy of the path instead of
    // reading this sticker's answer then.
    std::string sound = answer.subSoundPath;
    m->StartRoutine(m->RightAnswer([sound, game = game] {
      auto* mm = game.Get();
      if (!mm) return;
      EngineExtension::PlayOneShotSound(sound, StickerQuizColorManager::colorSoundName, 0);
      int at = mm->GetSecondStepSoundIndex(sound);
      const auto& texts = mm->QuizInfo()->Step2QuestionText;
      CommonDataCollectionManager::AudioPlayed(
          at >= 0 && at < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(at)] : std::string());
    }));
    if (currentAnswerObject) {
      auto spot = currentAnswerObject->transform()->position();
      m->ShowDropEffect(spot.x, spot.y);
    }
    m->SetTouchAble(false);
  } else {
    ShowShadow(true);
    m->PlaySound(StickerQuizHelper::SoundType::Wrong);
  }
  // Step 0 means the step stored in the record that BeginDrag made, here 2.
  m->DataCollectionOnAnswer(m->GetAnswerTextBySprite(answer.spriteName, 0), right, true);
  isReturn = true;
  StartRoutine(ReturnPosition());
  if (auto* animator = GetComponent<Engine::Animator>()) animator->SetBool("drag", false);
}

}  // namespace StickerQuiz
