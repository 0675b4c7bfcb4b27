#pragma once
// The town map of the play mode (scene TownIntro): one place per curriculum, the child's profile
// marker at the place of the current curriculum, and buttons that open one curriculum's town. The
// first visit of the install plays the map's scroll animation (preference SHOW_PLAYMAP), during
// which the map takes no hints; afterwards the current curriculum's hint animation runs every 10
// seconds. The back key asks whether to leave the app.
#include <array>
#include <optional>
#include <string>

#include "appbase/services/AppServices.h"
#include "content/loaders/LoadSequence.h"
#include "engine/components/ActiveSwitch.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

class TownIntroGameManager : public Engine::MonoBehaviour {
 public:
  // Not used by the flow: the hint interval is kHintInterval.
  static inline Engine::PerWorld<float> affordanceTime{10.0f};
  static constexpr float kHintInterval = 10.0f;

  Engine::Ref<Engine::GameObject> mapObject;
  // The profile marker's template.
  Engine::Ref<Engine::GameObject> profilePrefab;
  Engine::Ref<Engine::Animator> curriculumAnim, mapAnim;
  // One per curriculum, by curriculum value.
  std::array<Engine::Ref<Engine::Transform>, kCurriculumCount> profilePositions;
  std::array<Engine::Ref<Engine::Button>, kCurriculumCount> curriculumButtons;
  Engine::Ref<Engine::Button> backBindingButton;
  std::string currentActivity;
  bool touchAble = false;
  float fTime = 0;
  Engine::Ref<VeskMedia::UIImageLoadSequence> imageLoadSequence;
  Engine::Ref<ActiveSwitch> activeSwitch;
  // The marker placed on the map.
  Engine::Ref<Engine::GameObject> profileMarker;

  // TownCurriculumIndex := index; change scene to TownCurriculum.
  void GoToCurriculum(int index);
  void CurriculumAffordance();
  // 0 for Rhyme, Zentri, Stem; 1 for Nature, Talk1, Talk2; 2 for Sound, Read.
  static int CameraPosIndexByCurriculum(int curriculum);
  void ExitCancel();
  void AskExit();

  static CurriculumType CurrentCurriculum();
  static void BuildScene(Engine::Scene scene);

 protected:
  void Start() override;
  void Update() override;

 private:
  void PlaceProfileMarker(CurriculumType current);
  void TurnOnSwitch();
  Engine::Routine ShowMap(bool firstVisit);
  Engine::Routine MapScroll();
};
