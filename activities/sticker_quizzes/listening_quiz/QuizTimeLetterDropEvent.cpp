/*
 * Takes the letter for one blank of the word and speaks that letter on a tap;
 * QuizTimeLetter::BuildRow supplies the actions and sounds, and its ShowOutline opens the blank.
 */
#include "activities/sticker_quizzes/listening_quiz/QuizTimeLetterDropEvent.h"

#include <utility>

#include "activities/sticker_quizzes/listening_quiz/QuizTimeBottomBar.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeSoundGameManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/scene/GameObject.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace ListeningQuiz {

void QuizTimeLetterDropEvent::OnAnswer() {
  if (!isActivated) return;
  if (!OnDropAnswer) {
    Debug::LogWarning("No action on blank");
    return;
  }
  auto action = std::move(OnDropAnswer);
  OnDropAnswer = nullptr;
  // The place is read while the blank still stands in the row. AddLetter puts the letter at that
  // index, say 0, which pushes the blank to 1; destroying it then closes the gap.
  action(transform()->GetSiblingIndex(), gameObject()->name());
  // The row's next blank becomes the leftmost open one.
  Engine::DestroyImmediate(gameObject());
}

void QuizTimeLetterDropEvent::OnPointerClick(Engine::PointerEventData&) {
  auto* m = game.Get();
  if (soundPath.empty()) {
    Debug::LogWarning("No sound in letter " + soundPath);
  } else if (m) {
    if (m->BottomBar()) m->BottomBar()->ResetClickTimer();
    EngineExtension::PlayOneShotSound(soundPath, m->quizTimeSoundPath, 0);
    CommonDataCollectionManager::AudioPlayed(soundDC);
  }
  if (onTap) onTap();
}

}  // namespace ListeningQuiz
