#pragma once
// The friend on stage in the ten friends game. The controller's object carries the friend model and
// its shadow, so moving it moves both. It spawns the friends in a shuffled order, walks them along
// the legs between the path points (curved where a point carries a path), takes the press, drag and
// release of the child (camera rays), plays the timed sounds and builds the ending line-up.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/counting/ten_friends/NumbersFriendHost.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace ZentriExerciseNumbersFriend {

class NumbersFriendCharacterController : public Engine::MonoBehaviour {
 public:
  enum class SoundType { None = 0, FirstTouch = 1, GoStart = 2, OnSlide = 3, Sliding = 4, GoEnd = 5 };
  enum class AniState { Idle = 0, Joyful = 1, Slide_start = 2, Slide_end = 3, Ending = 4 };

  // The game: handed by it when it wakes.
  NumbersFriendPartHost host;
  Engine::Ref<Engine::Camera> chracterCamera;
  std::array<std::string, 10> characterPaths = {"Maincharacter/vessa/vessa_skin",
                                                "Maincharacter/kivo01/kivo01_skin",
                                                "Maincharacter/rusk/rusk_skin",
                                                "Subcharacter/fennix/fennix_skin_sub_blue",
                                                "Subcharacter/fennix/fennix_skin_sub_green",
                                                "Maincharacter/tamsin/tamsin_skin",
                                                "Subcharacter/cat_kesh/cat_kesh_skin_sub",
                                                "Maincharacter/orbel/orbel_skin",
                                                "Subcharacter/pennow/pennow_skin_sub",
                                                "Maincharacter/zarn/zarn_skin"};
  std::vector<Engine::Ref<Engine::GameObject>> characters;
  std::vector<std::shared_ptr<Engine::AnimatorController>> aniControllers;
  Engine::Ref<Engine::Transform> pointParent;
  std::vector<Engine::Ref<Engine::Transform>> movingPoint;
  Engine::Ref<Engine::GameObject> shadow;
  Engine::Ref<Engine::GameObject> currentCharacter;
  Engine::Ref<Engine::Transform> dragedItem;
  Engine::Vector3 beforeDragPosition;
  std::vector<int> ranChracterNumbers;
  int ranChracterIndex = -1;
  int currentPositionIndex = 0;
  std::vector<Engine::Vector3> pointsToGo;
  int currentPointIndex = 0;
  float moveSpeed = 7;
  float elapsedTime = 0;
  Engine::Vector3 offset;
  float zCoord = 0;
  bool isFirstTouched = false;
  bool isClicked = false;
  bool isAnswered = false;

  void CreateNewCharacter();
  void CreateAllEndingCharacter();
  // Called by the friend's animation events at the top of the slide.
  void StartSlide();
  void Sliding();
  Engine::Routine PlaySoundAtThisTime(SoundType type, float waitTime);
  void SetAniamtion(AniState state);
  // The friend's look: its scale and its shadow's place and size.
  void AdjustLook(Engine::GameObject* model, Engine::GameObject* shadowPlane) const;
  // A leg is being walked, or the friend is sliding back to where it waits.
  bool walking() const { return walking_; }
  bool returning() const { return returning_; }

  void OnPointerDown();
  void OnDrag();
  void OnPointerUp();

 protected:
  void Start() override;
  void Update() override;

 private:
  using Step = std::function<void()>;
  void WalkLeg(bool turning, SoundType sound, float wait, Step onEnd);
  void StepLeg();
  void Bounce(int which);
  void ClickTutorial();
  void OnAffordance();
  void EndTurn();
  Engine::Animator* FriendAnimator() const;
  void ListenToFriend(Engine::Animator* animator);
  bool PressedOnFriend() const;

  bool walking_ = false, turning_ = false, returning_ = false, pointerDown_ = false;
  // Dropped on the drop place: on its way up and down the slide, it takes no touches.
  bool onSlide_ = false;
  Engine::Quaternion legRotation_;
  Step onLegEnd_;
};

}  // namespace ZentriExerciseNumbersFriend
