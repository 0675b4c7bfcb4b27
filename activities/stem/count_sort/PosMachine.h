#pragma once
// The checkout of the count-and-sort game: every fruit put into the carts rides a belt to the
// left through a scanner, where it is counted aloud once more; when the last has left the belt
// the stage announces END.
#include <memory>
#include <string>
#include <vector>

#include "activities/stem/count_sort/CountSortStateMachine.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace StemCountSort {

class FruitOnPos : public Engine::MonoBehaviour {
 public:
  // The pictures of one kind; a belt fruit shows one of them.
  struct FruitOnPosSprites {
    FruitType type = FruitType::NONE;
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    int Count() const { return static_cast<int>(sprites.size()); }
    std::shared_ptr<Engine::Sprite> operator[](int i) const {
      return i >= 0 && i < Count() ? sprites[static_cast<size_t>(i)] : nullptr;
    }
  };
  std::vector<FruitOnPosSprites> spritesPerFruitList;
  Engine::Vector3 punchScale = Engine::Vector3::one();
  float punchDuration = 1;
  Engine::Ref<Engine::Image> renderer;
  float scannerEffectPosX = 0;
  float destinationPosX = 0;
  bool scanned = false;
  bool reachedToDestination = false;

  void SetUp(FruitType type, float scannerX, float destinationX);

 protected:
  void Update() override;
  void OnDestroy() override;
};

class PosMachine : public Engine::MonoBehaviour {
 public:
  static constexpr const char* beltMoveAnimTriggerName = "MoveBelt";
  static constexpr const char* beltMoveAnimSpeedMultiplierParamName = "beltAnimSpeedMultiplier";

  float fruitsXDistance = 20;
  Engine::Ref<FruitOnPos> fruitTemplate;
  float beltSpeed = 1;
  Engine::Ref<Engine::Transform> beltTransform;
  Engine::Ref<Engine::Transform> destination;
  float scannerEffectFlippingDuration = 0.3f;
  float scannerCenterXOffset = 0.6f;
  Engine::Ref<Engine::Image> scannerEffectRenderer;
  Engine::Ref<Engine::Text> scannerText;
  std::vector<Engine::Ref<Engine::GameObject>> fruitObjs;
  std::vector<FruitToPut> fruitsToPut;
  Engine::Ref<Engine::Animator> beltAnimator;
  int fruitsIdx = 0;
  int reachedFruitCount = 0;
  int scannedFruitCount = 0;
  std::string scannedSfx;
  std::vector<std::string> keywordAudios;

  void SetUp(const std::vector<FruitToPut>& orders, std::string scanned, std::vector<std::string> audios);
  Engine::Routine StartSort();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStateChange(CountState state);
  int listener_ = 0;
  Engine::RoutineHandle sort_;
};

}  // namespace StemCountSort
