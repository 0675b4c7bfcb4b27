#pragma once
// The colour vending machine: a row of colour coins before a machine. The child drags a coin into
// the slot ("Insert"); the machine swallows it, rattles and drops out a surprise of that colour
// drawn from the coin's list, which a voice names. After the eighth coin the outro follows. The host
// character reacts to every coin; its animations' end events drive the game on (StartResult after
// the drop, vmResultAfter after the reaction). Every drag is a learning record of its line and
// whether the coin went in. The back button reports no unit close.
#include <memory>
#include <string>
#include <vector>

#include "activities/colour/vending/ColorCoin.h"
#include "activities/colour/vending/VMAnimations.h"
#include "activities/common/ActivityBase.h"
#include "activities/common/DragPiece.h"
#include "masterdata/zentri/paint/PaintVendingTables.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "records/detail/CountDataCollection.h"

inline constexpr const char* kVendingSceneName = "Zentri_Exercise_VendingMachine";

class VMGameManagerColor : public Activities::ActivityManager<VMGameManagerColor> {
 public:
  using Row = Orvane::MasterInfoZentriVending;
  static constexpr const char* kSoundFolder = "Sounds_zentri_vending";
  static constexpr int kExerciseType = 31;
  static constexpr int coinInstCount = 8;
  // The coins draw distinct entries of the row's first ten.
  static constexpr int kCoinEntries = 10;

  VMGameManagerColor() : ActivityManager(kSoundFolder, "VMGameManagerColor") {}

  // Set in the scene.
  Engine::Ref<Engine::GameObject> resultEffectObj;
  Engine::Ref<Engine::Transform> coinParent;
  Engine::Ref<Engine::Animator> characterLoader;
  Engine::Ref<Engine::Animator> coinAnimator;

  Engine::Ref<VMTutorialColor> tutorial;
  Engine::Ref<VMColor> vmColor;
  Engine::Ref<VMResult> vmResult;
  std::vector<Engine::Ref<ColorCoin>> coins, coinList;
  Engine::Ref<ColorCoin> selectedCoin, insertCoin;
  Engine::Vector3 originPos;
  bool useDragState = false;
  bool isTutorial = false;
  int leftCoin = coinInstCount;
  std::vector<std::string> resultAniFile{"clap", "joyful"};
  bool ableBackKey = true;
  bool isAchieved = false;
  // The coins' list indexes, in slot order.
  std::vector<int> coinEntries;
  std::shared_ptr<const Row> row;

  void StartTutorial();
  void Affordance();
  void TutorialFinished();
  void vmColorFinish();
  void vmResultFinished();
  void CoinBlinkCheck();
  void StartResult();
  void vmResultAfter();
  void OnClickBackBtn();
  void OnInitialize();

  // The coin drag, from the coins' drag pieces.
  bool OnPress(ColorCoin* coin);
  void OnBeginDrag(ColorCoin* coin);
  void OnDragMove();
  void OnDrop(ColorCoin* coin, Engine::GameObject* target);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool CheckRow(const Row& r);
  void InitDataParse(const Row& r);
  void OnIntroEnd();
  Engine::Routine BlinkCheck();

  Engine::Ref<CountDataCollection> countData_;
};
