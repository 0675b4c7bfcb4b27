#pragma once
// The shared definitions of talk writing: its animation, effect and sound names, one choice or key,
// and the learning record of a question's step; and the small helpers its parts share.
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/ui/RectTransform.h"

namespace TalkWritingHelper {
VESK_ENUM(CharacterAni, int, IDLE = 0, HI = 1, WONDER = 2, WALK = 3, HAPPY = 4)
VESK_ENUM(AlphabetAni, int, NONE = 0, BLINK = 1, ANSWERED = 2)
VESK_ENUM(Effect, int, STAR = 0, ON_ANSWER = 1, ON_LOG = 2)
VESK_ENUM(Sound, int, GUIDE_BRIDGE = 0, GUIDE_DRAG = 1, GUIDE_TUTO_KEY = 2, GUIDE_AFF_KEY = 3, KIVO_SMILE = 4,
          KIVO_WALK = 5, SHOW_EXAMPLES = 6, BGM = 7, CORRECT = 8, WRONG = 9, STAGE_UPDOWN = 10, TAP_KEY = 11,
          DEL_KEY = 12)

// One choice log or one key.
struct AnswerInfo {
  std::string answer;
  std::string answerAudio;
  bool isCorrect = false;
};

// The learning record of one step of a question.
struct DataCollection {
  int lineUp = 0;
  int stepCompleted = 0;
  std::vector<std::string> randomInfo;
  std::string question;
  std::string answer;
  bool isCorrect = false;
  VESK_RECORD(DataCollection, lineUp, stepCompleted, randomInfo, question, answer, isCorrect)
};

// The tutorial hand shows from its "drag" to its "hide".
void ShowHand(Engine::Animator* hand, bool show);
std::string Lower(std::string text);
std::string Upper(std::string text);
Engine::RectTransform* RectOf(Engine::Component* c);
}  // namespace TalkWritingHelper
