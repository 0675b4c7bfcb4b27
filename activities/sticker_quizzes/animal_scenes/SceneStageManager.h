#pragma once
// One stage of the animal-scene explorer: after the character intro its cover fades away and the
// animals' shadows fade in; the child taps the animals one by one; idle time brings a hint on an
// animal not yet tapped (or, for a first play, the hand); when every animal has been tapped and
// the last word has ended, the finish callback runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/components/ShadowCreator.h"
#include "masterdata/zentri/stem/StemTables.h"
#include "platform/anim/Animator.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"

namespace StickerQuiz {

class Scene3DObject;
class SceneObject;

class SceneStageManager : public Engine::MonoBehaviour {
 public:
  static constexpr const char* soundFolder = "Sounds_zentri2_stem_scene";

  // Set in the scene.
  std::vector<Engine::Ref<Scene3DObject>> objects_3D;
  std::vector<Engine::Ref<ShaderFloatAccessor>> shadows;
  Engine::Ref<Engine::GameObject> fadeObject;
  Engine::Ref<Engine::Transform> hand;
  Engine::Ref<Engine::Animator> handAnim;
  float start = 1, end = 0, animTime = 1, time = 0;
  float AffordanceDuration = 7, HandClickDuration = 4;
  // The stage's 2D scenery, its background and the cover's background: exposed, not used by the flow.
  std::vector<Engine::Ref<SceneObject>> objects;
  Engine::Ref<Engine::SpriteRenderer> bgImage, fadebgImage;

  Engine::Ref<Engine::GameObject> AnimalsObjest;
  std::vector<Engine::Ref<Engine::SpriteRenderer>> FadeSprites;
  int64_t checkNoInputSeconds = 0;
  int currIdx = -1;
  bool isTutorial = false;
  std::function<void()> OnFinishExecise;
  // The row's values.
  int SceneMid = 0;
  std::vector<std::string> ImagePath, OutlineImagePath, ResultText, ResultAudioPath;
  std::string AlarmAudio, AppearEffectSound, InteractionAlertSound, BgSound, IntroSentence,
      IntroSentenceAudio;
  std::vector<std::string> OutroSentence, OutroSentenceAudio;

  // Shared by all stages.
  static bool& isPlaying() { return state_->isPlaying; }
  static int& interactionCount() { return state_->interactionCount; }
  static bool& isFade() { return state_->isFade; }
  static bool& isFinish() { return state_->isFinish; }

  // `rowKey`: the exercise's content row; `tutorial`: a first play.
  void Open(std::function<void()> onFinish, int rowKey, bool tutorial);
  void SetShadowAlpha(float value);
  void StartFade();
  Engine::Routine PlayFadeOut();
  Engine::Routine HandClickShow();
  void ActionCheck();
  void OnClickObject();
  void OnFinish();
  // Ticks of 100 ns of the frame clock.
  static int64_t checkNoInputCurrTime();
  int64_t checkNoInputElapsedTime() const;
  // A UI object moved over the screen point of a world position.
  static void PlaceAtScreenPointOf(Engine::Transform* ui, Engine::Vector3 world);

 protected:
  // Seeds the engine's shared random generator with 255.
  void Awake() override;
  void Update() override;

 private:
  struct Shared {
    bool isPlaying = false;
    int interactionCount = 0;
    bool isFade = false;
    bool isFinish = false;
  };
  static inline Engine::PerWorld<Shared> state_;
  void Initialized();
  bool InitData();
  void TapAt(Engine::Vector3 screen);
  int rowKey_ = 0;
};

}  // namespace StickerQuiz
