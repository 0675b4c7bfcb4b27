/*
 * Runs a lesson page on which two sentences are completed, one on each of two stages, between an
 * intro and an outro. Start reads and checks the lesson's rows, SetUpFrame hands over the intro,
 * and StartNextGame then begins a stage or, after the second, the ending. A finished stage comes
 * back through OnStageComplete, whose routine says the sentence, shows it and calls StartNextGame
 * again. currentGameCount ties this together: it selects the row, the stage object and the view to
 * scroll to, while canTouch_ gates the idle prompts and hints.
 */
#include "activities/reading_writing/sentence_completion/SentenceGameManager.h"

#include <cmath>

#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace ReadSentence {

namespace {
// Effects, sentences, guidance and music each have a channel of their own. The music's number is
// also used to look up its source and see whether it is still playing.
constexpr int kEffectChannel = 0, kSentenceChannel = 1, kGuidanceChannel = 2, kBgChannel = 3;
}  // namespace

SentenceGameManager::SentenceGameManager() : ActivityManager(kSoundFolder, "ReadSentence") {}

// Closing touch also zeroes the idle time, and Update doesn't count while touch is closed, so the
// wait for a prompt starts afresh when touch opens again.
void SentenceGameManager::SetCanTouch(bool can) {
  canTouch_ = can;
  if (!can) affordanceTimer_ = 0;
}

// A number that names no kind leaves the current kind as it is.
void SentenceGameManager::SetQuestType(int number) {
  if (auto kind = QuestTypeOf(number)) questType_ = *kind;
}

// Null before the rows are loaded and again during the ending, when the count is 2 and the list
// may hold just two rows. Callers have to check.
const Row* SentenceGameManager::StageRow() const {
  if (currentGameCount < 0 || static_cast<size_t>(currentGameCount) >= sentenceInfo_.size()) return nullptr;
  return &sentenceInfo_[static_cast<size_t>(currentGameCount)];
}

// Returns false when the page's row is missing or a need fails. sentenceInfo_ is then left
// untouched, so an empty list means that no lesson was accepted.
bool SentenceGameManager::LoadRows() {
  auto row = ReadRow<Orvane::MasterTableReadSentenceCompletion>();
  if (!row) return false;
  std::vector<Row> lesson;
  for (const auto& [key, r] : *Orvane::MasterTableReadSentenceCompletion::GetDic())
    if (r.Lesson == row->Lesson) lesson.push_back(r);
  RowChecks need;
  // The size is tested first, so the two lookups after it stay in range.
  need(stageObjects.size() == 2 && stageObjects[0] && stageObjects[1], "the scene's two stages");
  // One row is dropped below and two stages need a row each, hence three.
  need(lesson.size() >= 3, "three rows in the lesson");
  bool sounds = true, frames = true, sentences = true, fillable = true;
  // All rows are checked, not just two, because the draw happens later and could pick any of them.
  // A flag that has turned false stays false for the rest of the loop.
  for (const auto& r : lesson) {
    sounds = sounds && r.SoundEffect.size() >= kEffectCount && !r.GuidanceAudio.empty();
    // Outro texts and sounds are matched by count, so two empty lists pass.
    frames = frames && !r.IntroSentence.empty() && !r.IntroSentenceAudio.empty() &&
             r.OutroSentence.size() == r.OutroSentenceAudio.size();
    auto segments = MakeSegments(r.SentenceSet, r.AnswerText, r.SentenceAudio, r.HintImage);
    bool hasGap = false;
    for (auto& s : segments) hasGap = hasGap || s.isQuest;
    sentences = sentences && hasGap;
    // A kind outside 1 to 3 keeps the one before it; the first answer alone is what every kind offers.
    auto kind = QuestTypeOf(r.ActivityType).value_or(QuestType::ShortWord);
    // Gaps are weighed against the choices on offer: a sentence that asks for "apples" twice while
    // the word is offered once leaves a gap unfillable, and the lesson is refused.
    fillable = fillable && UnfillableGaps(segments, OfferedAnswers(kind, r.AnswerText)).empty();
  }
  need(sounds, "every row with its eight sound effects and its guidance");
  need(frames, "every row with its intro and an outro sound per outro text");
  need(sentences, "every sentence with a gap");
  need(fillable, "a choice for every gap");
  if (!Accept(need)) return false;
  // One row of the lesson is left out at random; the rest are played in random order.
  lesson.erase(lesson.begin() + Engine::Random::Range(0, static_cast<int>(lesson.size())));
  // Three rows leave two, one for each stage. From five rows four would remain, and the stages
  // would take the first two of the shuffled list.
  CommonExtension::Shuffle(lesson);
  sentenceInfo_ = std::move(lesson);
  currentGameCount = 0;
  return true;
}

void SentenceGameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  // Every press is logged, before the checks of the leave.
  if (backButton) backButton->onClick.AddListener([] { Debug::Log("OnClickBackButton"); });
  BindBack(BackRule{SceneLevel::Read_sentence_scene});
  allGameCount = 2;
  if (eventScenes.size() != 2)
    Debug::LogWarning("Pz check intro or outro object");
  else
    ShowScenery(0);
  // The views are measured from where standardTr stands in the scene, so this must come before it
  // is moved to the first view. Measured afterwards, all four would be shifted.
  ComputeViews();
  if (standardTr) standardTr->SetPosition(standardPos_[0]);
  if (numberCounter) {
    numberCounter->Initialize();
    numberCounter->Set(allGameCount, false, {});
  }
}

// Index 0 is the intro scenery and 1 the outro's. Showing one hides the other, and empty entries
// are skipped.
void SentenceGameManager::ShowScenery(int index) {
  if (eventScenes.size() != 2) {
    Debug::LogWarning("Pz check intro or outro object");
    return;
  }
  for (int i = 0; i < 2; ++i)
    if (eventScenes[static_cast<size_t>(i)]) eventScenes[static_cast<size_t>(i)]->SetActive(i == index);
}

// Builds the four positions of the moving world: intro, first stage, second stage, outro. With
// standardTr at (0, 0), introPos at y -10 and the stages at x 0 and 20, d is 10 and w is -20,
// giving (0, 10), (0, 0), (-20, 0) and (-20, 10). The world moves against the direction of view,
// so w is negative for a stage on the right. A missing object makes its offset 0.
void SentenceGameManager::ComputeViews() {
  allGameCount = 2;
  Engine::Vector3 s = standardTr ? standardTr->position() : Engine::Vector3{};
  float d = introPos ? s.y - introPos->position().y : 0;
  float w = stageObjects.size() == 2 && stageObjects[0] && stageObjects[1]
                ? stageObjects[0]->transform()->position().x - stageObjects[1]->transform()->position().x
                : 0;
  standardPos_ = {{s.x, s.y + d, s.z}, s, {s.x + w, s.y, s.z}, {s.x + w, s.y + d, s.z}};
}

void SentenceGameManager::Start() {
  // The callback can run after the manager is gone, so it tests this reference first. Hide stands
  // outside that test and takes the overlay down after a refusal too.
  Engine::Ref<SentenceGameManager> self = this;
  // The rows are read under the loading overlay, which comes down once the frame is set up.
  LoadingPopup::Show([self] {
    if (self && self->LoadRows()) self->SetUpFrame();
    LoadingPopup::Hide();
  });
}

// Needs accepted rows, since the intro and outro come from the lead row. The callback greets,
// waits a second and begins the first stage.
void SentenceGameManager::SetUpFrame() {
  const auto& lead = LeadRow();
  Engine::Ref<SentenceGameManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::rusk, lead.IntroSentence, lead.OutroSentence,
                lead.IntroSentenceAudio, lead.OutroSentenceAudio, [self] {
                  if (!self) return;
                  if (self->introFennixAnim) {
                    self->PlayEffectSound(SoundEffectType::FennixSmile);
                    self->introFennixAnim->SetTrigger("hi");
                  }
                  EngineExtension::WaitForSeconds(self.Get(), 1, [self] {
                    if (self) self->StartNextGame();
                  });
                });
}

void SentenceGameManager::StartNextGame() {
  // The first call starts at 0 and later calls count up. Three calls make a full run: stage 0,
  // stage 1, then 2, which leads to the ending.
  if (isInitialized_) {
    ++currentGameCount;
  } else {
    currentGameCount = 0;
    isInitialized_ = true;
  }
  canTouch_ = false;
  answerCountInStage = 0;
  affordanceCounter_.Reset();
  // Starts a clean record for the stage, so nothing from the last one is carried over. lineUp
  // counts from 1: the first stage is 1, the second 2.
  dataCollection = {};
  dataCollection.part = std::to_string(LeadRow().ActivityType);
  dataCollection.lineUp = currentGameCount + 1;
  // Shows what is left: 2, then 1, then 0 when the ending begins.
  if (numberCounter) numberCounter->Set(allGameCount - currentGameCount, currentGameCount != 0, {});
  if (currentGameCount < allGameCount) {
    stageObjects[static_cast<size_t>(currentGameCount)]->SetQuestData(StageRow());
    StartRoutine(StageRoutine());
  } else {
    StartRoutine(Ending());
  }
}

// Moves a share of the remaining way each frame, fast at first and then slower. At 0.02 seconds a
// frame the share is 6 percent, so a distance of 20 takes about 112 frames. The cap of 1 keeps a
// long frame from overshooting. It stops within 0.02 on x and y without snapping to the target,
// and z is not compared because all views share it.
Engine::Routine SentenceGameManager::Scroll(int view) {
  if (!standardTr) co_return;
  auto target = standardPos_[static_cast<size_t>(view)];
  while (true) {
    auto at = standardTr->position();
    if (std::abs(at.x - target.x) < 0.02f && std::abs(at.y - target.y) < 0.02f) break;
    standardTr->SetPosition(Engine::Vector3::Lerp(at, target, std::min(1.0f, 3 * Engine::Time::deltaTime())));
    co_await Engine::NextFrame();
  }
}

Engine::Routine SentenceGameManager::StageRoutine() {
  co_await Engine::WaitForSeconds(1.5f);
  co_await Scroll(currentGameCount + 1);
  // Taken at most once, on a page not yet cleared. Tutorial then starts the music and guidance
  // itself, so this routine ends here instead of doing so as well.
  if (!IsClear() && !isShowTutoOnce_) {
    isTutorial_ = true;
    isShowTutoOnce_ = true;
    StartRoutine(Tutorial());
    co_return;
  }
  auto* bg = SoundManager::FindAudioSource(kBgChannel);
  // Music still playing from the first stage is left alone, so it isn't restarted on the second.
  if (!bg || !bg->isPlaying()) StartBackground();
  if (currentGameCount == 0) PlayRubricSound(SoundRubricType::StartExercise);
}

void SentenceGameManager::StartBackground() {
  EngineExtension::PlaySound(LeadRow().SoundBg, kSoundFolder, true, kBgChannel);
}

Engine::Routine SentenceGameManager::Tutorial() {
  co_await Engine::WaitForSeconds(2);
  auto* stage = stageObjects[static_cast<size_t>(currentGameCount)].Get();
  // The choices are made a few frames after the stage; the hand starts at one of them.
  co_await Engine::WaitUntil(
      [stage] { return !stage || !stage->exampleCreator || !stage->exampleCreator->pipes.empty(); });
  if (handObject) {
    handObject->gameObject()->SetActive(true);
    handObject->SetTrigger("show");
    auto info = stage ? stage->GetTutorialInfo() : TutorialInfo{};
    auto* hand = handObject->transform();
    hand->SetPosition(info.startPos);
    co_await Engine::WaitForSeconds(0.7f);
    // The hand eases toward the gap and stops within 0.03 of it, since a share of the remaining
    // way would never quite reach the end.
    while (hand && (hand->position() - info.endPos).magnitude() >= 0.03f) {
      hand->SetPosition(Engine::Vector3::Lerp(hand->position(), info.endPos,
                                              std::min(1.0f, 2 * Engine::Time::deltaTime())));
      co_await Engine::NextFrame();
    }
    handObject->SetTrigger("hide");
  }
  StartBackground();
  PlayRubricSound(SoundRubricType::StartExercise);
  isTutorial_ = false;
  // Touch opens last, after the hand has gone and the guidance has started.
  SetCanTouch(true);
}

void SentenceGameManager::Update() {
  if (!canTouch_) return;
  affordanceTimer_ += Engine::Time::deltaTime();
  if (affordanceTimer_ <= standardTime) return;
  // The counter limits the spoken prompt alone. The timer restarts and the choices animate on each
  // idle round, whether or not a prompt was spoken.
  if (affordanceCounter_.Next()) {
    PlayRubricSound(SoundRubricType::StartExercise);
  }
  affordanceTimer_ = 0;
  auto* stage = currentGameCount < static_cast<int>(stageObjects.size())
                    ? stageObjects[static_cast<size_t>(currentGameCount)].Get()
                    : nullptr;
  if (stage && stage->exampleCreator) stage->exampleCreator->Affordance();
}

void SentenceGameManager::OnStageComplete() { StartRoutine(StageEnd()); }

Engine::Routine SentenceGameManager::StageEnd() {
  canTouch_ = false;
  // Shared by the routine and the sound's callback, so the flag still exists if the callback comes
  // after the routine was stopped.
  auto ended = std::make_shared<bool>(false);
  // A stage row without its entry plays nothing and ends at once.
  if (StageRow()) {
    PlaySentenceSound([ended] { *ended = true; });
    ReportAudio(StageRow()->Sentence);
  } else {
    *ended = true;
  }
  Engine::WaitUntil played([ended] { return *ended; });
  co_await played;
  // The text follows the sound, and its row is still the current one because the count moves on in
  // StartNextGame.
  SentenceTextCollection();
  co_await Engine::WaitForSeconds(1);
  StartNextGame();
}

Engine::Routine SentenceGameManager::Ending() {
  co_await Engine::WaitForSeconds(1.5f);
  // Goes back over both finished stages, views 1 and 2, before the outro.
  for (int i = 0; i < 2; ++i) {
    co_await Scroll(i + 1);
    if (auto* stage = stageObjects[static_cast<size_t>(i)].Get()) {
      stage->PlayWaterEffect();
      stage->PlayEtcAnimation(1);
    }
    co_await Engine::WaitForSeconds(1);
  }
  co_await Engine::WaitForSeconds(2);
  // The scenery is switched while the second stage is still in view, so the outro is already there
  // when the world scrolls to it.
  ShowScenery(1);
  co_await Scroll(3);
  PlayEffectSound(SoundEffectType::Ending);
  co_await Engine::WaitForSeconds(3);
  FinishWithOutro();
}

// Right and wrong have sounds of their own in the row; other types are used as an index into the
// effect list. An index past its end is logged and plays nothing.
void SentenceGameManager::PlayEffectSound(SoundEffectType type) {
  if (sentenceInfo_.empty()) return;
  const auto& lead = LeadRow();
  std::string sound;
  if (type == SoundEffectType::Correct) {
    sound = lead.SoundCorrect;
  } else if (type == SoundEffectType::Wrong) {
    sound = lead.SoundWrong;
  } else {
    auto i = static_cast<size_t>(type);
    if (i >= lead.SoundEffect.size()) {
      Debug::LogError(Engine::Format("Sound data is wrong  -> index = {0}", static_cast<int>(type)));
      return;
    }
    sound = lead.SoundEffect[i];
  }
  EngineExtension::PlayOneShotSound(sound, kSoundFolder, kEffectChannel);
}

// The clip is reported before it is played, once per prompt, whether it comes from a stage start,
// the tutorial or idling.
void SentenceGameManager::PlayRubricSound(SoundRubricType type) {
  if (sentenceInfo_.empty()) return;
  const auto& list = LeadRow().GuidanceAudio;
  auto i = static_cast<size_t>(type);
  if (i >= list.size()) {
    Debug::LogError(Engine::Format("Sound data is wrong  -> index = {0}", static_cast<int>(type)));
    return;
  }
  ReportAudio(list[i]);
  EngineExtension::PlayOneShotSound(list[i], kSoundFolder, kGuidanceChannel);
}

void SentenceGameManager::PlaySentenceSound(Action onEnd) {
  auto* row = StageRow();
  // onEnd is not called when there is no row, so a caller that waits for it has to check StageRow
  // first, as StageEnd does.
  if (!row) return;
  EngineExtension::PlayOneShotSound(row->SentenceAudio, kSoundFolder, kSentenceChannel, std::move(onEnd));
}

// Fills the answer into the stage's running record. Part and lineUp were set by StartNextGame, so
// several tries on one stage share them.
void SentenceGameManager::SendDataCollection(const std::string& word) {
  dataCollection.SetResult(word);
  LogRecord(dataCollection);
}

void SentenceGameManager::SentenceTextCollection() {
  if (auto* row = StageRow()) ShowText(row->Sentence);
}

void SentenceGameManager::ShowHintObject(float x, float y) {
  if (!canTouch_ || !hintObject) return;
  // Both triggers are cleared first, so one left over from an earlier hint can't compete with the
  // new one. The side follows the sign of x: 2 gives right, while -2 and 0 give left.
  hintObject->ResetTrigger("right");
  hintObject->ResetTrigger("left");
  hintObject->gameObject()->SetActive(true);
  hintObject->transform()->SetPosition({x, y, 1});
  PlayEffectSound(SoundEffectType::ShowHint);
  hintObject->SetTrigger(x > 0 ? "right" : "left");
}

// Either action may be empty; the wait happens regardless.
Engine::Routine SentenceGameManager::DoSomethingAfterWait(float wait, Action start, Action end) {
  if (start) start();
  co_await Engine::WaitForSeconds(wait);
  if (end) end();
}

void SentenceGameManager::OnLeaving() { SoundManager::AllStop(); }

void SentenceGameManager::OnDisable() {
  // Ends the stage, tutorial and ending routines, so none of them moves the world or starts a
  // sound once the page is disabled.
  StopAllRoutines();
  if (LessonRoot::Present()) SoundManager::AllStop();
}

}  // namespace ReadSentence
