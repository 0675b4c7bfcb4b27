/*
 * Declares the two components of the game and the state they share. The manager holds the cards
 * and is the one that judges pairs; a card only turns, speaks and pulses, and reports a finished
 * turn through onCompleteFlip. Timings and scales are public members with defaults, while the
 * scene's objects are assigned from outside before the manager starts.
 */
#pragma once
// Rhyme card memory: two deals of the same number of cards, each holding its keywords twice. The
// first deal shows its faces for a moment; the cards gather, are shuffled and spread again; the
// child turns two at a time. A found pair pulses, sparkles and is spoken; a wrong one shakes and
// turns back. After the second deal the outro follows.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "engine/widgets/NumberCounter.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Tween.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace CardMemory {

inline constexpr const char* kSceneName = "Exercise_CardMemory";
inline constexpr const char* kSoundBundle = "Sounds_rhyme_card_memory";

class CardMemoryManager;

class CardMemoryCardItem : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> backImage;
  Engine::Ref<Engine::GameObject> keywordRoot;
  Engine::Ref<Engine::Image> keywordBackground;
  Engine::Ref<Engine::Image> keywordImage;
  Engine::Ref<Engine::Text> keywordText;
  Engine::Ref<Engine::GameObject> successFX;
  float flipDuration = 0.1f;
  float touchScaleValue = 1.5f;
  float touchScaleDuration = 0.1f;
  float indicatorScaleValue = 1.5f;
  float indicatorScaleDuration = 0.1f;

  // Called at the end of a turn in either direction, with the face now shown. UpdateCardItem sets
  // it to lead to OnCompleteCardItem.
  std::function<void(bool, CardMemoryCardItem*)> onCompleteFlip;
  // Index of the card in the manager's list, -1 until InitKeyword has run.
  int positionIndex = -1;
  // The card's identity for matching: two cards are a pair when these are equal.
  int keywordIndex = -1;
  bool isClear = false;
  bool isLock = false;
  std::string soundBundleName = kSoundBundle;
  std::string keywordVoice;
  Engine::Ref<CardMemoryManager> cardMemoryManager;

  // Changes halfway through a turn, when SetFront swaps the faces, and is also false while a
  // parent of the card is inactive.
  bool IsFront() const { return keywordRoot && keywordRoot->activeInHierarchy(); }
  void SetFront(bool front);
  int PositionIndex() const { return positionIndex; }
  int KeywordIndex() const { return keywordIndex; }

  void InitKeyword(CardMemoryManager* manager, int positionIdx, const Orvane::MasterInfoRhymeCardMemory& info,
                   int keywordIdx);
  void PlayKeywordVoice(std::function<void()> onComplete = {});
  void ShowIndicator();
  void HideIndicator();
  bool IndicatorRunning() const { return indicatorSequence_.IsActive(); }
  void ShowEffect();
  void OnClickBackButton();
  void OnClickFrontButton();

 protected:
 private:
  Engine::Tween indicatorSequence_;
};

class CardMemoryManager : public Activities::ActivityManager<CardMemoryManager> {
 public:
  using Row = Orvane::MasterInfoRhymeCardMemory;

  // One record per attempt. randomInfo holds the words in card order, cardMatched the two
  // positions turned, and stepCompleted is 1 in the first deal and 2 in the second.
  struct CardMemoryDataCollectionData {
    std::vector<std::string> randomInfo;
    std::vector<int> cardMatched;
    bool isCorrect = false;
    int stepCompleted = 1;
    VESK_RECORD(CardMemoryDataCollectionData, randomInfo, cardMatched, isCorrect, stepCompleted)
  };

  CardMemoryManager() : ActivityManager(kSoundBundle, kSceneName) {}

  // Set in the scene.
  Engine::Ref<Engine::Transform> cardGroup;
  Engine::Ref<Engine::GameObject> cardPrefab;
  Engine::Ref<Engine::Animator> handObject;
  Engine::Ref<Engine::GameObject> finishedEffect;
  Engine::Ref<Common::NumberCounter> remainedNumberCounter;
  // Places of the cards in the group, by count of cards (columns, spacing).
  Engine::Vector2 cardSpacing{170, 190};
  int cardColumns = 4;

  float startDelayTime = 2;
  float cardMoveDuration = 0.5f;
  // Counted from the start of the gathering, so it includes cardMoveDuration: with 2 and 0.5 the
  // cards rest in the middle for 1.5 seconds. A value below cardMoveDuration would start the
  // spread before the gathering ends.
  float cardMoveDelayTime = 2;
  float successScaleValue = 1.5f;
  float successScaleDuration = 0.1f;
  float failShakeDuration = 0.5f;
  float failShakeStrength = 10;
  int failShakeVibrato = 10;
  float failShakeRandomness = 0;
  // Seconds without a touch before the tutorial's hand, and seconds without a finished turn before
  // the hint.
  float indicatorTime = 5;
  // Spoken hints left; counted down over both deals.
  int guidVoiceCount = 3;
  float finishedDealyTime = 1;

  std::vector<Engine::Ref<CardMemoryCardItem>> cardMemoryCardItems;
  std::shared_ptr<const Row> dataInfo;
  // The row's keyword indexes in shuffled order, drawn from by both deals.
  std::vector<int> keywordIndexList;
  // Entry p is the keyword of card p, and its length equals the number of cards.
  std::vector<int> currentKeywordIndexList;
  // The face-up choices waiting to be judged, in the order turned; the pointers do not own the
  // cards.
  std::vector<CardMemoryCardItem*> selectedCardItems;
  // True between the end of Intro and the last pair of a deal; finished turns are ignored
  // otherwise.
  bool isPlay = false;
  float currentIndicatorTime = 0;
  CardMemoryDataCollectionData dataCollectionData;
  // Next position in keywordIndexList, carried from the first deal into the second.
  int currentKeywordIndex = 0;
  int cardMatchCount = 0;
  // Pairs still to be found over both deals, which equals the number of cards in one deal.
  int remainCardCount = 0;
  bool isNextPlay = false;
  bool isTutorial = true;
  // CheckClear reads exactly entries 0 and 1, so another value needs a change there too.
  static constexpr int maxCardCount = 2;

  bool IsLock() const { return isLock_; }
  void SetLock(bool lock);
  bool IsClear() const;
  bool finished() const { return finished_; }

  void OnCompleteCardItem(bool isFront, CardMemoryCardItem* cardItem);
  void InitKeywordIndex();
  void UpdateKeyword();
  void LoadCardItem(int count);
  void UpdateCardItem(int count);
  void ShuffleCard();
  void PlayFlipSound();

 protected:
  void Awake() override;
  void Start() override;
  // Back: every sound stops as the unit closes, before the scene changes.
  void OnLeaving() override;

 private:
  bool CheckRow();
  void StartGame();
  void CheckClear();
  void SendDataCollectionData(CardMemoryCardItem* first, CardMemoryCardItem* second);
  void ShowHand(Engine::Transform* target);
  void HideHand();
  void PlaySuffleSound();
  void PlayCompelteSound();
  void PlayGuidSound();
  Engine::Routine Intro();
  Engine::Routine PlayNextPlaySound();
  Engine::Routine CheckTutorialInput();
  Engine::Routine Tutorial();
  Engine::Routine Indicator();
  Engine::Routine ShowIndicator();
  Engine::Routine Success();
  Engine::Routine Fail();
  Engine::Routine Finished();
  Engine::Routine NextPlay();
  static bool PointerDown();

  bool isLock_ = false;
  bool finished_ = false;
};

}  // namespace CardMemory
