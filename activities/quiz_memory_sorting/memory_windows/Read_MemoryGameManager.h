#pragma once
// The memory window game: 24 windows in two stages; behind the shown windows of a stage each of
// its keyword pictures hides twice. Two opened windows of one keyword are a found pair (sparkle,
// popup, counter); two different ones close again. The first stage's six pairs open, the view
// moves to the second stage's four to six pairs; when those are open the outro follows.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/quiz_memory_sorting/memory_windows/MemoryGameManagerBase.h"
#include "activities/quiz_memory_sorting/memory_windows/MemoryGameParts.h"
#include "engine/widgets/NumberCounter.h"
#include "masterdata/common/CommonContentTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Easing.h"
#include "platform/runtime/Reflection.h"

namespace Exercise_MemoryGame {

inline constexpr const char* kReadSceneName = "Read_MemoryGame";

class Read_MemoryGameManager
    : public MemoryGameManagerBase<Read_MemoryGameManager, Exercise_MemoryGameWindowItem> {
 public:
  static constexpr const char* picturePrefix = "r_memory_game_";

  struct MemoryGameDataCollectionData {
    std::vector<std::string> randomInfo;
    std::vector<std::string> matchType;
    std::vector<int> cardMatched;
    bool isCorrect = false;
    int stepCompleted = 1;
    VESK_RECORD(MemoryGameDataCollectionData, randomInfo, matchType, cardMatched, isCorrect, stepCompleted)
  };

  Read_MemoryGameManager() : MemoryGameManagerBase("Read_MemoryGame") {}

  // Set in the scene.
  std::vector<Engine::Ref<Exercise_MemoryGameWindowItem>> read_MemoryGameWindowItems;
  std::vector<Engine::Ref<Engine::Image>> flowerImages;
  Engine::Ref<Common::NumberCounter> remainedNumberCounter;
  Engine::Ref<Exercise_MemoryGamePopup> read_MemoryGamePopup;
  Engine::Ref<Engine::Transform> windowsRoot;
  float cardScaleValue = 1.2f;
  float cardScaleDuration = 0.1f;
  float cameraMoveEndPos = 0;
  float cameraMoveDuration = 0.1f;
  Engine::Ease cameraMoveEase = Engine::Ease::Linear;

  bool isNextPlay = false;
  std::vector<Exercise_MemoryGameItem> read_MemoryGameItems;
  int remainCardCount = 0;
  std::vector<Exercise_MemoryGameWindowItem*> currentWindowItems;
  MemoryGameDataCollectionData dataCollectionData;

  void SetLock(bool lock);
  bool IsClear() const;

  void InitializeData();
  void InitWindow();
  void InitCurrentWindowInfo();

 protected:
  void Awake() override;

 private:
  friend MemoryGameManagerBase;

  bool CheckRow();
  void PromptWindows();
  Engine::Routine GameTask();
  Engine::Routine TutorialTask();
  Engine::Routine SuccessTask();
  Engine::Routine FailTask();
  Engine::Routine NextPlayTask();
  void SendDataCollectionData();
};

}  // namespace Exercise_MemoryGame
