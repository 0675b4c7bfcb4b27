#pragma once
// The cake activity's tray: one group of cupcakes per addend, the first group first, each group a
// block of rows of five (as a child counts them) on its own side of the tray. Its animator's
// triggers "show" and "hide" slide it in and out; every 10 s without a tap the cupcakes of the
// current step bounce.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activities/stem/cake_addition/AdditionActivityCake.h"
#include "activities/stem/cake_addition/AdditionActivityHost.h"
#include "platform/anim/Animator.h"
#include "platform/assets/FontAsset.h"
#include "platform/scene/GameObject.h"

namespace Addition {

class AdditionActivitySamples : public Engine::MonoBehaviour {
 public:
  static constexpr int sampleTypeCount = 2;
  static constexpr float fAffordanceTime = 10;

  // Set in the scene: the cupcake templates (matched by name) and the effect of a group's last tap.
  std::vector<std::shared_ptr<Engine::TemplateAsset>> cakePrefabs;
  std::shared_ptr<Engine::TemplateAsset> pickFx;
  Engine::Ref<Engine::Animator> anim;
  // The manager: handed by it; handed on to every cupcake.
  CakeHost host;
  std::vector<Engine::Ref<AdditionActivityCake>> cakes;
  std::array<int, 2> cakeCounts{};
  // Idle time since the last accepted tap or flow step.
  float fTime = 0;

  // The place of the cupcake at tray position `index` for groups of `counts`, from the tray's centre.
  static Engine::Vector2 CakeSlot(int index, std::array<int, 2> counts);

  void InitializeSamples(std::array<int, 2> calcData, const std::array<std::string, 2>& cakeNames);
  // For each name the index of the first template of that name (0 when none has it).
  std::array<int, 2> GetCakeIndexes(const std::array<std::string, 2>& cakeNames) const;
  // After `waitTime`, the trigger "show" (or "hide") and the tray's sound.
  Engine::Routine ShowSamples(bool show, float waitTime);
  // The cupcakes of one step big and touchable, the others small and untouchable.
  void ReSizeSamplesForCalcIndex(bool all, int forceIndex);
  void AllSizeDown();
  void ResetSamples();
  void ResetTimer() { fTime = 0; }

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Addition
