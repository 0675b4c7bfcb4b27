/*
 * Fills the sticker bar with shuffled answers and gives a hint when the player has been idle.
 * Showing answers first collects the example slots again from the bar's children, then hands out
 * the answers in slot order. The frame supplies the settings and may replace both the idle
 * condition and the hint. Changing examples, resetting the bar and showing the affordance all
 * restart the idle count.
 */
#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"

#include <string>
#include <utility>

#include "activities/sticker_quizzes/frame/StickerQuizExample.h"
#include "activities/sticker_quizzes/frame/StickerQuizFrame.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"

using Lessons::ExerciseBottomBar;

namespace StickerQuiz {

void StickerQuizBottomBar::Start() {
  Activities::IdleRule rule;
  rule.seconds = waitTimeForClick;
  // A drag move counts as a touch; while touch is blocked the count stands.
  rule.holdRestarts = true;
  rule.pauseKeepsCount = true;
  Engine::Ref<StickerQuizBottomBar> self = this;
  // The callbacks hold a Ref and test it on each call, so they do nothing once the bar is gone.
  idle_ = Activities::IdleWatch::Add(
      gameObject(),
      [self] {
        auto* f = self ? self->frame.Get() : nullptr;
        // The frame's own condition wins if set. Otherwise idling counts only while touch is on
        // and the game is unfinished.
        if (f && f->idleWatching) return f->idleWatching();
        return f && f->canTouch && !f->IsFinishedGame();
      },
      [self] {
        if (self) self->IdleHint();
      },
      rule);
}

ExerciseBottomBar* StickerQuizBottomBar::Bar() {
  if (!bar_) bar_ = GetComponent<ExerciseBottomBar>();
  return bar_.Get();
}

void StickerQuizBottomBar::CollectExamples() {
  examples.clear();
  for (int i = 0; i < transform()->childCount(); ++i) {
    auto* slot = transform()->GetChild(i);
    // A slot counts only if its name contains "Answer" and its child "image" has an example
    // component.
    if (slot->name().find("Answer") == std::string::npos) continue;
    if (auto* image = slot->Find("image"))
      if (auto* example = image->GetComponent<StickerQuizExample>()) {
        examples.push_back(example);
        if (frame) example->frame = frame;
      }
  }
}

void StickerQuizBottomBar::ShuffleExample(std::vector<AnswerInfo>& answers) {
  int n = static_cast<int>(answers.size());
  for (int j = 0; j < n; ++j) std::swap(answers[j], answers[Engine::Random::Range(0, n)]);
}

void StickerQuizBottomBar::ShowExamples(std::vector<AnswerInfo> answers) {
  ShuffleExample(answers);
  CollectExamples();
  auto* f = frame.Get();
  bool full = !f || f->settings.showSetsShadowsAndSizes;
  if (full)
    for (auto& example : examples) example->ShowShadow(true);
  // Stops at the shorter list, so surplus examples keep the answer they had.
  for (size_t j = 0; j < examples.size() && j < answers.size(); ++j) {
    if (full) {
      examples[j]->SetAnswer(answers[j]);
    } else {
      examples[j]->answer = answers[j];
      examples[j]->SetSprite();
    }
  }
  if (full && f && f->settings.sizesByStageType) SetExampleSize(f->currentStageType);
}

void StickerQuizBottomBar::SetExampleSize(StageType type) {
  auto* f = frame.Get();
  if (!f) return;
  float size = type == StageType::Sticker ? f->settings.stickerSize : f->settings.letterSize;
  for (auto& example : examples)
    if (example) example->SetImageSize(size, size);
}

// Takes the answers by value, because the routine is still using them after it has been suspended.
Engine::Routine StickerQuizBottomBar::ChangeExamples(std::vector<AnswerInfo> answers,
                                                     ExerciseBottomBar::UIType type, float wait) {
  auto* bar = Bar();
  if (bar) bar->InitializePositions(type);
  co_await Engine::NextFrame();
  ResetClickTimer();
  if (bar) bar->ShowBottomBar(type, {}, {});
  ShowExamples(std::move(answers));
  co_await Engine::WaitForSeconds(wait);
}

void StickerQuizBottomBar::ResetBottomBar() {
  if (auto* bar = Bar()) bar->InitializePositions(ExerciseBottomBar::UIType::Icon);
  ResetClickTimer();
}

void StickerQuizBottomBar::ResetClickTimer() {
  if (idle_) idle_->Restart();
}

void StickerQuizBottomBar::ShowAffordance() {
  ResetClickTimer();
  for (auto& example : examples)
    if (example)
      if (auto* animator = example->GetComponent<Engine::Animator>()) animator->SetTrigger("affordance");
}

void StickerQuizBottomBar::BlinkExamples() {
  for (auto& example : examples)
    if (example) StartRoutine(example->BlinkBlank());
}

void StickerQuizBottomBar::StopBlinks() {
  // This stops every routine running on the bar, not just the blinks. A stopped blink cannot
  // finish, so the outlines are hidden here.
  StopAllRoutines();
  for (auto& example : examples)
    if (example && example->outlineImage) example->outlineImage->gameObject()->SetActive(false);
}

void StickerQuizBottomBar::IdleHint() {
  // A hint set by the frame replaces the alarm sound and the affordance altogether.
  if (auto* f = frame.Get(); f && f->onIdle) {
    f->onIdle();
    return;
  }
  CollectExamples();
  if (auto* f = frame.Get()) f->PlayOnChannel0(f->alarmSound, false);
  ShowAffordance();
}

}  // namespace StickerQuiz
