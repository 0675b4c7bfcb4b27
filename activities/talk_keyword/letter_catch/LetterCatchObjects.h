#pragma once
// The falling letters (and the grumbling obstacle) of letter catch, and the catcher Rusk, moved
// by dragging it or by tilting the device.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/components/ShadowCreator.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Material.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

namespace LetterCatch {

// What a falling object reports.
enum class LETTER_STATE { Answer = 0, Wrong = 1, Dead_Answer = 2, Dead_Wrong = 3, Grumble = 4 };

class Letter_Controller : public Engine::MonoBehaviour, public Engine::ContactHandler {
 public:
  using Callback = std::function<void(Letter_Controller*, LETTER_STATE)>;
  static constexpr const char* GrumbleName = "Grumble";

  Callback OnTrigger;
  std::string isLetter;
  int posIdx = -1;
  bool isAnswer = false;
  bool isTrigger = true;
  std::vector<std::shared_ptr<Engine::Material>> met;
  Engine::Color defaultColor = Engine::Color::white();

  const std::string& IsLetter() const { return isLetter; }
  int PosIdx() const { return posIdx; }
  void SetPosIdx(int idx) { posIdx = idx; }
  bool IsAnswer() const { return isAnswer; }
  void SetIsAnswer(bool answer) { isAnswer = answer; }
  bool IsTrigger() const { return isTrigger; }
  void SetIsTrigger(bool trigger) { isTrigger = trigger; }
  void SetLetter(Callback callback, std::string letter);

  // Colour back, on, falling, reporting contacts.
  void ShowLetter();
  // Only while shown: stops falling and fades out, then switches off.
  void Hide();
  void OnTriggerEnter(Engine::Collider* other) override;

 protected:
  void Awake() override { SetUp(); }
  void OnDestroy() override;
  // Takes the materials and their first colour.
  virtual void SetUp();
  void TakeMaterials(const std::vector<Engine::Renderer*>& renderers);

 private:
  void SetColor(Engine::Color color);
  Engine::Routine MaterialFade();
  Engine::RoutineHandle fade_;
};

// The obstacle: the same, over its skinned meshes.
class Grumble_Controller : public Letter_Controller {
 protected:
  void SetUp() override;
};

class Rusk_Controller : public Engine::MonoBehaviour {
 public:
  using Completion = std::function<void(Letter_Controller*)>;

  Engine::Ref<Engine::Animator> rusk_animator;
  std::string letterSoundPath;
  std::string letterQuiz;
  Engine::Ref<Engine::ParticleSystem> success_eff, fail_eff, grumble_eff;
  Engine::Ref<ShadowCreator> shadow;
  bool isPlaying = true;
  Engine::Vector3 offset;
  float zCoord = 0;
  Engine::Vector3 OriginPosition;
  bool isDragging = true;
  std::vector<Engine::Ref<Engine::Transform>> point;
  float speed = 7;
  bool leftMaxBool = false;
  bool rightMaxBool = false;
  float leftPosX = 0;
  float rightPosX = 0;
  // Runs the effects' waits (a component that stays on while Rusk is hidden).
  Engine::Ref<Engine::MonoBehaviour> runner;

  bool IsPlaying() const { return isPlaying; }
  void SetIsPlaying(bool playing) { isPlaying = playing; }
  void GameStart();
  void SetLetterAudio(std::string path, std::string letter);
  void AffordanceStart(bool start);
  void ShowParticle(LETTER_STATE state, float seconds, Completion onComplete, Letter_Controller* letter);
  static Engine::Routine PlayParticle(Engine::Ref<Engine::ParticleSystem> effect, float seconds,
                                      Completion onComplete, Engine::Ref<Letter_Controller> letter);
  // The pressed pointer's ray through the main camera hits Rusk.
  bool RayCast() const;
  Engine::Vector3 GetMouseAsWorldPoint() const;
  void RunRight();
  void RunLeft();
  void RuskRunStop();
  void OnBeginDrag();
  void OnDrag();
  void OnEndDrag();
  void Animation_Success();
  void Animation_Wrong();
  void Animation_Stun();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SetBool(const char* name, bool value);
  bool GetBool(const char* name) const;
  void SetShadowSize(float x);
  Engine::Routine AffordanceAnimation();
  Engine::RoutineHandle affordance_;
  bool pressed_ = false;
};

}  // namespace LetterCatch
