#pragma once
// Sound card match: per round four keywords dealt as a word card and a picture card each; the
// child takes two cards, a word and the picture of the same keyword make a pair (sparkle, spoken,
// gone, counted on the gauge). Two rounds, then the outro.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "masterdata/sound/SoundContentTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Easing.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Sound_CardMath {

inline constexpr const char* kSceneName = "Exercise_CardMatch";

// The number after the last "_" of a slot name ("Slot_3"), checked: 0 unless the name is two
// parts and the second a whole number.
int CardIndexOf(const std::string& slotName);

struct Sound_CardMatchItem {
  std::string Keyword, KeywordImagePath, KeywordSoundPath;
};

class Sound_CardMatchCardItem : public Engine::MonoBehaviour {
 public:
  static constexpr const char* soundBundleName = "Sounds_card_match";
  Engine::Ref<Engine::Image> bgImage;
  Engine::Ref<Engine::Image> keywordImage;
  Engine::Ref<Engine::Image> keywordFullImage;
  Engine::Ref<Engine::Text> keywordText;
  Engine::Ref<Engine::Image> selectImage;
  Engine::Ref<Engine::ParticleSystem> successFX;

  std::function<void(Sound_CardMatchCardItem*)> onClick;
  bool isLock = false;
  bool isClear = false;
  int posIndex = -1;
  int id = 0;
  Sound_CardMatchItem cardMatchItem;
  std::string rootPath;

  // The picture folder of the game's exercise; the card face is loaded from it.
  void SetRootPath(std::string path);
  bool Selected() const { return selectImage && selectImage->gameObject()->activeSelf(); }
  int CardIndex() const;
  void UpdateItem(const Sound_CardMatchItem& item, bool isWord);
  void OnClickButton();
  void UnSelectCard();
  void PlayAffodance();
  void ShowEffect();
  void Clear(float duration, Engine::Ease ease);
  void PlayKeywordVoice(std::function<void()> onComplete = {});

 protected:
  void Awake() override;

 private:
  void Trigger(const char* name);
  void LoadFace();
  Engine::Ref<Engine::Animator> animator_;
};

class Sound_CardMatchManager : public Activities::ActivityManager<Sound_CardMatchManager> {
 public:
  using Row = Orvane::MasterInfoSoundCardMatch;
  static constexpr const char* soundBundleName = "Sounds_card_match";
  static constexpr int targetGamePlayCount = 2;

  struct CardMatchDataCollectionData {
    std::vector<std::string> randomInfo;
    std::vector<int> cardMatched;
    bool isCorrect = false;
    std::string question;
    int stepCompleted = 1;
    VESK_RECORD(CardMatchDataCollectionData, randomInfo, cardMatched, isCorrect, question, stepCompleted)
  };

  Sound_CardMatchManager() : ActivityManager(soundBundleName, "Sound_CardMatch") {}

  // Set in the scene.
  Engine::Ref<Engine::Transform> startCardPosition;
  std::vector<Engine::Ref<Engine::Transform>> cardPositions;
  Engine::Ref<Engine::GameObject> cardPrefab;
  Engine::Ref<Engine::Animator> handAnimator;
  std::vector<Engine::Ref<Engine::ParticleSystem>> finishedEffects;
  std::vector<Engine::Ref<Engine::Animator>> roundAnimators;
  int maxCardCount = 8;
  float cardMoveDuration = 0.1f, cardMoveDelay = 0.1f;
  Engine::Ease cardMoveEase = Engine::Ease::InBounce;
  float successDelayTime = 1.5f, cardRemoveDuration = 0.1f;
  Engine::Ease cardRemoveEase = Engine::Ease::OutElastic;
  float wrongCardDuration = 0.1f;
  int guideVoiceCount = 3;
  float indicatorDelayTime = 10, finishedDealyTime = 1;

  std::vector<Sound_CardMatchItem> sound_CardMathItems;
  std::vector<Sound_CardMatchCardItem*> sound_CardMathCardItems;
  std::vector<Sound_CardMatchCardItem*> selectCardItems;
  std::shared_ptr<const Row> cardMatchInfo;
  CardMatchDataCollectionData dataCollectionData;
  int currentCardItemIndex = 0;
  bool isClear = false;
  int currentGamePlayCount = 1;
  bool isTutorial = true;
  bool isPlayBGM = false;

  bool IsLock() const { return isLock_; }
  void SetLock(bool lock);
  bool IsClear() const;
  bool finished() const { return finished_; }
  void OnClickCardItem(Sound_CardMatchCardItem* card);

 protected:
  void Awake() override;
  // The back button stops every sound at once as it leaves.
  void OnLeaving() override;
  void Start() override;

 private:
  bool InitializeData();
  bool CheckRow();
  void InitCardItems();
  void UpdateCardItems();
  void ResetCardItems();
  void CheckSuccess();
  void SendDataCollectionData();
  void PlayGuidVoid();
  Engine::Routine GameTask();
  Engine::Routine AssignCards();
  Engine::Routine TutorialTask();
  Engine::Routine IndicatorTask();
  Engine::Routine SuccessTask();
  Engine::Routine FailTask();
  Engine::Routine FinishTask();
  void ShowTutorialHand(Engine::Vector3 position);
  void HideTutorialHand();

  bool isLock_ = false;
  bool finished_ = false;
  std::vector<Engine::Ref<Sound_CardMatchCardItem>> cards_;
};

}  // namespace Sound_CardMath
