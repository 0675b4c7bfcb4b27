#pragma once
// Talk picture matching: frames titled with keywords hang on a wall over an easel of pictures; the
// child drags each picture onto the frame that names it. Two rounds of two pages of three: twelve
// matches, the wall sliding between pages, a banner opening each round. Then the review.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/PromptCount.h"
#include "activities/talk_keyword/picture_matching/PictureMatchGameManager.h"
#include "activities/talk_keyword/picture_matching/PictureMatchObjects.h"
#include "activities/talk_keyword/picture_matching/PictureMatchReview.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/GraphicRaycaster.h"
#include "records/detail/LineDataCollection.h"

namespace PictureMatch {

// The learning record of one drop; `coordinate` is the drag trace, its points' x and y as texts.
struct DataCollection_PictureMatch {
  std::string interactedWord;
  std::vector<std::string> randomInfo;
  std::vector<LineDataCollection::PosData> coordinate;
  std::string imageMatched;
  std::string question;
  bool isCorrect = false;
  VESK_RECORD(DataCollection_PictureMatch, interactedWord, randomInfo, coordinate, imageMatched, question,
              isCorrect)
};

class PictureMatchGamePlayManager : public Activities::ActivityManager<PictureMatchGamePlayManager> {
 public:
  using Row = Orvane::MasterInfoTalkPictureMatching;
  static constexpr const char* SoundBundleName = "Sounds_talk_picture_matching";
  static constexpr float AffordanceTime = 7.0f;

  PictureMatchGamePlayManager() : ActivityManager(SoundBundleName, "PictureMatch") {}

  // Set in the scene.
  Engine::Ref<Engine::GameObject> InGameUI;
  Engine::Ref<Engine::Transform> background;
  std::shared_ptr<Engine::Sprite> blankImage;
  Engine::Ref<Engine::Transform> tutorialHand;
  Engine::Ref<Engine::GameObject> moveBlackmask;
  Engine::Ref<Engine::Transform> leftFrame, rightFrame;
  std::vector<Engine::Ref<Engine::Transform>> UpperSideDestination, BelowSideDestination;
  std::vector<Engine::Ref<PictureMatchFrame>> pictureMatchFrames;
  std::vector<Engine::Ref<PictureMatchEaselImage>> pictureMatchEasel;
  Engine::Ref<PictureMatchRoundDisplay> roundDisplay;
  Engine::Ref<Exercise_PictureMatch_Review::PictureMatchReview> reviewComponent;
  float round_display_duration = 3;

  bool isTutorial = true;
  int matchKeywordCorrectCount = 0;
  int pageQuestionCount = 3;
  float distanceLeft2Right = 0, distanceRight2Left = 0;
  ROUND_TYPE currentRound = ROUND_TYPE::ROUND_1;
  PAGE_TYPE currentPage = PAGE_TYPE::PAGE_1;
  bool isPlaying = false;
  Activities::PromptCount affordanceNarrCount{Activities::PromptCount::Counts::Spoken};
  std::vector<std::string> randomKeyword;

  Exercise_PictureMatch_Review::PictureMatchReviewer* reviewer() const { return reviewer_.Get(); }

 protected:
  void Awake() override;
  // The back button stops every sound at once as it leaves.
  void OnLeaving() override;
  void Start() override;
  void Update() override;

 private:
  bool CheckRow(const Row& r);
  void SetPageInfoFrame(ROUND_TYPE round, PAGE_TYPE page);
  void OnGameStartFrames();
  void OnGameStartEasel();
  Engine::Routine OpenPlay();
  Engine::Routine TutorialPlay();
  void RoundNotice();
  Engine::Routine OnGameStart();
  Engine::Routine GoToRightSide(float delay);
  Engine::Routine GoToLeftSide(float delay);
  Engine::Routine OpenReview();
  void Affordance();
  void EaselKeywordMatchingIO(const std::string& keyword, Engine::GameObject* hit,
                              std::function<void(PictureMatchFrame*, bool)> onComplete);
  void FrameKeywordMatchingCheck(bool isSuccess, const std::string& keyword);
  void PictureMatchDataCollection(const std::string& interactedWord, const std::string& imageMatch,
                                  bool isCorrect);
  void PictureMatchLineCollectStart();
  void visibleFramesParticle(bool active);
  int PageFirst() const { return static_cast<int>(currentPage) * pageQuestionCount; }

  // The page's keywords as the drag began: the page's last match lays out the next page before
  // its record is logged.
  std::vector<std::string> dragPageKeywords;
  Engine::Ref<LineDataCollection> lineDataCollection;
  Engine::Ref<Engine::GraphicRaycaster> graphicRaycaster;
  Engine::Ref<PictureMatchEaselImage> affordanceFrame;
  Engine::Ref<Exercise_PictureMatch_Review::PictureMatchReviewer> reviewer_;
  // The game's data object, one for the whole run: an id above the prefixes' ranges keeps the
  // prefix of the play before.
  PictureMatchGameManager* data_ = &PictureMatchGameManager::Instance();
  float time = 0;
  bool firstPage = true;
};

}  // namespace PictureMatch
