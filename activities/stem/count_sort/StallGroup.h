#pragma once
// The market stalls of the count-and-sort game: each stall has two drawers of fruit piles; the
// open stall's piles take taps, and a tapped pile hands its first fruit to the current cart.
#include <functional>
#include <string>
#include <vector>

#include "activities/stem/count_sort/CountSortStateMachine.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace StemCountSort {

class Fruit : public Engine::MonoBehaviour {
 public:
  FruitType fruitType = FruitType::NONE;
  FruitType Type() const { return fruitType; }
  void SetUp(FruitType type) { fruitType = type; }
};

// Sorts a pile's fruits: by x up, then y down, then name; equal ones keep their order.
void SortPile(std::vector<Fruit*>& fruits);

class PileOfFruits : public Engine::MonoBehaviour, public Engine::IPointerDownHandler {
 public:
  static constexpr const char* failedTriggerName = "OnFailed";

  FruitType fruitType = FruitType::NONE;
  std::vector<Engine::Ref<Fruit>> fruits;
  Engine::Vector3 CenterPosition;

  FruitType Type() const { return fruitType; }
  void FindCenterPosition();
  int GetFruitCount() const;
  void SetCollider(bool enabled);
  bool colliderOn() const;
  void OnPointerDown(Engine::PointerEventData& e) override;
  // Raised with the pile's first fruit on a tap.
  static std::function<void(Fruit*)>& OnClickFruit();
  // A tapped fruit is being handled; no pile reacts meanwhile.
  static bool& isPutting();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnStateChange(CountState state);
  int listener_ = 0;
};

class Drawer : public Engine::MonoBehaviour {
 public:
  std::vector<Engine::Ref<PileOfFruits>> pileOfFruits;
  std::vector<Engine::Ref<Engine::Transform>> drawerPositions;

  std::vector<std::string> GetFruitsOrderForDataCollection() const;
  void SetCollider(bool enabled);
  Engine::Vector3 GetCenterPosition(FruitType type) const;
  int GetFruitCount(FruitType type) const;
  PileOfFruits* FirstPile(FruitType type) const;

 protected:
  void Awake() override;
};

class StallGroup;

class Stall : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Transform> cartStartPosition, cartCenterPosition;
  std::vector<Engine::Ref<Drawer>> drawers;
  bool isAffordanceShowing = false;
  float affordanceElapsedTime = 0;

  Engine::Vector3 CartStartPosition() const;
  Engine::Vector3 CartCenterPosition() const;
  std::vector<std::string> GetFruitsOrderForDataCollection() const;
  void SetCollider(bool enabled);
  Engine::Vector3 GetCenterPosition(FruitType type) const;
  void StartAffordance(Engine::GameObject* affordanceObj, StallGroup* group);
  void StopAffordance();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine Affordance(Engine::Ref<Engine::GameObject> marker, Engine::Ref<StallGroup> group);
  int listener_ = 0;
  Engine::RoutineHandle routine_;
};

class StallGroup : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> affordanceObj;
  std::vector<Engine::Ref<Stall>> stalls;
  std::vector<FruitToPut> fruitsToPut;
  int currentIdx = 0;

  void SetUp(std::vector<FruitToPut> orders);
  void Show(int idx);
  void TurnOnCollider(int idx);
  void Stop();
  Engine::Vector3 GetCurrentStallCenterPosition() const;
  Engine::Vector3 GetFirstStallCenterPosition(FruitType type) const;
  // ArgumentOutOfRangeException outside the stalls.
  Stall* operator[](int index) const;
  int Count() const { return static_cast<int>(stalls.size()); }
};

}  // namespace StemCountSort
