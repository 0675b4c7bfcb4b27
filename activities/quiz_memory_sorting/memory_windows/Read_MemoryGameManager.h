#pragma once
// The memory window game: 24 windows in two stages; behind the shown windows of a stage each of
// its keyword pictures hides twice. Two opened windows of one keyword are a found pair (sparkle,
// popup, counter); two different ones close again. The first stage's six pairs open, the view
// moves to the second stage's four to six pairs; when those are open the outro follows.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/quiz_memory_sorting/memory_windows/MemoryGameParts.h"
#include "engine/widgets/NumberCounter.h"
#include "masterdata/common/CommonContentTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Easing.h"
#include "platform/runtime/Reflection.h"

namespace Exercise_MemoryGame {

inline constexpr const char* kReadSceneName = "Read_MemoryGame";

class Read_MemoryGameManager : public Activities::ActivityManager<Read_MemoryGameManager> {
 public:
  using Row = Orvane::MasterInfoCommonMemoryGame;
  static constexpr const char* soundBundleName = "Sounds_memory_game";
  static constexpr const char* picturePrefix = "r_memory_game_";

  struct MemoryGameDataCollectionData {
    std::vector<std::string> randomInfo;
    std::vector<std::string> matchType;
    std::vector<int> cardMatched;
    bool isCorrect = false;
    int stepCompleted = 1;
    VESK_RECORD(MemoryGameDataCollectionData, randomInfo, matchType, cardMatched, isCorrect, stepCompleted)
  };

  Read_MemoryGameManager() : ActivityManager(soundBundleName, "Read_MemoryGame") {}

  // Set in the scene.
  std::vector<Engine::Ref<Exercise_MemoryGameWindowItem>> read_MemoryGameWindowItems;
  std::vector<Engine::Ref<Engine::Image>> flowerImages;
  Engine::Ref<Common::NumberCounter> remainedNumberCounter;
  Engine::Ref<Exercise_MemoryGamePopup> read_MemoryGamePopup;
  Engine::Ref<Engine::Animator> handAnimator;
  Engine::Ref<Engine::Transform> windowsRoot;
  int guideVoiceCount = 3;
  float indicatorDelayTime = 10;
  float cardScaleValue = 1.2f;
  float cardScaleDuration = 0.1f;
  float cameraMoveEndPos = 0;
  float cameraMoveDuration = 0.1f;
  Engine::Ease cameraMoveEase = Engine::Ease::Linear;

  bool isTutorial = true;
  bool isNextPlay = false;
  std::shared_ptr<const Row> memoryGameInfo;
  std::vector<Exercise_MemoryGameItem> read_MemoryGameItems;
  int remainCardCount = 0;
  std::vector<Exercise_MemoryGameWindowItem*> selectItems;
  std::vector<Exercise_MemoryGameWindowItem*> currentWindowItems;
  MemoryGameDataCollectionData dataCollectionData;

  bool IsLock() const { return isLock_; }
  void SetLock(bool lock);
  bool IsClear() const;
  bool IsSuccess() const;
  bool finished() const { return finished_; }

  void InitializeData();
  void InitWindow();
  void InitCurrentWindowInfo();
  void OnClickWindowItem(Exercise_MemoryGameWindowItem* item);

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool CheckRow();
  Engine::Routine GameTask();
  Engine::Routine TutorialTask();
  Engine::Routine IndicatorTask();
  Engine::Routine SuccessTask();
  Engine::Routine FailTask();
  Engine::Routine NextPlayTask();
  Engine::Routine FinishTask();
  void PlayGuidSound(std::function<void()> onComplete = {});
  void PlayEffect(int index, std::function<void()> onComplete = {});
  void ShowTutorialHand(Engine::Vector3 position);
  void HideTutorialHand();
  void SendDataCollectionData();
  static bool Touching();

  bool isLock_ = false;
  bool finished_ = false;
};

}  // namespace Exercise_MemoryGame
