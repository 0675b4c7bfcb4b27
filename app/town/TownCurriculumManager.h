#pragma once
// The town scene of the play mode (scene TownCurriculum): the town of the curriculum in
// TownCurriculumIndex, arrows to the neighbouring curricula, a button back to the map, and the
// town's play button, which starts the child's current activity of that curriculum unless it is
// still locked.
#include <array>
#include <memory>

#include "appbase/services/AppServices.h"
#include "content/loaders/LoadSequence.h"
#include "engine/components/ActiveSwitch.h"
#include "platform/assets/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

// One town (a component of each town template).
class TownCurriculumInstance : public Engine::MonoBehaviour {
 public:
  CurriculumType curriculum = CurriculumType::Rhyme;
  // The button of the child "btn" of the child "button" when not set.
  Engine::Ref<Engine::Button> playButton;
  std::shared_ptr<Engine::AudioClip> openingSound;
  bool isLoopSound = false;
  Engine::Ref<VeskMedia::UIImageLoadSequence> imageLoadSequence;
  Engine::Ref<ActiveSwitch> activeSwich;

  // The play button: the current activity of the town's curriculum, or "POPUP_CONTENTS_LOCKED".
  void OnClickPlay();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void PlayOpeningSound();
};

class TownCurriculumManager : public Engine::MonoBehaviour {
 public:
  std::array<Engine::Ref<Engine::GameObject>, kCurriculumCount> towns;
  Engine::Ref<Engine::Transform> townParent, uiParent;
  Engine::Ref<Engine::Button> backBindingButton, playButton, right, left, intro;
  int currentTownIndex = 0;
  bool initialized = false;

  static bool canSetRight();
  static bool canSetLeft();
  // 0 to 7 is valid and becomes currentTownIndex; other values are refused with a warning.
  bool IsAvailableTownIndex(int index);
  // Right adds 1, left subtracts 1 from TownCurriculumIndex when the result is valid.
  void SetNextCurriculumIndex(bool addIndex);
  void Initialize();

  static void BuildScene(Engine::Scene scene);

 protected:
  void Start() override;

 private:
  bool firstTime_ = true;
};
