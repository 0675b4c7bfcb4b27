#pragma once
// The owl nest game: the child taps the first owl, which says the object word; a second owl flies
// in, and the child drags each owl into a nest. An owl dropped on a nest flies home and is counted
// aloud with a number display; one dropped elsewhere flies back. Both home: the outro.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "activities/common/ActivityBase.h"
#include "activities/common/PromptCount.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/assets/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/RectTransform.h"
#include "records/detail/CountDataCollection.h"

namespace OwlNestCounting {

class OwlNestCharacter;
class OwlNestHand;

class OwlNestGameManager : public Activities::ActivityManager<OwlNestGameManager> {
 public:
  using Clip = std::shared_ptr<Engine::AudioClip>;

  // Set in the scene.
  Engine::Ref<Engine::RectTransform> rect;
  std::array<Engine::Ref<OwlNestCharacter>, 2> owls;
  Engine::Ref<OwlNestHand> hand;
  Engine::AnimationCurve curve;
  std::array<Engine::Ref<Engine::GameObject>, 2> counts;
  float affordanceTime = 10;

  bool isTutorial = true;
  std::array<Engine::Vector3, 2> startPos = {Engine::Vector3{104, -244, -600},
                                             Engine::Vector3{303, -128, -600}};
  std::array<Engine::Vector3, 2> endPos;
  float timer = 0, aniTimer = 0;
  int owlNumber = 0;
  bool tuto = false;
  bool touchTuto = false;
  Activities::PromptCount affordaceVoiceCount{Activities::PromptCount::Counts::Spoken};
  std::array<Clip, 1> clip;
  std::array<Clip, 2> answerClip;
  std::array<Clip, 2> countClip;
  Engine::Ref<Engine::AudioSource> source;
  std::string objectName;
  std::array<std::string, 2> completeNarration;
  Engine::Ref<::CountDataCollection> countDataCollectionManager;
  std::optional<Orvane::MasterInfoZentriCounting> table;

  OwlNestGameManager();

  float AffordanceTime() const { return affordanceTime; }
  bool IsTutorial() const { return isTutorial; }
  bool TouchTuto() const { return touchTuto; }
  void SetTouchTuto(bool on) { touchTuto = on; }

  void SetInit();
  void TouchedOwl();
  Clip GetAnswerClip(int index) const;
  void PlayClip(const Clip& sound, Engine::GameObject* countUI);
  void CountSoundPlay();
  void CheckFinish();
  void PlayTouchGuidSound();
  void PlayDragGuidSound();
  void BGSoundStart();
  void BGSoundStop();
  void StartRecod();
  void StopRecod(bool value);
  // The entry waits for the touch that opens the drag phase: a touch on an owl then opens it at
  // once, so that the touch's drag moves the owl.
  bool WaitsForTheDrag() const { return waitsForTheDrag_ && !tuto; }
  void BeginDragPhase();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnLeaving() override;

 private:
  bool CheckRow(const Orvane::MasterInfoZentriCounting& row);
  Clip LoadClip(const std::string& name, const std::string& label) const;
  void PlayGuidance(size_t item);
  bool BothDone() const;
  Engine::Routine TouchPhase();
  Engine::Routine TouchPrompt();
  Engine::Routine Entry();
  Engine::Routine OwlAni();
  Engine::Routine EndRoutine();
  bool touchBegan() const;
  bool waitsForTheDrag_ = false;
};

}  // namespace OwlNestCounting
