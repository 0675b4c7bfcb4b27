#pragma once
// Shadow matching (the first version): two halves side by side, one in view at a time, each with an
// easel of three keyword pictures and a row of three frames showing their shadows. Each picture
// dragged onto its shadow snaps in; after the left half the view slides right, after all six the
// rows become a review wall whose frames replay their words until the finish button.
#include <functional>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/DragPiece.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchHost.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReHelper.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "platform/anim/Easing.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Exercise_ShadowMatch {

class ShadowMatchFrameImage;

// One easel slot: child 0 the placeholder, child 1 the dragged picture.
class ShadowMatchEaselImage : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> dragTarget, blankObject;
  Engine::Ref<Engine::Transform> parentEaselUI;
  std::shared_ptr<Engine::Sprite> blankImage;
  Engine::Ref<Engine::Image> dragImage;
  std::string keywordTitle, keywordSoundPath;
  // The game: handed by it when it wakes.
  ShadowMatchPartHost host;

  void InitializeDragParts(const std::string& keyword, const std::vector<std::string>& pictures,
                           const std::string& sound, int exerciseId);
  void OnGameStart();
  void OnButtonClick();
  void EaselAffordance();
  // The picture sits in a frame.
  bool placed() const { return placed_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnDrop(const std::vector<Engine::RaycastResult>& hits);
  Engine::Routine SnapInto(Engine::Ref<ShadowMatchFrameImage> frame);
  Engine::Routine ReturnToSlot();
  Engine::Routine Pulse();
  void SetTouchable(bool on);

  Engine::Ref<Activities::DragPiece> piece_;
  bool placed_ = false;
};

// One frame: sits on its shadow image, which takes the drops and the taps.
class ShadowMatchFrameImage : public Engine::MonoBehaviour {
 public:
  int order = 0;
  Engine::Ref<Engine::GameObject> particle;
  Engine::Ref<Engine::Image> mainImage;
  Engine::Ref<Engine::Text> titleText;
  std::shared_ptr<Engine::Sprite> correctImage;
  std::string keywordSoundPath, keywordTitle;
  // The game: handed by it when it wakes.
  ShadowMatchPartHost host;

  void Initialize(const std::string& keyword, const std::vector<std::string>& pictures,
                  const std::string& sound, int exerciseId);
  void OnGameStart();
  bool OnMatchTried(const std::string& keyword);
  void FrameImageButtonClicked();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Routine FadeIn();
  Engine::Routine Reveal();
};

class ShadowMatchGameManager : public Activities::ActivityManager<ShadowMatchGameManager>,
                               public ShadowMatchHost {
 public:
  using Row = Orvane::MasterInfoRhymeShadowMatching;
  static constexpr const char* soundPath = "Sounds_rhyme_shadow_matching";
  static constexpr int matchSuccessMaxCount = 6;
  static constexpr float upMoveValueOfBg = -260, upMoveValueOfRightFrame = 280;

  using DataCollection_ShadowMatch_Coordinate = ShadowMatchReHelper::DataCollection_ShadowMatch_Coordinate;
  struct DataCollection_ShadowMatch {
    std::string interactedWord;
    std::vector<std::string> randomInfo;
    DataCollection_ShadowMatch_Coordinate coordinate;
    std::string imageMatched;
    bool isCorrect = false;
    bool isReview = false;
    VESK_RECORD(DataCollection_ShadowMatch, interactedWord, randomInfo, coordinate, imageMatched, isCorrect,
                isReview)
  };

  ShadowMatchGameManager() : ActivityManager(soundPath, "ShadowMatch") {}

  // Set in the scene.
  Engine::Ref<Engine::Transform> background, rightFrame, leftFrame, rightEasel, leftEasel;
  Engine::Ref<Engine::GameObject> chair;
  Engine::Ref<Engine::Button> finishReviewButton;
  Engine::Ref<Engine::Transform> tutorialHand;
  std::vector<Engine::Ref<Engine::Transform>> UpperSideDestination, BelowSideDestination;
  // Snapped into a frame, review wall built, view slid right, game start.
  std::vector<std::string> TempEffectSoundClipList;

  int matchSuccessCount = 0;
  bool isFirstGame = false, isGameStart = false, IsGameEndAndReview = false;
  float distanceLeft2Right = 0;
  std::vector<Engine::Ref<Engine::GameObject>> nameTags;
  std::vector<Engine::Ref<ShadowMatchEaselImage>> easelImageList_Right, easelImageList_Left;
  std::vector<Engine::Ref<ShadowMatchFrameImage>> frameImageList_Rigth, frameImageList_Left;
  std::vector<std::string> leftKeywordList_ForDataCollection, rightKeywordList_ForDataCollection,
      LorRKeywordList_ForDataCollection;
  std::vector<std::function<void()>> gameStart{[] {}}, gameEnd{[] {}};
  int version = 0;
  float timmer = 0;
  bool isPlayedL2R = false, isPlayed = false;

  const Row* MasterTable() const { return masterTable_.get(); }
  void IntroCallBack();
  void GameStart();
  void GameEnd();
  void AffordanceStart();
  void ReceiveResultofMatching(bool success, const std::string& keyword) override;
  void GameEndStateAndReview();
  void EndReview();
  void PlayEffect(size_t index, int channel) const override;
  void PlayKeyword(const std::string& keyword, const std::string& sound) const override;
  void OnGameStart(std::function<void()> callback) override { gameStart.push_back(std::move(callback)); }
  void RecordMatch(const std::string& word, Coordinate coordinate, const std::string& matched,
                   bool correct) const override {
    ShadowMatchDataCollection(word, LorRKeywordList_ForDataCollection, coordinate, matched, correct,
                              IsGameEndAndReview);
  }
  void ShadowMatchDataCollection(const std::string& word, const std::vector<std::string>& keywords,
                                 ShadowMatchReHelper::DataCollection_ShadowMatch_Coordinate coordinate,
                                 const std::string& matched, bool correct, bool review) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnLeaving() override;
  void OnDestroy() override;

 private:
  Engine::Routine Tutorial();
  Engine::Routine GoToRightSide_NoneEase(float delay);
  Engine::Routine LetsReviewMode_NoneEase(float delay);
  void ResetPositions();

  std::shared_ptr<const Row> masterTable_;
  Engine::Vector3 defaultPosBG, defaultPosRF, defaultPosLF, defaultPosEasel;
};

// The scene's back button: every sound stops, the unit is closed as left by the back button and the
// app goes back; later presses do nothing.
class ShadowMatchBackButton : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Button> backbutton;

  void OnBackButtonClicked();

 protected:
  void Awake() override;
};

// Moves `t` to the local position `to` in `seconds`, along `ease`.
Engine::Routine MoveTo(Engine::Ref<Engine::Transform> t, Engine::Vector3 to, float seconds,
                       Engine::Ease ease = Engine::Ease::Linear);
// Scales `t` to `to` in `seconds`, along `ease`.
Engine::Routine ScaleTo(Engine::Ref<Engine::Transform> t, float to, float seconds,
                        Engine::Ease ease = Engine::Ease::Linear);

}  // namespace Exercise_ShadowMatch
