/*
 * Runs the game from the scene's wake to the review. Awake hands the manager to its parts and
 * checks the content row; Start deals the keywords and starts the sequence, whose callback
 * GameStart launches StartStage. From then on drag items drive it: they call AddAnswerCount, every
 * third answer runs NextStage, and that moves the camera and runs StartStage again, which after
 * two walls begins a new round or the review. stageCount, roundCount and currentCameraIndex carry
 * the position between these routines.
 */
#include "activities/rhyme_matching/shadow_match/ShadowMatchReGameManager.h"

#include <algorithm>

#include "activities/common/Shuffles.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReCharacter.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReDragItem.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReQuestBar.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReReview.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReStage.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/scene/Runtime.h"

using Lessons::ExerciseTutorial;
using Lessons::LessonRoot;
using Lessons::SequenceManager;

void ShadowMatchReGameManager::Awake() {
  RegisterInstance();
  if (questBar) {
    questBar->host = this;
    // Each picture needs the host itself, since it asks for TouchAble on every press; bar images
    // without a drag item are skipped.
    for (auto& image : questBar->images)
      if (auto* item = image ? image->GetComponent<ShadowMatchReDragItem>() : nullptr) item->host = this;
  }
  for (auto& stage : stages)
    if (stage) stage->host = this;
  if (review) review->host = this;
  TakeExercise();
  masterTable_ = ReadRow<Orvane::MasterTableRhymeShadowMatching>();
  if (masterTable_) {
    const Row& r = *masterTable_;
    RowChecks need;
    // LoadData reads SoundKeyword at KeywordDC's positions and gives one frame style to every two
    // keywords, hence six, six and three.
    need(r.KeywordDC.size() == 6, "six keywords");
    need(r.SoundKeyword.size() == 6, "six keyword sounds");
    need(frames.size() >= 3 && frameEffects.size() >= 3, "a frame style per keyword pair");
    need.FrameColumns(r.IntroSentence, r.IntroSentenceAudio, r.OutroSentence, r.OutroSentenceAudio);
    Accept(need);
  }
  BindBack();
}

void ShadowMatchReGameManager::Start() {
  // Without its row the game does not start: the scene is left.
  if (!masterTable_) return LessonRoot::BeforeSceneChange();
  // A row refused in Awake stops here, before LoadData indexes into it.
  if (refused() || !LoadData()) return;
  SetStage();
  InitRound();
  // Comes after SetStage, so the review is given the answers in the first round's shuffled order.
  if (review) review->SetReview(assetPath, answerInfo);
  const Row& r = *masterTable_;
  Engine::Ref<ShadowMatchReGameManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::rusk, r.IntroSentence, r.OutroSentence, r.IntroSentenceAudio,
                r.OutroSentenceAudio, [self] {
                  if (self) self->GameStart();
                });
}

bool ShadowMatchReGameManager::LoadData() {
  if (!masterTable_) return false;
  const Row& r = *masterTable_;
  assetPath = "ShadowMatch" + std::to_string(r.RhymeShadowMatchingMid);
  std::vector<int> pairs;
  // Six keywords give 0, 0, 1, 1, 2, 2; once shuffled, each of the three frame styles falls to two
  // random keywords.
  for (size_t i = 0; i < r.KeywordDC.size(); ++i) pairs.push_back(static_cast<int>(i / 2));
  Activities::Shuffle(pairs);
  answerInfo.clear();
  for (size_t i = 0; i < r.KeywordDC.size(); ++i) {
    ShadowMatchReHelper::AnswerInfo a;
    a.Index = static_cast<int>(i);
    a.Answer = r.KeywordDC[i];
    a.Audio = r.SoundKeyword[i];
    auto pair = static_cast<size_t>(pairs[i]);
    a.Frame = pair < frames.size() ? frames[pair] : nullptr;
    a.FrameEffect = pair < frameEffects.size() ? frameEffects[pair] : nullptr;
    answerInfo.push_back(a);
  }
  return true;
}

std::vector<ShadowMatchReHelper::AnswerInfo> ShadowMatchReGameManager::AnswersOf(int stage) const {
  std::vector<ShadowMatchReHelper::AnswerInfo> out;
  // With six answers, wall 0 takes 0 to 2 and wall 1 takes 3 to 5; wall 2 gets an empty list.
  for (int k = 3 * stage; k < 3 * stage + 3 && k < static_cast<int>(answerInfo.size()); ++k)
    out.push_back(answerInfo[static_cast<size_t>(k)]);
  return out;
}

void ShadowMatchReGameManager::SetStage() {
  // Whole records are shuffled, so a word keeps its sound and frame style while its wall and place
  // change. Walls, quest bar and log all read this order through AnswersOf, so they agree until
  // the next deal.
  Activities::Shuffle(answerInfo);
  for (size_t i = 0; i < stages.size(); ++i)
    if (stages[i]) stages[i]->SetStage(assetPath, AnswersOf(static_cast<int>(i)));
}

void ShadowMatchReGameManager::InitRound() {
  for (auto& banner : rounds)
    if (banner) banner->SetActive(false);
}

ShadowMatchReStage* ShadowMatchReGameManager::CurrentStage() const {
  // stageCount stands at 2 for a moment after a round's last wall, so the index is checked and
  // null returned when no such stage exists.
  return stageCount >= 0 && stageCount < static_cast<int>(stages.size())
             ? stages[static_cast<size_t>(stageCount)].Get()
             : nullptr;
}

std::vector<std::string> ShadowMatchReGameManager::CurrentRandomInfo() const {
  std::vector<std::string> out;
  for (auto& a : AnswersOf(stageCount)) out.push_back(a.Answer);
  return out;
}

// Indexes 1 to 3 show the stage at stageCount, if there is one; 0 and the review's 4 hide them
// all. stageCount must be up to date before the call.
void ShadowMatchReGameManager::SetCamera(int index) {
  currentCameraIndex = index;
  if (backgroundAnim) backgroundAnim->SetInteger("move", index);
  // The wall before the camera is the one in view.
  for (size_t i = 0; i < stages.size(); ++i)
    if (stages[i])
      stages[i]->gameObject()->SetActive(index >= 1 && index <= 3 && static_cast<int>(i) == stageCount);
}

void ShadowMatchReGameManager::GameStart() {
  Engine::Ref<ShadowMatchReQuestBar> bar = questBar;
  CreateIdleTimer(
      [bar] {
        if (bar) bar->StartRoutine(bar->Tutorial());
      },
      [bar] {
        if (bar) bar->Affordance();
      },
      masterTable_->InstructionSentenceAudio, 0, soundPath);
  // Keeps idle hints away during the walk-in and the banner; StartStage resumes the timer once the
  // wall is in view.
  ExerciseTutorial::Pause();
  StartRoutine(StartStage());
}

Engine::Routine ShadowMatchReGameManager::StartStage() {
  co_await Engine::EndOfFrame();
  // A round has walls 0 and 1, so 2 means it is over. The first time, roundCount becomes 1 and the
  // words are dealt anew; the second time it becomes 2 and the review takes over.
  if (stageCount >= 2) {
    ++roundCount;
    if (roundCount >= 2) {
      Review();
      co_return;
    }
    stageCount = 0;
    // Back to 0, so that the currentCameraIndex + 1 further down brings the camera to the first
    // wall again.
    currentCameraIndex = 0;
    SetStage();
  }
  // Filled after any new deal, so the bar offers the pictures of the wall about to be shown.
  if (questBar) questBar->SetQuestBar(assetPath, AnswersOf(stageCount));
  co_await Engine::WaitForSeconds(1);
  // For the second wall NextStage has already moved the camera, so a short wait is enough. The
  // first wall of each round gets the walk, the banner and its camera move here.
  if (stageCount > 0) {
    co_await Engine::WaitForSeconds(1);
  } else {
    // The second round comes through this branch too, and must not start the music again.
    if (roundCount == 0) EngineExtension::PlaySound(masterTable_->SoundBgm, soundPath, true, 2);
    if (character) {
      character->Show(true);
      character->Walk();
    }
    PlaySound(SoundType::FootStep, 0);
    co_await Engine::WaitForSeconds(5);
    co_await ShowRound();
    co_await Engine::WaitForSeconds(0.5f);
    if (character) character->Show(false);
    SetCamera(currentCameraIndex + 1);
    PlaySound(SoundType::MoveScreen, 0);
    co_await Engine::WaitForSeconds(1);
  }
  SetCamera(currentCameraIndex);
  ExerciseTutorial::Resume();
  if (questBar) questBar->Show(true);
  // The instruction is given once per game, on the very first wall.
  if (firstStage_) {
    firstStage_ = false;
    co_await Engine::WaitForSeconds(1);
    PlayInstruction(4);
  }
}

Engine::Routine ShadowMatchReGameManager::ShowRound() {
  auto* banner =
      roundCount < static_cast<int>(rounds.size()) ? rounds[static_cast<size_t>(roundCount)].Get() : nullptr;
  if (banner) banner->SetActive(true);
  PlaySound(roundCount == 0 ? SoundType::Round1 : SoundType::Round2, 0);
  co_await Engine::WaitForSeconds(1);
  if (banner) banner->SetActive(false);
  for (auto& stage : stages)
    if (stage) stage->ShowIconEffect();
}

void ShadowMatchReGameManager::AddAnswerCount() {
  ++currentAnswerCount;
  // The count is not reset between walls: 3, 6, 9 and 12 each finish one. A drag item counts a
  // frame only while its shadow is active, so no frame counts twice.
  if (currentAnswerCount % 3 == 0) StartRoutine(NextStage());
}

Engine::Routine ShadowMatchReGameManager::NextStage() {
  if (questBar) questBar->Show(false);
  // Leaves time for the last word, which starts about one second after the drop.
  co_await Engine::WaitForSeconds(3);
  // Raised before SetCamera, which uses it to choose the visible wall.
  ++stageCount;
  SetCamera(currentCameraIndex + 1);
  PlaySound(SoundType::MoveScreen, 0);
  StartRoutine(StartStage());
}

void ShadowMatchReGameManager::Review() {
  Debug::Log("Review");
  ExerciseTutorial::StopTutorial();
  SetCamera(4);
  if (review) review->StartRoutine(review->StartReview());
}

void ShadowMatchReGameManager::PlaySound(SoundType type, int channel) {
  EngineExtension::PlayOneShotSound(ShadowMatchReHelper::effectSounds[static_cast<size_t>(type)], soundPath,
                                    channel);
}

void ShadowMatchReGameManager::PlayInstruction(int channel) {
  EngineExtension::PlayOneShotSound(masterTable_->InstructionSentenceAudio, soundPath, channel);
  ShowText(masterTable_->InstructionSentenceText);
}

void ShadowMatchReGameManager::PlaySoundBySprite(const std::string& pictureName) {
  Debug::Log(pictureName);
  // Both names are stripped, so a keyword or its picture name finds the answer: "dog's bed"
  // matches "dogsbed". Without a match nothing plays.
  for (auto& a : answerInfo)
    if (ShadowMatchReHelper::SameName(ShadowMatchReHelper::PictureName(a.Answer),
                                      ShadowMatchReHelper::PictureName(pictureName))) {
      EngineExtension::PlayOneShotSound(a.Audio, soundPath, 0);
      ReportAudio(a.Answer);
    }
}

// Unlike PlaySoundBySprite, spaces and apostrophes count here; only case is ignored.
void ShadowMatchReGameManager::PlaySoundByText(const std::string& text) {
  for (auto& a : answerInfo)
    if (ShadowMatchReHelper::SameName(a.Answer, text)) {
      EngineExtension::PlayOneShotSound(a.Audio, soundPath, 0);
      ReportAudio(a.Answer);
    }
}

// The name is taken by value because the routine still needs it after the wait, when the caller's
// string may be gone.
Engine::Routine ShadowMatchReGameManager::PlaySoundBySprite(float wait, std::string spriteName) {
  // Blocks drags and matches until the word has had a second to play; with a wait of 1 that is
  // about two seconds.
  TouchAble = false;
  co_await Engine::WaitForSeconds(wait);
  PlaySoundBySprite(spriteName);
  co_await Engine::WaitForSeconds(1);
  TouchAble = true;
}

void ShadowMatchReGameManager::ShowCorrectEffect(Engine::Vector3 position) {
  if (!successEffect) return;
  successEffect->transform()->SetPosition(position);
  successEffect->gameObject()->SetActive(true);
  successEffect->Play();
}

void ShadowMatchReGameManager::ShadowMatchDataCollection(const std::string& word, float x, float y,
                                                         const std::string& matched) {
  ShadowMatchReHelper::DataCollection record;
  record.interactedWord = word;
  record.randomInfo = CurrentRandomInfo();
  record.coordinate = {x, y};
  record.imageMatched = matched;
  // Judged from the names alone: word is stripped here, while matched must already be a picture
  // name.
  record.isCorrect = ShadowMatchReHelper::SameName(ShadowMatchReHelper::PictureName(word), matched);
  LogRecord(record);
}

void ShadowMatchReGameManager::ShadowMatchDataCollectionReview(const std::string& word) {
  LogRecord(ShadowMatchReHelper::DataCollectionReview{word});
}

void ShadowMatchReGameManager::OnLeaving() { SoundManager::AllStop(); }

void ShadowMatchReGameManager::OnDestroy() {
  ExerciseTutorial::StopTutorial();
  ActivityManager::OnDestroy();
}
