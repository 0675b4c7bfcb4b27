/*
 * Runs the picture matching from launch to review. Awake wires the frames and easels and has the
 * row checked before the data is built; Start then lays the first page and begins the sequence. An
 * easel picture's try goes through EaselKeywordMatchingIO to the frame that was hit, and the
 * frames' verdicts arrive in FrameKeywordMatchingCheck. The running count of right matches there
 * drives the page slide, the round change and the review. currentRound and currentPage pick the
 * page in use, and isPlaying gates the idle hint that Update times.
 */
#include "activities/talk_keyword/picture_matching/PictureMatchGamePlayManager.h"

#include <algorithm>
#include <set>

#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/ExerciseType.h"
#include "lessons/state/LessonRoot.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/input/Input.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Runtime.h"

using Lessons::ExerciseType;
using Lessons::LessonRoot;

namespace PictureMatch {

void PictureMatchGamePlayManager::Awake() {
  RegisterInstance();
  BindBack();
  // Hidden until OnGameStart has put a page in play.
  if (backButton) backButton->gameObject()->SetActive(false);
  if (LessonRoot::Present())
    TakeExercise();
  else
    SetUpAlone(static_cast<int>(ExerciseType::talk_picture_matching),
               Orvane::MasterTableTalkPictureMatching::GetDic() != nullptr);
  isTutorial = launch().tutorial;
  auto row = ReadRow<Orvane::MasterTableTalkPictureMatching>();
  if (InGameUI) lineDataCollection = InGameUI->GetComponent<LineDataCollection>();
  if (auto* canvas = Engine::GameObject::Find("Canvas"))
    graphicRaycaster = canvas->GetComponent<Engine::GraphicRaycaster>();
  if (reviewComponent) reviewComponent->gameObject()->SetActive(false);
  // Leaving here skips the callbacks and the data, so Start checks refused() before it touches
  // either.
  if (!row || !CheckRow(*row)) return;
  // The frames and easels keep these callbacks, so each one tests self before calling in.
  Engine::Ref<PictureMatchGamePlayManager> self = this;
  for (auto& frame : pictureMatchFrames)
    frame->OnMatchCheck = [self](bool ok, const std::string& keyword) {
      if (self) self->FrameKeywordMatchingCheck(ok, keyword);
    };
  for (auto& easel : pictureMatchEasel) {
    easel->OnMatchCheck = [self](const std::string& keyword, Engine::GameObject* hit, auto done) {
      if (self) self->EaselKeywordMatchingIO(keyword, hit, std::move(done));
    };
    easel->OnDataCollection = [self](const std::string& word, const std::string& match, bool ok) {
      if (self) self->PictureMatchDataCollection(word, match, ok);
    };
    easel->OnStartLineCollect = [self] {
      if (self) self->PictureMatchLineCollectStart();
    };
  }
  // The wall's place at the start is where round 2 slides it back to (a marker's world x would be a
  // place in another space than the wall's local one).
  if (background) distanceRight2Left = background->localPosition().x;
  data_->OnInitialize(exerciseID, row);
}

// Proves the sizes that later code indexes without looking: OnInitialize reads nine sounds, both
// names of each pair and the parallel keyword lists. The minimum of six also lets DrawIndex fill
// two pages without a repeat.
bool PictureMatchGamePlayManager::CheckRow(const Row& r) {
  RowChecks need;
  size_t n = r.KeywordDC.size();
  std::set<std::string> distinct(r.KeywordDC.begin(), r.KeywordDC.end());
  // Matches are judged by keyword text, so a repeated keyword would let one picture fit two
  // frames.
  need(n >= 6 && n <= 9 && distinct.size() == n, "six to nine distinct keywords");
  need(r.KeywordPathDC.size() == n && r.SoundKeyword.size() == n, "keyword lists of one length");
  bool pairs = true;
  for (auto& names : r.KeywordPathDC) {
    auto parts = Engine::Strings::Split(names, ",");
    pairs = pairs && parts.size() == 2 && !parts[0].empty() && !parts[1].empty();
  }
  need(pairs, "two picture names per keyword");
  need(r.SoundEffect.size() >= 9, "nine effect sounds");
  // Both rounds share these six: at three to a page, page 1 takes indexes 0 to 2 and page 2 takes
  // 3 to 5.
  need(pictureMatchFrames.size() == 6 && pictureMatchEasel.size() == 6, "six frames and six easel pictures");
  need.FrameColumns(r.IntroSentence, r.IntroSentenceAudio, r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

void PictureMatchGamePlayManager::Start() {
  if (refused()) return;
  if (lineDataCollection && graphicRaycaster)
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(graphicRaycaster->transform()))
      lineDataCollection->SetCanvasRect(rect->rect());
  SetPageInfoFrame(currentRound, currentPage);
  const Row& r = *data_->pictureMatchingData;
  StartSequence(data_->characterIndex, r.IntroSentence, r.OutroSentence, r.IntroSentenceAudio,
                r.OutroSentenceAudio, [this] { StartRoutine(OpenPlay()); });
}

// Gives the page's keywords to its frames in order and to its easels in a shuffled order. On page
// 2, with three to a page, i runs from 3 to 5; if a comes out as 2, 0, 1, frame 3 gets keyword 0
// while easel 3 gets keyword 2. randomKeyword records the easel order for the log.
void PictureMatchGamePlayManager::SetPageInfoFrame(ROUND_TYPE round, PAGE_TYPE pageType) {
  randomKeyword.clear();
  const page* pg = data_->GetPageInfo(round, pageType);
  if (!pg) return;
  int first = static_cast<int>(pageType) * pageQuestionCount;
  std::vector<int> drawn;
  for (int i = first; i < first + pageQuestionCount; ++i) {
    int a;
    // Redraws until the number is new; fewer than pageQuestionCount are taken at this point, so
    // one is always left.
    do a = Engine::Random::Range(0, pageQuestionCount);
    while (std::find(drawn.begin(), drawn.end(), a) != drawn.end());
    drawn.push_back(a);
    const auto& slot = pg->keyword_objects[i % pageQuestionCount];
    pictureMatchFrames[i]->Initialize(
        slot.keyword_text, Resources::Load<Engine::Sprite>(data_->PicturePath(slot.keyword)), blankImage,
        slot.keyword_audioPath, data_->effectSounds.Test_Summon_Shadow);
    const auto& shown = pg->keyword_objects[a];
    randomKeyword.push_back(shown.keyword_text);
    pictureMatchEasel[i]->Initialize(shown.keyword_text,
                                     Resources::Load<Engine::Sprite>(data_->PicturePath(shown.keyword_easel)),
                                     shown.keyword_audioPath, data_->effectSounds.common_answer_correct,
                                     data_->effectSounds.common_answer_wrong);
  }
}

Engine::Routine PictureMatchGamePlayManager::OpenPlay() {
  if (isTutorial) co_await TutorialPlay();
  RoundNotice();
}

// Shows a hand moving from a random lower spot to a random upper one. Each wait equals the length
// of the tween before it, so the steps don't overlap; change the two together. Without a hand or
// spots, only the short pauses remain.
Engine::Routine PictureMatchGamePlayManager::TutorialPlay() {
  co_await Engine::NextFrame();
  if (tutorialHand && !BelowSideDestination.empty() && !UpperSideDestination.empty()) {
    auto* hand = tutorialHand.Get();
    auto below =
        BelowSideDestination[Engine::Random::Range(0, static_cast<int>(BelowSideDestination.size()))];
    auto upper =
        UpperSideDestination[Engine::Random::Range(0, static_cast<int>(UpperSideDestination.size()))];
    hand->SetPosition(below->position());
    hand->SetLocalScale(Engine::Vector3::zero());
    hand->gameObject()->SetActive(true);
    Engine::TweenScale(hand, 1.0f, 0.5f).SetEase(Engine::Ease::OutBack);
    co_await Engine::WaitForSeconds(0.5f);
    Engine::TweenMove(hand, upper->position(), 0.75f).SetEase(Engine::Ease::OutQuad);
    co_await Engine::WaitForSeconds(0.75f);
    Engine::TweenScale(hand, 0.0f, 0.5f).SetEase(Engine::Ease::InBack);
    co_await Engine::WaitForSeconds(0.5f);
    Engine::TweenMoveY(hand, 500, 0.5f);
    co_await Engine::WaitForSeconds(0.5f);
    hand->gameObject()->SetActive(false);
  }
  co_await Engine::WaitForSeconds(0.5f);
  // Lays the same page again, which shuffles the easels and randomKeyword anew before play.
  SetPageInfoFrame(currentRound, currentPage);
  isTutorial = false;
}

// Opens a round: currentRound must already be the new one, since it picks both the narration and
// the display. The start callback begins play and the music, and runs at once when there is no
// display.
void PictureMatchGamePlayManager::RoundNotice() {
  PlayMatchSound(currentRound == ROUND_TYPE::ROUND_1 ? data_->NarrRound1() : data_->NarrRound2(), 0);
  Engine::Ref<PictureMatchGamePlayManager> self = this;
  auto start = [self] {
    if (!self) return;
    // Play starts before the music is looked up, so a clip that fails to load costs only the
    // music.
    self->StartRoutine(self->OnGameStart());
    auto bgm = Resources::Load<Engine::AudioClip>(std::string(SoundBundleName) + "/" + self->data_->BGM());
    if (bgm) SoundManager::Play(bgm, true, 1.0f, 1);
  };
  if (roundDisplay)
    roundDisplay->Open(static_cast<int>(currentRound), round_display_duration, start);
  else
    start();
}

// Brings the current page into play, the frames first and the easels 1.5 seconds later. The first
// index is taken before the wait, so both loops work on the same page.
Engine::Routine PictureMatchGamePlayManager::OnGameStart() {
  PlayMatchSound(data_->effectSounds.Test_Summon_Shadow, 3);
  int first = PageFirst();
  for (int i = first; i < first + pageQuestionCount; ++i) pictureMatchFrames[i]->OnGameStart();
  co_await Engine::WaitForSeconds(1.5f);
  for (int i = first; i < first + pageQuestionCount; ++i) pictureMatchEasel[i]->OnGameStart();
  // One flag shared by the easels, raised only after they have been started.
  PictureMatchEaselImage::isInput() = true;
  if (backButton) backButton->gameObject()->SetActive(true);
  if (firstPage) {
    firstPage = false;
    PlayMatchSound(data_->NarrPicturematch(), 0);
  }
  isPlaying = true;
}

// Hands the try to the frame that was hit, then tells the easel whether the titles agree. When
// nothing was hit, or the object is no frame, onComplete isn't called.
void PictureMatchGamePlayManager::EaselKeywordMatchingIO(
    const std::string& keyword, Engine::GameObject* hit,
    std::function<void(PictureMatchFrame*, bool)> onComplete) {
  auto* frame = hit ? hit->GetComponent<PictureMatchFrame>() : nullptr;
  if (!frame) return;
  frame->OnMatchTried(keyword);
  if (onComplete) onComplete(frame, frame->KeywordTitle() == keyword);
}

void PictureMatchGamePlayManager::FrameKeywordMatchingCheck(bool isSuccess, const std::string&) {
  // Any try, right or wrong, ends the hint's movement on the picture it was shown on.
  if (affordanceFrame && affordanceFrame->dragTarget)
    Engine::Tweens::Kill(affordanceFrame->dragTarget->transform());
  if (!isSuccess) return;
  ++matchKeywordCorrectCount;
  // The count runs on through all four pages: 3 and 9 end a first page, 6 ends round 1 and 12 ends
  // the play. The next page can be laid before the slide because it uses the other half of the
  // frames and easels; after the third match, indexes 3 to 5 are set while 0 to 2 stay as they
  // are.
  switch (matchKeywordCorrectCount) {
    case PAGE_COMPLETE_1_1:
    case PAGE_COMPLETE_2_1:
      currentPage = PAGE_TYPE::PAGE_2;
      SetPageInfoFrame(currentRound, currentPage);
      StartRoutine(GoToRightSide(3.4f));
      break;
    case PAGE_COMPLETE_1_2:
      currentRound = ROUND_TYPE::ROUND_2;
      currentPage = PAGE_TYPE::PAGE_1;
      SetPageInfoFrame(currentRound, currentPage);
      StartRoutine(GoToLeftSide(3.4f));
      break;
    case PAGE_COMPLETE_2_2:
      isPlaying = false;
      StartRoutine(OpenReview());
      break;
    default:
      break;
  }
}

// Slides the wall to the second page. With the 3.4 second delay, OnGameStart begins 5.15 seconds
// after the last match, and isPlaying stays false until then so that no hint comes up during the
// move.
Engine::Routine PictureMatchGamePlayManager::GoToRightSide(float delay) {
  isPlaying = false;
  // The markers' gap is negated because the wall moves left to show the right side: local x of 0
  // and 800 give a target of -800.
  if (leftFrame && rightFrame)
    distanceLeft2Right = -(rightFrame->localPosition().x - leftFrame->localPosition().x);
  co_await Engine::WaitForSeconds(delay);
  visibleFramesParticle(false);
  if (background) {
    PlayMatchSound(data_->effectSounds.Test_SceneMove, 0);
    Engine::TweenLocalMoveX(background.Get(), distanceLeft2Right, round_display_duration)
        .SetEase(Engine::Ease::OutExpo);
  }
  co_await Engine::WaitForSeconds(1.5f);
  co_await Engine::WaitForSeconds(0.25f);
  StartRoutine(OnGameStart());
  co_await Engine::WaitForSeconds(5.0f);
  isPlaying = true;
}

// Slides the wall back to the x stored in Awake while RoundNotice announces round 2. This routine
// doesn't start the page itself; RoundNotice's callback does.
Engine::Routine PictureMatchGamePlayManager::GoToLeftSide(float delay) {
  isPlaying = false;
  co_await Engine::WaitForSeconds(delay);
  visibleFramesParticle(false);
  RoundNotice();
  if (moveBlackmask) moveBlackmask->SetActive(true);
  PlayMatchSound(data_->effectSounds.Test_SceneMove, 0);
  if (background) {
    PlayMatchSound(data_->effectSounds.Test_SceneMove, 0);
    Engine::TweenLocalMoveX(background.Get(), distanceRight2Left, round_display_duration)
        .SetEase(Engine::Ease::OutExpo);
  }
  co_await Engine::WaitForSeconds(5.0f);
  isPlaying = true;
}

// Leaves two seconds after the last match before the game's UI gives way to the review. Without a
// review component it ends once the UI is hidden.
Engine::Routine PictureMatchGamePlayManager::OpenReview() {
  co_await Engine::WaitForSeconds(2.0f);
  visibleFramesParticle(false);
  if (InGameUI) InGameUI->SetActive(false);
  if (!reviewComponent) co_return;
  const auto& e = data_->effectSounds;
  reviewer_ = reviewComponent->Open(data_->reviewInfosList(), e.Common_alarm, e.Common_alarm,
                                    e.audio_eff_catch_cupcake_success);
}

void PictureMatchGamePlayManager::visibleFramesParticle(bool active) {
  for (auto& frame : pictureMatchFrames) frame->SetActiveParticle(active);
}

void PictureMatchGamePlayManager::PictureMatchLineCollectStart() {
  // Copied when the drag starts, because a match that completes a page makes SetPageInfoFrame
  // refill randomKeyword with the next page's words. The record then still lists the pictures the
  // child chose from.
  dragPageKeywords = randomKeyword;
  if (lineDataCollection) lineDataCollection->StartDataCollection();
}

void PictureMatchGamePlayManager::PictureMatchDataCollection(const std::string& interactedWord,
                                                             const std::string& imageMatch, bool isCorrect) {
  DataCollection_PictureMatch data;
  data.interactedWord = interactedWord;
  data.randomInfo = dragPageKeywords;
  if (lineDataCollection) data.coordinate = lineDataCollection->GetLineData();
  data.imageMatched = imageMatch;
  data.question = interactedWord;
  data.isCorrect = isCorrect;
  LogRecord(data);
}

// Counts idle time while a page is in play and calls Affordance once it passes AffordanceTime,
// then starts over. Time spent out of play never counts, as it is zeroed each frame.
void PictureMatchGamePlayManager::Update() {
  if (!isPlaying) {
    time = 0;
    return;
  }
  time += Engine::Time::deltaTime();
  if (Engine::Input::GetMouseButtonDown(0) && graphicRaycaster) {
    Engine::Vector3 p = Engine::Input::mousePosition();
    // Easel pictures are known by "Easel" in the object's name, so renaming them in the scene
    // would stop a press from resetting the timer.
    for (auto& hit : graphicRaycaster->RaycastAt({p.x, p.y}))
      if (hit.gameObject && hit.gameObject->name().find("Easel") != std::string::npos) time = 0;
  }
  if (time > AffordanceTime) {
    time = 0;
    Affordance();
  }
}

// Moves a random easel picture of the current page as a hint; affordanceNarrCount decides whether
// the instruction is spoken again with it.
void PictureMatchGamePlayManager::Affordance() {
  if (affordanceNarrCount.Next()) PlayMatchSound(data_->NarrPicturematch(), 0);
  int pick = PageFirst() + Engine::Random::Range(0, pageQuestionCount);
  // Kept so that the next try can stop this picture's tween.
  affordanceFrame = pictureMatchEasel[pick];
  affordanceFrame->EaselAffordance();
}

void PictureMatchGamePlayManager::OnLeaving() { SoundManager::AllStop(); }

}  // namespace PictureMatch
