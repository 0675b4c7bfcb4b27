#pragma once
// The count-and-sort game's train of carts, each carrying one order: the current cart waits at
// the open stall, takes fruits of its kind, shows its count bubble, and drives off when full; the
// view pans from stall to stall and, after the last cart, to the checkout. Also the count bubble

#include <functional>
#include <string>
#include <vector>

#include "activities/stem/count_sort/CountSortStateMachine.h"
#include "activities/stem/count_sort/StallGroup.h"
#include "activities/stem/count_sort/ZentriCounter.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace StemCountSort {

struct FruitSprite {
  FruitType type = FruitType::NONE;
  Engine::Color filled, unfilled;
};

// The picture of one fruit kind on a cart.
struct SpritePerFruitType {
  FruitType type = FruitType::NONE;
  std::shared_ptr<Engine::Sprite> sprite;
};

// A cart's fruit picture: the sprite of the cart's kind.
class FruitSpriteSetter : public Engine::MonoBehaviour {
 public:
  std::vector<SpritePerFruitType> spritesPerFruit;
  Engine::Ref<Engine::Image> renderer;
  // Shows the sprite of `type`; without one, logs it and keeps the picture.
  void Set(FruitType type);

 protected:
  void Awake() override;
};

class Bubble : public Engine::MonoBehaviour {
 public:
  std::vector<Engine::Ref<Engine::Image>> images;
  std::vector<std::string> keywordAudios;
  int SpriteCount() const { return static_cast<int>(images.size()); }
  void SetUp(std::vector<std::string> audios) { keywordAudios = std::move(audios); }
  void Show(const FruitSprite& sprite, int current, int total, bool playAudio);
};

class BubbleCounter : public Engine::MonoBehaviour {
 public:
  std::vector<FruitSprite> fruitSprites;
  std::vector<Engine::Ref<Bubble>> bubbles;

  void SetUp(const std::vector<std::string>& keywordAudios);
  Engine::Routine Show(FruitType type, int current, int total, float duration, bool playAudio);

 protected:
  void OnDestroy() override;
};

class CartGroup;

class Cart : public Engine::MonoBehaviour, public Engine::IPointerDownHandler {
 public:
  Engine::AnimationCurve movingCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  Engine::Ref<Engine::Transform> throwingDestinationTransform;
  float throwingTime = 1;
  int FruitNumberToPut = 0;
  FruitType SelectedFruitType = FruitType::NONE;
  FruitToPut fruitToPut;
  int currentPutFruitNumber = 0;
  Engine::Ref<Engine::Image> collider;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Text> textMesh;
  Engine::Ref<FruitSpriteSetter> fruitSpriteSetter;
  Engine::Ref<Engine::ParticleSystem> putAllFruitParticle;
  Engine::Ref<CartGroup> cartGroup;
  Engine::Ref<BubbleCounter> bubbleCounter;
  std::string correctAnswerSfx, wrongAnswerSfx, putAllFruitsSfx;

  FruitType Type() const { return fruitToPut.type; }
  void SetUp(CartGroup* group, FruitToPut fruit, BubbleCounter* bubbles,
             const std::vector<std::string>& keywordAudios, std::string correct, std::string wrong,
             std::string full);
  void PutFruit(Fruit* fruit);
  // Drives to `destination` (local to the game's area) in `duration` seconds.
  Engine::Routine MoveTo(Engine::Vector3 destination, float duration);
  // Drives straight to `destination` at `speed` units a second (nothing in the game uses it).
  Engine::Routine MoveToUsingSpeed(Engine::Vector3 destination, float speed);
  DataCollectionData::QuestionInfo GetQuestionInfoForDataCollection() const;
  void OnPointerDown(Engine::PointerEventData& e) override;

 protected:
  void OnDestroy() override;

 private:
  Engine::Routine MoveToUsingDuration(Engine::Vector3 destination, float duration);
  Engine::Routine PutRoutine(Engine::Ref<Fruit> fruit);
  Engine::Routine ShowProgress();
  void SetColliderOn(bool on);
};

class CartGroup : public Engine::MonoBehaviour {
 public:
  static constexpr float movingDuration = 1.0f;
  static constexpr const char* cameraMoveToPosTriggerName = "MoveToPOS";

  Engine::Ref<Engine::Transform> destination;
  float xDistanceBetweenCarts = 1;
  std::vector<Engine::Ref<Cart>> carts;
  Engine::Ref<Cart> currentCart;
  // The view: the game's area, panned so that `cameraX` (in its units) is at the centre.
  Engine::Ref<Engine::Transform> view;
  Engine::Ref<Engine::Animator> cameraAnimator;
  // Where the view goes for the checkout (its units).
  float checkoutX = 0;
  Engine::Ref<StallGroup> stallGroup;
  Engine::Ref<ZentriExercise::ZentriCounter> counter;
  Engine::Ref<BubbleCounter> bubbleCounter;
  int currentIdx = 0;

  void SetUp(const std::vector<FruitToPut>& fruitsToPut, StallGroup* stalls,
             ZentriExercise::ZentriCounter* pageCounter, const std::vector<std::string>& keywordAudios,
             const std::string& correctSfx, const std::string& wrongSfx, const std::string& putAllFruitsSfx);
  Engine::Routine MoveFirstCart();
  Engine::Routine MoveTo(int idx, float duration);
  bool IsCurrentCart(const Cart* cart) const { return cart && currentCart.Get() == cart; }
  void OnClickFruit(Fruit* fruit);
  // A point of the game's area from a world point.
  Engine::Vector3 Local(Engine::Vector3 world) const;
  float cameraX() const { return cameraX_; }
  void SetCameraX(float x);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnStateChange(CountState state);
  void SendRecord(bool correct);
  int listener_ = 0;
  float cameraX_ = 0;
};

}  // namespace StemCountSort
