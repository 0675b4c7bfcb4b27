#pragma once
// One kitten: its head collider takes one mitten (the drop target), it meows and shifts about every
// 5 to 15 s, and wears the mitten on one of its three attachment points.
#include <memory>
#include <vector>

#include "activities/common/PartHost.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/FontAsset.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace ZentriExerciseNumbersKittensMittens {

// What a kitten asks of the game: the row, whose effect sounds are its meows.
class NumberKsMsKittenHost {
 public:
  virtual ~NumberKsMsKittenHost() = default;
  // The row, or nullptr before it was read.
  virtual const Orvane::MasterInfoZentriCounting* MasterInfo() const = 0;
};

class NumberKsMsKitten : public Engine::MonoBehaviour {
 public:
  // The game: handed by it when it wakes, before the kitten wakes.
  Activities::PartHost<NumberKsMsKittenHost> host;
  // Three attachment points "mitten_dummy01".."03", placed on the head bone "Bip001 Head".
  std::shared_ptr<Engine::TemplateAsset> mittenDummySkin;
  Engine::Ref<Engine::Animator> kittenAnimator;
  Engine::Ref<Engine::BoxCollider> headCollider;
  float randomAnimCount = 5;
  Engine::Ref<Engine::AudioSource> kittenAudioSource;
  std::vector<std::shared_ptr<Engine::AudioClip>> meawSound;

  Engine::Routine KittensTakeMittens();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Engine::Routine PlaceSkin();
  Engine::Routine TakeAnimator();
  void Meow();
  int stateToken_ = 0;
};

}  // namespace ZentriExerciseNumbersKittensMittens
