#pragma once
// One potion: touching it says its word; dragging it into the hat answers the round. A right
// potion flies into the hat, a wrong one fades out where it was dropped and back in at home, one
// dropped elsewhere glides home. Its drag goes through the shared drag piece on the same object.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/DragPiece.h"
#include "activities/phonics/phoneme_isolation/RhymePhonemeIsolationGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace RhymePhonemeIsolation {

class RhymePhonemeIsolationHat;

class RhymePhonemeIsolationPotion : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Animator> clickScaleAnim;
  Engine::Ref<Engine::Transform> originalParent;
  Engine::Ref<Engine::Transform> hatParent;
  Engine::Ref<Engine::ParticleSystem> touchEffect, missEffect;
  int thisPotionIndex = 0;
  std::vector<Engine::Ref<Engine::Image>> potionBodyImages;
  Engine::Ref<Engine::Transform> dragParent;

  std::shared_ptr<const RhymePhonemeIsolationGameManager::Row> masterInfo;
  std::string soundBundleName;
  std::string audioPath;
  std::string potionText;
  Engine::Ref<Engine::Text> tempText;
  Engine::Vector3 defaultPos;

  const std::string& PotionText() const { return potionText; }
  // Also writes the word into the test label.
  void SetPotionText(std::string text);
  void SetAudioPath(std::string path) { audioPath = std::move(path); }
  Engine::Routine CorrectState(Engine::Ref<RhymePhonemeIsolationHat> hat);
  void ResetSettings();
  void AwakeScale();
  // Opens or closes the potion to touches and drags.
  void SetAbleTouch(bool able);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnPointerDown();
  void OnBeginDrag();
  void OnDrop(Engine::GameObject* target);
  void FadeBody(float alpha, float duration, std::function<void()> onLastDone);

  Engine::Ref<Activities::DragPiece> drag_;
  Engine::Ref<RhymePhonemeIsolationGameManager> manager_;
};

}  // namespace RhymePhonemeIsolation

namespace Rhyme2PhonemeIsolation {
using Rhyme2PhonemeIsolationPotion = RhymePhonemeIsolation::RhymePhonemeIsolationPotion;
}
