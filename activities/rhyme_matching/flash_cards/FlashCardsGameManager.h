#pragma once
// The flash-card game of the rhyme curriculum: the mascot pulls face-down cards out of two hats
// and lays them on a curved carousel; the child turns the front card, rubs its cover off, hears
// and sees the keyword, and the card drops back into the hats. When every card of the batch is
// done the cards fly into a review row where each can be tapped again, and the finish button ends
// the activity (a row of 20 keywords plays two batches of 10).
//
// The manager owns the stage, the content, the idle prompts, the review and the learning records;
// the carousel (the path of 13 points under `cardDummy` and each card's slot value, ten units a
// path point, 60 the front) is a set of its operations over the cards of the batch.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/rhyme_matching/flash_cards/FlashCardsCard.h"
#include "engine/widgets/NumberCounter.h"
#include "lessons/character/LessonCharacterLoader.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/FontAsset.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace FlashCards {

class FlashCardNavigation;

VESK_ENUM(GameStage, int, Init = 0, InitAnimation = 1, CardSelect = 2, CardMove = 3, KeywordSelect = 4,
          HatAnimation1 = 5, HatAnimation2 = 6, Review = 7, ReviewReading = 8, SoundPlaying = 9, Done = 10)

inline constexpr const char* kSceneName = "Exercise_FlashCards";

class FlashCardsGameManager : public Activities::ActivityManager<FlashCardsGameManager> {
 public:
  using Row = Orvane::MasterInfoRhymeFlashcard;
  static constexpr const char* soundFolderName = "Sounds_rhyme_flashcard";
  static constexpr int bgChannel = 99;
  static constexpr int pencilChannel = 98;
  static constexpr int frontSlot = 60;
  static constexpr int pathPoints = 13;

  // The learning record of one revealed or reviewed card.
  struct AdditionalData {
    std::string interactedWord;
    bool inReview = false;
    VESK_RECORD(AdditionalData, interactedWord, inReview)
  };

  FlashCardsGameManager() : ActivityManager(soundFolderName, "FlashCards") {}

  // Settings the scene may replace.
  float AFFTIME = 7;
  int AFFCOUNT = 3;
  float timeScale = 1;
  float yv = 5;

  // Set in the scene.
  std::shared_ptr<Engine::TemplateAsset> cards;
  Engine::Ref<Engine::Transform> cardParent;
  Engine::Ref<Engine::RectTransform> scrollCardParent;
  Engine::Ref<Engine::ScrollRect> scrollView;
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Ref<Engine::Text> UIText;
  Engine::Ref<Engine::Button> finishButton;
  std::vector<Engine::Ref<Engine::Transform>> HatParent;
  std::vector<Engine::Ref<Engine::ParticleSystem>> HatEffect;
  Engine::Ref<FlashCardNavigation> navigation;
  Engine::AnimationCurve aniCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  Engine::Ref<Engine::Animator> hand;
  Engine::Ref<Engine::GameObject> hand2;
  Engine::Ref<Lessons::LessonCharacterLoader> character;
  std::vector<Engine::Ref<Engine::GameObject>> characterProps;
  Engine::Ref<Engine::Transform> kivoPos;
  Engine::Ref<Engine::Transform> cardDummy;
  Engine::Ref<Engine::Transform> fireworkManager;
  Engine::Ref<Engine::GameObject> pencil;
  Engine::Ref<Common::NumberCounter> remainedNumberCounter;
  // The cards of the current batch, in the order they were made.
  std::vector<Engine::Ref<FlashCardsCard>> cardList;

  GameStage Stage() const { return stage_; }
  void SetStage(GameStage s) { stage_ = s; }
  int Count() const { return count_; }
  void SetCount(int c) { count_ = c; }
  int maxCount() const { return maxCount_; }
  int doCount() const { return doCount_; }
  int loop() const { return loop_; }
  float CardParentX() const;
  Engine::RectTransform* ScrollCardParent() const { return scrollCardParent.Get(); }
  Engine::Canvas* Canvas() const { return canvas.Get(); }
  int affCount() const { return affCount_; }
  float timer() const { return timer_; }

  void PlayEffect(int index);
  void PlayAff(int index);
  void SetCharAnimation(const std::string& trigger);
  void SetUIText(bool withEffect);
  void FlashCardDataCollection(const std::string& word, bool inReview);
  void CheckFinish();
  void StartPencilEffect();
  void StopPencilEffect();
  void SetPencil(bool visible, float x = 0, float y = 0, float z = 0);
  void StartFirework();
  void StartCardIntro() { PlayEffect(0); }
  void AffReset();
  void EquipmentCharacter(bool on);
  void OnClickFinishButton();
  // A prompt clip after `delay`, holding the stage at SoundPlaying while it plays.
  Engine::Routine PlayingSound(std::shared_ptr<Engine::AudioClip> clip, float delay);
  std::shared_ptr<Engine::Sprite> LoadSprite(const std::string& path) const;
  std::shared_ptr<Engine::AudioClip> LoadAudipClip(const std::string& name) const;

  // The carousel.
  void MoveCardTransform(float from, float to, float ratio, FlashCardsCard* card);
  void SetCardTransform(int k, float fraction, FlashCardsCard* card);
  void StartMoveAllCard(int posIndex);
  Engine::Routine MoveAllCard(int posIndex);
  Engine::Routine MoveCard(int index, int p);
  void SortCard(float x);
  void MoveCard(float to);
  void CardIdleAnimationValue();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnLeaving() override;

 private:
  bool CheckRow(const Row& r);
  void LoadData(const Row& r);
  void SetCard(bool first);
  void StartGame(bool first);
  Engine::Routine Tutorial();
  Engine::Routine StartKivoIntro(bool startMusic);
  Engine::Routine LayOutCards(bool startMusic);
  Engine::Routine RiseOutOfHats();
  Engine::Routine Firework();
  Engine::Routine StartReview();
  Engine::Routine EndReview();
  Engine::Routine FlyCards(std::vector<Engine::Ref<FlashCardsCard>> cards);
  Engine::Routine ReturnCards(std::vector<Engine::Ref<FlashCardsCard>> cards);
  Engine::Routine RowSlide(float to);
  void ShowHiddenCards();
  void SetHats(float y);
  Engine::Animator* CharacterAnimator() const;

  std::shared_ptr<const Row> row_;
  GameStage stage_ = GameStage::Init;
  GameStage change_ = GameStage::Init;
  int maxCount_ = 0, doCount_ = 0, loop_ = 0, count_ = 0;
  float timer_ = 0;
  int affCount_ = 3;
  bool tutorial_ = false;
  bool firstCard_ = false;
  float tScale_ = 1;
  std::vector<std::shared_ptr<Engine::Sprite>> cardImageList_;
  std::vector<std::string> cardTextList_;
  std::vector<std::shared_ptr<Engine::AudioClip>> cardClipList_, effClipList_, affClipList_;
  std::shared_ptr<Engine::AudioClip> backgroundSound_;
  Engine::RoutineHandle slide_;
  bool fireworkRunning_ = false;
  Engine::Vector3 labelHome_;
};

}  // namespace FlashCards
