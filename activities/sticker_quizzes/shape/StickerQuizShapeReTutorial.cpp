/*
 * Shows an idle first-time player the drag by moving a hand from the right sticker to the first
 * box. Update gathers time and calls StartTutorial, which checks again through SetTutorialInfo
 * whether the hand is still wanted and then runs MoveHand. The checks rest on the quiz's
 * isPlayedOnce and on tutorialCounter, so a solved quest or a spent counter stops the timer at the
 * next turn.
 */
#include "activities/sticker_quizzes/shape/StickerQuizShapeReTutorial.h"

#include <algorithm>

#include "activities/sticker_quizzes/shape/StickerQuizShapeReBottomBar.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReManager.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReStage.h"
#include "lessons/state/LessonRoot.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

using Lessons::LessonRoot;

namespace StickerQuiz {

namespace {}  // namespace

void StickerQuizShapeReTutorial::Start() { useTuto = SetTutorialInfo(); }

void StickerQuizShapeReTutorial::Update() {
  if (!useTuto) return;
  fTime += Engine::Time::deltaTime();
  if (fTime > fWaitTime) {
    // Set back as the hand starts, so the 15 s run from start to start and the hand's own time is
    // not added.
    fTime = 0;
    StartTutorial();
  }
}

bool StickerQuizShapeReTutorial::SetTutorialInfo() {
  auto* m = game.Get();
  if (LessonRoot::Present() && m && !m->launch().tutorial) {
    gameObject()->SetActive(false);
    return false;
  }
  if (m && !m->isPlayedOnce && tutorialCounter != 0 && transform()->childCount() > 0) {
    isTutoring = true;
    hand = transform()->GetChild(0);
    handAnim = hand->GetComponent<Engine::Animator>();
    return true;
  }
  return false;
}

void StickerQuizShapeReTutorial::StartTutorial() {
  useTuto = SetTutorialInfo();
  if (useTuto) StartRoutine(MoveHand());
}

Engine::Routine StickerQuizShapeReTutorial::MoveHand() {
  auto* m = game.Get();
  if (!isTutoring || !m || !hand) co_return;
  m->SetCanTouch(false);
  // A release during the demonstration closes touch for the game: the hand's end leaves it closed.
  int closes = m->releaseCloses;
  Engine::Vector3 from = m->BottomBar() ? m->BottomBar()->GetAnswerPosition() : Engine::Vector3{};
  Engine::Vector3 to = m->Stage() ? m->Stage()->GetImagePositionForTutorial() : Engine::Vector3{};
  hand->SetPosition(from);
  hand->gameObject()->SetActive(true);
  if (handAnim) handAnim->SetTrigger("in");
  m->PlayIntroductionSound();
  co_await Engine::WaitForSeconds(0.5f);
  // Each frame covers a share of what is left, so the hand slows down and stops within 5 units: a
  // 0.02 s frame covers 5 percent. The clamp keeps a frame longer than 0.4 s from overshooting.
  while (hand && useTuto && (to - hand->position()).magnitude() > 5) {
    Engine::Vector3 at = hand->position();
    hand->SetPosition(at + (to - at) * std::clamp(Engine::Time::deltaTime() * 2.5f, 0.0f, 1.0f));
    co_await Engine::NextFrame();
  }
  if (handAnim) handAnim->SetTrigger("out");
  if (hand) hand->gameObject()->SetActive(false);
  if ((m = game.Get()) && m->releaseCloses == closes) m->SetCanTouch(true);
  isTutoring = false;
  // Counted at the end, so the first demonstration still runs with 3.
  --tutorialCounter;
}

}  // namespace StickerQuiz
