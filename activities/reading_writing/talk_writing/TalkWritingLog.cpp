/*
 * Handles a log both as a plank of the bridge and as a choice that the child drags. A drag starts
 * in OnBeginDrag and ends in OnDrop, which looks for a gap log under the drop and compares nothing
 * but the dragged log's own isCorrect flag. A right drop reveals the gap's plank and hands over to
 * the manager; other drops send the choice gliding back to originPos.
 */
#include "activities/reading_writing/talk_writing/TalkWritingLog.h"

#include <cmath>

#include "activities/reading_writing/talk_writing/TalkWritingGameManager.h"
#include "engine/extensions/EngineExtension.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

using Lessons::ExerciseTutorial;

using Engine::Vector2;
using Engine::Vector3;
using TalkWritingHelper::Effect;
using TalkWritingHelper::RectOf;
using TalkWritingHelper::Sound;

namespace {

TalkWritingGameManager* Manager() { return TalkWritingGameManager::Instance(); }

}  // namespace

void TalkWritingLog::SetText(const std::string& text) {
  if (textObject) textObject->SetText(text);
}

std::string TalkWritingLog::GetText() const { return textObject ? textObject->text() : std::string{}; }

float TalkWritingLog::GetPreferTextSize() const { return textObject ? textObject->preferredWidth() : 0; }

// Log, box and text get the same width so that they stay aligned; the box takes the log's height,
// while the text keeps its own.
void TalkWritingLog::SetRectSize(float width, float extra) {
  auto* rect = RectOf(this);
  Vector2 size = rect->sizeDelta();
  rect->SetSizeDelta({width + extra, size.y});
  if (questionBox)
    if (auto* box = questionBox->GetComponent<Engine::RectTransform>())
      box->SetSizeDelta({width + extra, size.y});
  if (textObject)
    if (auto* t = RectOf(textObject.Get())) t->SetSizeDelta({width + extra, t->sizeDelta().y});
}

// The gap hides its plank by alpha alone, so the object stays active and can still be found as a
// drop target.
void TalkWritingLog::SetQuestionLogState(bool isGap) {
  if (isGap) {
    if (questionBox) questionBox->SetActive(true);
    if (img) {
      auto c = img->color();
      c.a = 0;
      img->SetColor(c);
    }
  } else if (questionBox) {
    // The scene builds logs with a box, and IsQuestion tests for that box, so an ordinary plank
    // must lose it or it would count as a gap.
    Engine::Destroy(questionBox.Get());
    questionBox = nullptr;
  }
}

void TalkWritingLog::SetExampleLog(const TalkWritingHelper::AnswerInfo& info) {
  SetText(info.answer);
  audioPath = info.answerAudio;
  isCorrect = info.isCorrect;
}

void TalkWritingLog::PlayAffordanceAnimation() {
  if (anim) anim->SetTrigger("affordance");
}

void TalkWritingLog::OnBeginDrag() {
  auto* m = Manager();
  if (!m) return;
  // Stops a glide home still under way, which would otherwise pull the log against the drag.
  StopRoutine(returning_);
  if (!audioPath.empty()) EngineExtension::PlaySound(audioPath, m->talkWritingSoundPath, false, 0);
  Activities::ActivityBase::ReportAudio(GetText());
  isReturn = false;
  ExerciseTutorial::OnTouch();
}

void TalkWritingLog::OnDrop(Engine::GameObject* target) {
  auto* m = Manager();
  if (!m) return;
  // A drop on nothing, or on a log without a box, skips the wrong sound and the record and just
  // goes back.
  TalkWritingLog* gap = target ? target->GetComponent<TalkWritingLog>() : nullptr;
  if (gap && gap->IsQuestion()) {
    const std::string question = gap->GetText();
    if (isCorrect) {
      if (img) img->SetEnabled(false);
      if (textObject) textObject->SetEnabled(false);
      gap->questionBox->SetActive(false);
      // Undoes the zero alpha from SetQuestionLogState, so the gap now looks like a finished
      // plank.
      if (gap->img) gap->img->SetColor(Engine::Color{1, 1, 1, 1});
      // Adding three levels of local positions gives the place in the great-grandparent's space,
      // which holds as long as the two parents are neither scaled nor rotated.
      Vector3 at = transform()->localPosition() + transform()->parent()->localPosition() +
                   transform()->parent()->parent()->localPosition();
      m->PlayEffect(Effect::ON_ANSWER, at.x, at.y);
      m->DataCollectionOnAnswer(GetText(), question);
      m->OnCorrectBridge();
      ExerciseTutorial::StopTutorial();
      return;
    }
    m->PlaySound(Sound::WRONG);
    m->DataCollectionOnAnswer(GetText(), question);
  }
  ExerciseTutorial::ResetTimer();
  returning_ = StartRoutine(ReturnToInitPosition());
}

Engine::Routine TalkWritingLog::ReturnToInitPosition() {
  while (true) {
    Vector3 p = transform()->localPosition();
    // Covers a share of the remaining way per frame: at 60 frames a second that is 1/12, so 100
    // units shrink below 0.5 in about 61 frames. The cap at 1 prevents overshooting after a frame
    // longer than 0.2 seconds.
    float t = std::min(1.0f, 5 * Engine::Time::deltaTime());
    transform()->SetLocalPosition(p + (originPos - p) * t);
    co_await Engine::EndOfFrame();
    Vector3 d = transform()->localPosition() - originPos;
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < 0.5f) {
      // The easing only nears its goal, so the last half unit is closed by a jump.
      transform()->SetLocalPosition(originPos);
      isReturn = true;
      co_return;
    }
    co_await Engine::NextFrame();
  }
}
