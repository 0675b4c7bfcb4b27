#pragma once
// The sound memory game: every pair of windows in one stage, each window a skeletal animation that
// opens on a keyword's picture or its written word. A found pair sparkles, the popup shows and
// speaks the keyword and the child says it on the recorder; the gauge counts the pairs found.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activities/common/recorder/RecordManager.h"
#include "activities/quiz_memory_sorting/memory_windows/MemoryGameManagerBase.h"
#include "activities/quiz_memory_sorting/memory_windows/MemoryGameParts.h"
#include "engine/widgets/CountingUI.h"
#include "masterdata/common/CommonContentTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/runtime/Reflection.h"

namespace Exercise_MemoryGame {

inline constexpr const char* kSoundSceneName = "Sound_MemoryGame";

// The picture flags of a keyword's two windows for a card type: picture and picture, or for
// types 2 and 3 one word window and one picture window.
std::pair<bool, bool> DealFlags(int cardType);

class Sound_MemoryGameWindowItem : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::SkeletonGraphic> skeletonGraphic;
  // Drawn over the faces while the window is shut.
  Engine::Ref<Engine::Image> shutter;
  Engine::Ref<Engine::Image> keywordImageFull;
  Engine::Ref<Engine::Image> keywordImage;
  Engine::Ref<Engine::Text> keywordText;
  Engine::Ref<Engine::Image> selectImage;
  std::vector<Engine::Ref<Engine::ParticleSystem>> effects;
  Engine::Ref<Engine::Animator> animator;

  std::function<void(Sound_MemoryGameWindowItem*)> onClick;
  bool isLock = false;
  bool isOpen = false;
  bool imageType = true;
  int posIndex = -1;
  Exercise_MemoryGameItem sound_MemoryGameItem;
  std::string soundBundleName;

  bool IsOpen() const { return isOpen; }
  bool IsSelect() const { return selectImage && selectImage->gameObject()->activeSelf(); }
  void SetSelect(bool select);
  bool IsImageType() const { return imageType; }
  const std::string& Keyword() const { return sound_MemoryGameItem.Keyword; }
  const Exercise_MemoryGameItem& MemoryGameItem() const { return sound_MemoryGameItem; }

  void Initialize(bool isImage, const Exercise_MemoryGameItem& item, const std::string& bundle);
  void OpenWindow();
  void CloseWindow();
  void ShowSuccessEffect() { ShowEffect(0); }
  void ShowFailEffect() { ShowEffect(1); }
  void PlayAffodence();
  void PlayKeywordVoice();
  void OnClickButton();

 protected:
  void Awake() override;

 private:
  void ShowEffect(size_t index);
  void Play(const char* animation);
};

class Sound_MemoryGamePopup : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> keywordImageFull;
  Engine::Ref<Engine::Image> keywordImage;
  Engine::Ref<Engine::Text> keywordText;
  float delayTime = 1;

  Engine::Routine Show(Exercise_MemoryGameItem item, std::string bundle,
                       Engine::Ref<Speaking::RecordManager> recorder);
  void Hide();
};

class Sound_MemoryGameManager
    : public MemoryGameManagerBase<Sound_MemoryGameManager, Sound_MemoryGameWindowItem> {
 public:
  static constexpr const char* picturePrefix = "s_memory_game_";

  struct MemoryGameDataCollectionData {
    std::vector<std::string> randomInfo;
    std::vector<std::string> matchType;
    std::vector<int> cardMatched;
    bool isCorrect = false;
    VESK_RECORD(MemoryGameDataCollectionData, randomInfo, matchType, cardMatched, isCorrect)
  };

  Sound_MemoryGameManager() : MemoryGameManagerBase(kSoundSceneName) {}

  // Set in the scene.
  std::vector<Engine::Ref<Sound_MemoryGameWindowItem>> sound_MemoryGameWindowItems;
  Engine::Ref<GaugeCountCountingUI> gaugeCountCountingUI;
  Engine::Ref<Sound_MemoryGamePopup> sound_MemoryGamePopup;
  Engine::Ref<Speaking::RecordManager> recordButton;
  // World units under a window where the tutorial hand points.
  float handDrop = 5;

  std::vector<Exercise_MemoryGameItem> sound_MemoryGameItems;
  MemoryGameDataCollectionData dataCollectionData;

  void SetLock(bool lock);
  bool IsClear() const;

  void InitializeData();
  void InitWindow();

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
  void SendDataCollectionData();
};

}  // namespace Exercise_MemoryGame
