#pragma once
// The state a sticker quiz shares with its bar, examples and blanks, on the manager's object: the
// games, whether a drag may start and end, the kind of examples shown, the question of the
// records, the row's sounds, and the settings and hooks by which one quiz differs from another.
// The quiz's manager makes it first thing, fills it in and has it hand itself to the bar, the
// examples and the blanks (HandToParts).
#include <functional>
#include <string>
#include <vector>

#include "activities/common/PartHost.h"
#include "activities/sticker_quizzes/frame/AnswerInfo.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "records/detail/LineDataCollection.h"

namespace StickerQuiz {

class StickerQuizBottomBar;
class StickerQuizDropEvent;
class StickerQuizExample;

// How one quiz's frame differs: sizes, flight factors and what the slots show.
struct FrameSettings {
  // The bundle of the frame's sounds (taps, wrong drop, effect, idle hint).
  std::string bundle = "Sounds_zentri_quiz";
  float dragScale = 1.5f;
  // Flight into a blank: share of the remaining way per second, landing distance, and the size
  // change once within `flightSizeFrom` units.
  float flightFactor = 5, flightSizeFactor = 3, flightLandsWithin = 1, flightSizeFrom = 15;
  Engine::Vector2 blankSize{110, 110}, letterBlankSize{81, 81};
  // Return flight to the slot: shares per second of the position and the scale.
  float returnFactor = 5, returnScaleFactor = 10;
  // Square sizes of the examples by StageType.
  float stickerSize = 153, letterSize = 115;
  // The slots' shadows follow the drag.
  bool shadows = true;
  // A tap on an example speaks it.
  bool tapSpeaks = true;
  // Showing a set resets the shadows and sizes the examples by StageType.
  bool showSetsShadowsAndSizes = true;
  // The outline is the example's own child "outline", not the slot's.
  bool ownOutline = false;
  // Showing a set sizes the examples by StageType (with showSetsShadowsAndSizes).
  bool sizesByStageType = true;
  // A flight into a blank grows toward the example's own size at take-off, not the blank sizes.
  bool flightToOwnSize = false;
};

class StickerQuizFrame : public Engine::MonoBehaviour {
 public:
  FrameSettings settings;
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Ref<Engine::ParticleSystem> effect;
  Engine::Ref<StickerQuizBottomBar> bottomBar;
  std::string stageName;
  std::string alarmSound;
  // The row's effect sounds: 0 the solved blank, 1 the wrong drop.
  std::vector<std::string> soundEffects;
  int allGameCount = 0;
  int currentGameCount = 0;
  bool canTouch = true;
  StageType currentStageType = StageType::Sticker;
  std::string AnswerCollect;

  // One accepted release: the answer text and whether it was right (the record is the quiz's).
  std::function<void(const std::string& answer, bool isCorrect)> onRecord;
  // While the bar's idle count runs, and what its hint does; none: touch allowed and games left,
  // and the alarm with every example's "affordance".
  std::function<bool()> idleWatching;
  std::function<void()> onIdle;
  // A right example has reached its blank; none: the frame's landing (LandInBlank).
  std::function<void(StickerQuizExample&, StickerQuizDropEvent&)> onLanded;

  // Hands itself to the scene's bars, examples and blanks.
  void HandToParts();
  int AddGameCount();
  bool IsFinishedGame() const { return currentGameCount >= allGameCount; }
  // The drag-path sampler on this object.
  LineDataCollection* LineCollector();
  // Entry 1 of the effect sounds on channel 0, unless channel 0 plays.
  void PlayWrongSound();
  // The effect at `position`, entry 0 of the effect sounds, stopped after 1 s.
  void ShowEffect(Engine::Vector3 position);
  void SendDataCollection(const std::string& answer, bool isCorrect);
  // The frame's landing of a right example: the effect for a picture, the bar reset, the blank's
  // one-shot action, the example back in its slot.
  void LandInBlank(StickerQuizExample& example, StickerQuizDropEvent& blank);
  // Plays a sound of the frame's bundle once on channel 0 and reports it.
  void PlayOnChannel0(const std::string& sound, bool report) const;
  static bool Channel0Playing();

 private:
  Engine::Routine EffectAt(Engine::Vector3 position);
  Engine::Ref<LineDataCollection> lines_;
};

// A part's handle on the frame of its quiz.
using FrameHost = Activities::PartHost<StickerQuizFrame>;

}  // namespace StickerQuiz
