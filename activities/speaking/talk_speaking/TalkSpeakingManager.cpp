/*
 * Runs talk speaking from row loading to outro: it gathers the lesson's rows, shuffles them, and
 * plays one round per row, each a quiz followed by a recording. Awake prepares the rows, Start
 * hands GameFlow to the surrounding sequence, and GameFlow drives the quiz, record and result
 * panels in turn. The panels reach back through the host methods, which mostly read the row at
 * `roundIdx_`, so that index and the order of `infos_` are the state they share. The sound, sprite
 * and answer-record helpers at the end serve those same panels.
 */
#include "activities/speaking/talk_speaking/TalkSpeakingManager.h"

#include "activities/speaking/talk_speaking/TalkSpeakingData.h"
#include "activities/speaking/talk_speaking/TalkSpeakingQuiz.h"
#include "activities/speaking/talk_speaking/TalkSpeakingRecord.h"
#include "activities/speaking/talk_speaking/TalkSpeakingResult.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace TalkSpeaking {

namespace {
// An index past the end yields a shared empty string instead of reading out of bounds: with four
// entries, index 3 is the last and 4 gives the empty one. The fallback is static so that the
// returned reference stays valid.
const std::string& At(const std::vector<std::string>& list, size_t i) {
  static const std::string none;
  return i < list.size() ? list[i] : none;
}
}  // namespace

TalkSpeakingManager::TalkSpeakingManager() : ActivityManager(SOUND_BUNDLE_NAME, "TalkSpeaking") {}

// The enum value is the position in the row's list, so ZOOM (1) reads the second entry. The result
// changes with the round, since it comes from the current row.
const std::string& TalkSpeakingManager::Effect(SFXIndex i) const {
  return At(Current().SoundEffect, static_cast<size_t>(i));
}
const std::string& TalkSpeakingManager::GuidanceAudio(SoundDataIndex i) const {
  return At(Current().GuidanceAudio, static_cast<size_t>(i));
}
const std::string& TalkSpeakingManager::GuidanceSentence(SoundDataIndex i) const {
  return At(Current().GuidanceSentence, static_cast<size_t>(i));
}

// Collects every row sharing the exercise's lesson, then checks what the rounds later index
// without looking. Accept turns the gathered checks into the verdict.
bool TalkSpeakingManager::ReadRows() {
  auto row = ReadRow<Orvane::MasterTableTalkSpeakingActivity>();
  if (!row) return false;
  for (const auto& [key, r] : *Orvane::MasterTableTalkSpeakingActivity::GetDic())
    if (r.Lesson == row->Lesson) infos_.push_back(r);
  RowChecks need;
  need(quizPanel && recordPanel && resultPanel, "the scene's quiz, record and results panels");
  // The quiz draws its distractor from another row of the lesson.
  need(infos_.size() >= 2, "at least two rows in the lesson");
  // GameFlow indexes the houses by row number at the end, so fewer houses than rows would read
  // past the list.
  need(resultPanel && resultPanel->resultHouse.size() >= infos_.size(), "a result house per row");
  // One incomplete row fails the whole set. A keyword sound must exist because PlayKeywordSound
  // takes the first entry unchecked.
  bool complete = true;
  for (const auto& r : infos_)
    complete = complete && r.SoundEffect.size() >= SoundEffectCount &&
               r.GuidanceAudio.size() >= GuidanceCount && r.GuidanceSentence.size() >= GuidanceCount &&
               !r.KeywordAudio.empty() && !r.Sentence.empty();
  need(complete, "every row with its sound effects, guidance, keyword sound and sentence");
  need(row->OutroSentence.size() == row->OutroSentenceAudio.size(), "an outro sound per outro text");
  return Accept(need);
}

void TalkSpeakingManager::Awake() {
  // Registered in Awake because the panels fetch the instance when they start.
  RegisterInstance();
  TakeExercise();
  BindBack();
  state_ = GameState::NONE;
  roundIdx_ = 0;
  isCleared_ = IsClear();
  if (!ReadRows()) return;
  // Shuffled once, before any round. Rounds and result houses both use positions in this list, so
  // reordering it later would mismatch them.
  CommonExtension::Shuffle(infos_);
  // GameFlow counts once per round, so the limit equals the number of rows.
  if (countingUI) countingUI->countLimit = static_cast<int>(infos_.size());
}

void TalkSpeakingManager::Start() {
  // After a refusal the rows may be empty, and taking the first one below would be invalid.
  if (refused()) return;
  if (quizPanel) quizPanel->SetActiveQuizObjects(false);
  const auto& first = infos_.front();
  StartSequence(SequenceManager::CharacterIndex::kivo, first.IntroSentence, first.OutroSentence,
                first.IntroSentenceAudio, first.OutroSentenceAudio,
                StartsRoutine(this, &TalkSpeakingManager::GameFlow));
}

// Routines stop first, so GameFlow cannot start another sound after the silence. The lesson-wide
// calls run only while a lesson root is present.
void TalkSpeakingManager::OnDisable() {
  StopAllRoutines();
  if (LessonRoot::Present()) {
    LessonRoot::StopDelayAction();
    SoundManager::AllStop();
  }
}

Engine::Routine TalkSpeakingManager::GameFlow() {
  if (countingUI) countingUI->PlayGuageCount();
  co_await resultPanel->Initialize();
  // The header has no increment: the index advances at the bottom of the body, after the check for
  // the last round.
  for (roundIdx_ = 0; roundIdx_ < static_cast<int>(infos_.size());) {
    co_await quizPanel->InitializeQuiz();
    co_await recordPanel->InitializeRecord();
    co_await quizPanel->GameFlow();
    // Starts out true when there is no counter, so the wait below passes at once; otherwise the
    // counter's callback releases it.
    bool counted = !countingUI;
    if (countingUI) countingUI->Counting(true, [&counted] { counted = true; });
    co_await Engine::WaitUntil([&] { return counted; });
    quizPanel->SetAniTrigger(Engine::EnumName(TalkSpeakingQuiz::AniType::SignUp));
    PlayOn(Effect(SFXIndex::ZOOM), SoundIndex::SFX);
    co_await Engine::WaitForSeconds(reviewTime);
    // Only the first round refreshes the flag, once its quiz is over; until then the value read in
    // Awake holds.
    if (roundIdx_ == 0) isCleared_ = IsClear();
    PlayOn(Effect(SFXIndex::RECORDING_POPUP), SoundIndex::SFX);
    recordPanel->gameObject()->SetActive(true);
    ShowText(Current().Sentence);
    co_await Engine::WaitForSeconds(1);
    quizPanel->SetAniTrigger(Engine::EnumName(TalkSpeakingQuiz::AniType::Done));
    quizPanel->SetActiveQuizObjects(false);
    co_await recordPanel->GameFlow();
    // Index 2 is the third round. With two rows this branch is not reached, and the panel is first
    // activated after the loop.
    if (roundIdx_ == 2) {
      quizPanel->gameObject()->SetActive(false);
      // Beneath the other panels, yet above the canvas's backdrop, its first child.
      resultPanel->transform()->SetSiblingIndex(1);
      resultPanel->gameObject()->SetActive(true);
    }
    PlayOn(Effect(SFXIndex::RECORDING_POPUP), SoundIndex::SFX);
    recordPanel->SetAniTrigger("RecordEnd");
    // Leaves the closing animation a second to play before the panel is deactivated.
    co_await Engine::WaitForSeconds(1);
    // The panel closes; the next round's preparation runs while it is hidden.
    recordPanel->gameObject()->SetActive(false);
    // After the last round the index stays on its row: the end reads the current row no further,
    // and one past the rows would name none.
    if (roundIdx_ + 1 >= static_cast<int>(infos_.size())) break;
    ++roundIdx_;
  }
  co_await Engine::WaitForSeconds(0.5f);
  state_ = GameState::END;
  resultPanel->gameObject()->SetActive(true);
  resultPanel->SetAniTrigger("Enter");
  // House and row share an index; an empty slot is skipped.
  for (size_t i = 0; i < infos_.size(); ++i)
    if (auto& house = resultPanel->resultHouse[i]) ShowText(house->GetKeyword());
  co_await Engine::WaitForSeconds(0.5f);
  EngineExtension::PlayOneShotSound(At(infos_.front().SoundEffect, static_cast<size_t>(SFXIndex::COMPLETE)),
                                    soundFolder(), static_cast<int>(SoundIndex::SFX));
  for (auto& fx : resultFX)
    if (fx) fx->Play(true);
  co_await Engine::WaitForSeconds(3);
  for (auto& fx : resultFX)
    if (fx) fx->Stop(true);
  FinishWithOutro();
}

std::shared_ptr<Engine::Sprite> TalkSpeakingManager::LoadSprite(int exerciseId,
                                                                const std::string& imageName) const {
  // The prefix follows `exerciseID`, while the folder follows the `exerciseId` argument. The
  // comparison is strict: 20000 takes the T1 prefix, 20001 the T2 one.
  const char* prefix = exerciseID > 20000 ? IMAGE_BUNDLE_NAME_T2 : IMAGE_BUNDLE_NAME_T1;
  auto sprite = Resources::Load<Engine::Sprite>(Engine::Format("{0}{1}/{2}", prefix, exerciseId, imageName));
  if (!sprite)
    Debug::LogError(Engine::Format("*** LoadSprite Error *** folder : IMAGE_BUNDLE_NAME {0} / path : {1}",
                                   exerciseId, imageName));
  return sprite;
}

void TalkSpeakingHost::SetFontSize(Engine::Text* text, const std::string& keyword, bool resultHouse) {
  if (!text) return;
  auto sizes = TalkSpeakingText::SizesFor(keyword, resultHouse);
  text->SetFontSize(sizes.fontSize);
  text->resizeTextMaxSize = sizes.maxSize;
  text->resizeTextMinSize = sizes.minSize;
}

void TalkSpeakingHost::CueHand(Engine::GameObject* hand, const char* trigger) {
  auto* animator = hand ? hand->GetComponent<Engine::Animator>() : nullptr;
  if (!animator) return;
  // Set before the trigger, so the animator already has the type when the transition fires.
  if (std::string_view(trigger) == "fadein") animator->SetInteger("type", 2);
  animator->SetTrigger(trigger);
}

void TalkSpeakingHost::WhitenHand(Engine::GameObject* hand) {
  if (!hand || hand->transform()->childCount() == 0) return;
  if (auto* image = hand->transform()->GetChild(0)->GetComponent<Engine::Image>())
    image->SetColor(Engine::Color::white());
}

void TalkSpeakingManager::PlayOn(const std::string& sound, SoundIndex channel, Action onComplete) const {
  EngineExtension::PlaySound(sound, soundFolder(), false, static_cast<int>(channel), std::move(onComplete));
}

// The name is taken by value because the routine outlives the call, and a reference could dangle
// across the wait.
Engine::Routine TalkSpeakingManager::PlayAndWaitOn(std::string sound, SoundIndex channel) const {
  // Shared with the callback, which may still fire after the routine has been stopped and its
  // frame destroyed.
  auto done = std::make_shared<bool>(false);
  PlayOn(sound, channel, [done] { *done = true; });
  // A named wait: a temporary holding a shared pointer inside co_await is destroyed twice by g++ 12.
  Engine::WaitUntil ended([done] { return *done; });
  co_await ended;
}

// The first row with an equal keyword wins, and later duplicates are ignored.
void TalkSpeakingManager::PlayKeywordSound(const std::string& keyword, Action onComplete) const {
  for (const auto& row : infos_) {
    if (row.Keyword != keyword) continue;
    ReportAudio(TalkSpeakingText::Spaced(keyword));
    PlayOn(row.KeywordAudio.front(), SoundIndex::KEYWORD, std::move(onComplete));
    return;
  }
  // An unknown keyword plays nothing but still completes, immediately, so a caller waiting on the
  // callback is not left hanging.
  if (onComplete) onComplete();
}

void TalkSpeakingManager::TalkSpeakingDataCollection_Quiz(int step, const std::string& question,
                                                          std::vector<std::string> choices,
                                                          const std::string& answer, bool correct) const {
  // Values follow the record's field order. The round is stored counting from one: index 0 becomes
  // 1.
  TalkSpeakingData_Quiz record{roundIdx_ + 1,      step,   TalkSpeakingText::Spaced(question),
                               std::move(choices), answer, correct};
  Debug::Log("*** TalkSpeakingDataCollection_Quiz ***\n" + Engine::JsonUtility::ToJson(record));
  LogRecord(record);
}

void TalkSpeakingManager::TalkSpeakingDataCollection_Recording(const std::string& text, double duration,
                                                               double score) const {
  TalkSpeakingData_Recording record{text, duration, score};
  Debug::Log(
      Engine::Format("*** TalkSpeakingDataCollection_Recording ***\ninteractedText : {0}, durationRecord : "
                     "{1}, SRscore : {2}",
                     text, duration, score));
  LogRecord(record);
}

}  // namespace TalkSpeaking
