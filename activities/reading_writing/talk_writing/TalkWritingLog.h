/*
 * Declares the log component, whose role depends on its data: a questionBox makes it the gap, and
 * an AnswerInfo given through SetExampleLog makes it a choice.
 */
#pragma once
#include <functional>
#include <string>

#include "activities/reading_writing/talk_writing/TalkWritingHelper.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// A log of the bridge or a choice above it.
class TalkWritingLog : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> textObject;
  Engine::Ref<Engine::GameObject> questionBox;
  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<Engine::Image> img;
  bool isExample = false;
  // False from the start of a drag until the glide home has ended; it stays false after a right
  // drop.
  bool isReturn = true;
  bool isCorrect = false;
  std::string audioPath;
  // The local position that a rejected choice returns to, so it must be set before a drag.
  Engine::Vector3 originPos;
  bool homeSet = false;

  bool IsQuestion() const { return static_cast<bool>(questionBox); }
  void SetText(const std::string& text);
  std::string GetText() const;
  float GetPreferTextSize() const;
  void SetRectSize(float width, float extra);
  void SetQuestionLogState(bool isGap);
  void SetExampleLog(const TalkWritingHelper::AnswerInfo& info);
  void PlayAffordanceAnimation();

 private:
  // Lets the stage reach the private drag handlers.
  friend class TalkWritingStage;
  void OnBeginDrag();
  void OnDrop(Engine::GameObject* target);
  Engine::Routine ReturnToInitPosition();
  Engine::RoutineHandle returning_;
};
