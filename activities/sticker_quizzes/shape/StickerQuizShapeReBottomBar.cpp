/*
 * Shows, hides and prompts with the shape quiz's stickers. ChangeExamples brings in a new set,
 * IdlePrompt nudges an idle child, and GetAnswerPosition looks for the right sticker in the list
 * that CollectExamples gathers.
 */
#include "activities/sticker_quizzes/shape/StickerQuizShapeReBottomBar.h"

#include <utility>

#include "activities/sticker_quizzes/frame/StickerQuizExample.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReManager.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReTutorial.h"
#include "engine/debug/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace StickerQuiz {

void StickerQuizShapeReBottomBar::CollectExamples() {
  examples.clear();
  for (int i = 0; i < transform()->childCount(); ++i) {
    auto* slot = transform()->GetChild(i);
    // An empty slot is skipped, as GetChild(0) below needs a child.
    if (slot->childCount() == 0) continue;
    if (auto* example = slot->GetChild(0)->GetComponent<StickerQuizExample>()) examples.push_back(example);
  }
  tutoInfo = Engine::FindObjectOfType<StickerQuizShapeReTutorial>(true);
}

Engine::Routine StickerQuizShapeReBottomBar::ChangeExamples(std::vector<AnswerInfo> answerInfo,
                                                            float waitTime) {
  ResetClickTimer();
  ShowExamples(std::move(answerInfo));
  if (anim) anim->SetTrigger(aniKeyShow);
  co_await Engine::WaitForSeconds(waitTime);
}

void StickerQuizShapeReBottomBar::HideBarIcons() {
  if (anim) anim->SetTrigger(aniKeyHide);
}

Engine::Vector3 StickerQuizShapeReBottomBar::GetAnswerPosition() {
  for (auto& example : examples)
    if (example && example->IsAnswer()) return example->transform()->position();
  Debug::LogWarning("#### No answer in examples ####");
  return {};
}

// The counter is read before it drops: 3, 2 and 1 replay the instruction, 0 and below sound the
// alarm. The stickers are collected again first, so the list and tutoInfo match the scene at this
// moment.
void StickerQuizShapeReBottomBar::IdlePrompt() {
  auto* m = game.Get();
  if (!m) return;
  CollectExamples();
  if (introductionCounter >= 1)
    m->PlayIntroductionSound();
  else
    m->PlayAlarmSound();
  ShowAffordance();
  ResetClickTimer();
  --introductionCounter;
}

}  // namespace StickerQuiz
