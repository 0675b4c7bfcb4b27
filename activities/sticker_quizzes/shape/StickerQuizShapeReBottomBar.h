#pragma once
// The sticker bar of the shape sticker quiz ("BottomBar"): the frame's bar with its own show and
// hide triggers, 15 s idle prompts that replay the instruction three times and then sound the
// alarm, and the scene's hint-hand tutorial, found whenever the stickers are collected.
#include <vector>

#include "activities/common/PartHost.h"
#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "platform/anim/Animator.h"

namespace StickerQuiz {

class StickerQuizShapeReManager;
// The quiz, handed by the quiz to its stage, quests, tutorial, examples and bottom bar as it wakes.
using ShapeQuizGame = Activities::PartHost<StickerQuizShapeReManager>;

class StickerQuizShapeReTutorial;

class StickerQuizShapeReBottomBar : public StickerQuizBottomBar {
 public:
  ShapeQuizGame game;
  StickerQuizShapeReBottomBar() { waitTimeForClick = 15; }

  // Set in the scene.
  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<StickerQuizShapeReTutorial> tutoInfo;
  int introductionCounter = 3;
  static constexpr const char* aniKeyShow = "show";
  static constexpr const char* aniKeyHide = "hide";
  static constexpr const char* aniKeyAffordance = "affordance";

  // Every direct child of the bar is a slot: the sticker on its first child.
  void CollectExamples() override;
  // Timer at 0, the stickers shown, the bar's "show", then `waitTime` seconds.
  Engine::Routine ChangeExamples(std::vector<AnswerInfo> answerInfo, float waitTime);
  void HideBarIcons();
  // World position of the first right sticker; (0, 0) with a warning without one.
  Engine::Vector3 GetAnswerPosition();
  // The prompt after `waitTimeForClick` idle seconds.
  void IdlePrompt();
};

}  // namespace StickerQuiz
