#pragma once
// A loose buoy: touching it says its phoneme; dragging it onto the ship's empty slot answers the
// round. The right one fills the slot, a wrong one fades out and back in at home, one dropped
// elsewhere glides home. Its drag goes through the shared drag piece on the same object.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/DragPiece.h"
#include "activities/phonics/analyzing_word/RhymeAnalyzingWord2to3PhonemeGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace RhymeAnalzingWord2to3Phoneme {

class RhymeAnalyzingWord2to3PhonemeBuoy : public Engine::MonoBehaviour {
 public:
  // Its place under its home parent.
  static constexpr Engine::Vector3 kHome{0, 115, 0};

  // Set in the scene.
  Engine::Ref<Engine::Transform> originalParent, dragParent;
  Engine::Ref<Engine::Animator> touchAnim;
  Engine::Ref<Engine::ParticleSystem> missParticle;
  std::vector<Engine::Ref<Engine::Image>> buoyImages;
  Engine::Ref<Engine::Text> testText;

  std::shared_ptr<const RhymeAnalyzingWord2to3PhonemeGameManager::Row> masterInfo;
  std::string soundBundleName;
  std::string phonemeText;
  std::string phonemeAudioPath;
  bool isCorrectBuoy = false;
  // Its local position under the drag parent when it was created.
  Engine::Vector3 defaultPos;

  void Initialization(bool isCorrect, std::string letters, std::string letterAudioPath);
  void SetByTestMode(bool isOn);
  // Opens or closes the buoy to touches and drags.
  void SetAbleTouch(bool able);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnPointerDown();
  void OnBeginDrag();
  void OnDrop(Engine::GameObject* target);
  void FadeImages(float alpha, float duration, std::function<void()> onLastDone);
  void GoHome();

  Engine::Ref<Activities::DragPiece> drag_;
  Engine::Ref<RhymeAnalyzingWord2to3PhonemeGameManager> instance_;
};

// A place on the ship where a loose buoy may be dropped: the slot it fills.
class RhymeAnalyzingWord2to3PhonemeDropPoint : public Engine::MonoBehaviour {
 public:
  Engine::Ref<RhymeAnalyzingWord2to3PhonemeShip> ship;
  int index = 0;

  void GetBuoy(const std::string& correctAnswer);
};

}  // namespace RhymeAnalzingWord2to3Phoneme

namespace Rhyme2AnalzingWord2to3Phoneme {
using Rhyme2AnalyzingWord2to3PhonemeBuoy = RhymeAnalzingWord2to3Phoneme::RhymeAnalyzingWord2to3PhonemeBuoy;
using Rhyme2AnalyzingWord2to3PhonemeDropPoint =
    RhymeAnalzingWord2to3Phoneme::RhymeAnalyzingWord2to3PhonemeDropPoint;
}  // namespace Rhyme2AnalzingWord2to3Phoneme
