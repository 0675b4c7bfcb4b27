/*
 * Runs two counting questions as a chain of coroutines: Start opens a question, Right closes a
 * group, View reviews the equation, and Next either returns to Start or goes on to End. Taps drive
 * the step from Start to Right: a cupcake calls CountingCake, which raises Counting until it
 * reaches the current addend. IsTouched holds taps back while the steps animate, and InReview
 * decides whether Right leads to another group or to the review. The row has to be read and
 * checked before the questions are drawn, since later code indexes its lists directly.
 */
#include "activities/stem/cake_addition/AdditionActivityManager.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Canvas.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace Addition {

void AdditionActivityManager::Awake() {
  RegisterInstance();
  TakeExercise();
}

// Guards the fixed indexing done later. Spoken numbers are looked up by value, so sums of 12 and
// 15 need at least 15 number sounds. A sum of 11 is the smallest that leaves a second addend of at
// least 1 beside a first of 10.
bool AdditionActivityManager::CheckRow() {
  const auto& r = *quizInfo;
  RowChecks need;
  const auto& sums = r.NumberAnswer;
  need(sums.size() >= 2, "two sums");
  need(sums.size() >= 2 && sums[0] >= 11 && sums[1] >= 11, "both sums 11 or more");
  need(r.CupcakeColor.size() >= 4, "two cupcake colour pairs");
  int largest = sums.size() >= 2 ? std::max(sums[0], sums[1]) : 0;
  need(static_cast<int>(r.NumberSound.size()) >= largest, "a number sound up to the largest sum");
  need(r.MathAudio.size() >= 2, "two math sounds");
  need(r.SoundEffect.size() >= 2, "two sound effects");
  need.FrameColumns(r.IntroSentence.value_or(""), r.IntroSentenceAudio.value_or(""), r.OutroSentence,
                    r.OutroSentenceAudio);
  need(samples && !samples->cakePrefabs.empty(), "the scene's cupcakes");
  return Accept(need);
}

void AdditionActivityManager::LoadGameData(std::function<void()> onFinish) {
  const auto& r = *quizInfo;
  AllGameCount = fixedGameCount;
  int pairs = static_cast<int>(r.CupcakeColor.size() / 2);
  int previous = -1;
  for (size_t i = 0; i < activityData.size(); ++i) {
    auto& q = activityData[i];
    q.answer = r.NumberAnswer[i];
    // One part is 10 or more and the rest of the sum is the other. For a sum of 13, t = 10 gives
    // 10 and 3, and the coin toss may turn that into 3 and 10.
    int t = Engine::Random::Range(10, q.answer);
    q.counts = Engine::Random::Range(0, 2) == 0 ? std::array<int, 2>{t, q.answer - t}
                                                : std::array<int, 2>{q.answer - t, t};
    int d = 0;
    do {
      // An even index marks the start of a colour pair, so 5 colours make 2 pairs and the fifth is
      // left out. The starting previous of -1 matches no pair, so the first draw is accepted at
      // once. Later draws repeat until the pair differs; the test on pairs keeps a single pair
      // from looping forever.
      d = 2 * Engine::Random::Range(0, pairs);
    } while (d == previous && pairs > 1);
    auto at = static_cast<size_t>(d);
    q.samplePrefabs = Engine::Random::Range(0, 2) == 0
                          ? std::array<std::string, 2>{r.CupcakeColor[at], r.CupcakeColor[at + 1]}
                          : std::array<std::string, 2>{r.CupcakeColor[at + 1], r.CupcakeColor[at]};
    previous = d;
  }
  // Both questions are complete by now, so swapping whole entries changes their order while each
  // sum keeps its addends and colours.
  if (Engine::Random::Range(0, 2) == 1) std::swap(activityData[0], activityData[1]);
  if (onFinish) onFinish();
}

bool AdditionActivityManager::FindSceneParts() {
  auto* canvas = Engine::FindObjectOfType<Engine::Canvas>();
  if (!canvas) {
    Debug::LogWarning("No canvas in this scene pz check");
    return false;
  }
  auto* root = canvas->transform();
  auto find = [root](const char* path) { return root->Find(path); };
  if (auto* t = find("MainPanel/Count")) gameCountText = t->GetComponent<Engine::Text>();
  if (auto* t = find("MainPanel/Back")) backButton = t->GetComponent<Engine::Button>();
  if (auto* t = find("Questions")) Question = t->GetComponent<AdditionActivityQuestionPanel>();
  if (auto* t = find("Samples")) samples = t->GetComponent<AdditionActivitySamples>();
  if (auto* t = find("Tutorial")) tuto = t->GetComponent<Engine::Animator>();
  // The tutorial animator is left out of this test: PlayTutorial copes without it. The hosts are
  // assigned after the test, once both parts are known to exist.
  if (!gameCountText || !backButton || !Question || !samples) {
    Debug::LogWarning("Something not exit");
    return false;
  }
  Question->host = this;
  samples->host = this;
  return true;
}

void AdditionActivityManager::Start() {
  // Without its parts the activity cannot be played: it leaves its scene.
  if (!FindSceneParts()) return BackButtonEvent();
  IsTouched = true;
  Engine::Ref<AdditionActivityManager> self = this;
  backButton->onClick.AddListener([self] {
    if (self) self->BackButtonEvent();
  });
  // The row is read and the questions drawn under the loading overlay.
  LoadingPopup::Show([self] {
    if (!self) return LoadingPopup::Hide();
    self->quizInfo = self->ReadRow<Orvane::MasterTableZentri2StemAdditionQuiz>();
    // If the row is absent or rejected, the overlay is hidden and no question starts; taps stay
    // blocked because IsTouched was set above.
    if (!self->quizInfo || !self->CheckRow()) return LoadingPopup::Hide();
    self->LoadGameData([self] {
      LoadingPopup::Hide();
      if (self) self->SetUpFrame();
    });
  });
}

void AdditionActivityManager::SetUpFrame() {
  const auto& r = *quizInfo;
  Engine::Ref<AdditionActivityManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::kivo, r.IntroSentence.value_or(""), r.OutroSentence,
                r.IntroSentenceAudio.value_or(""), r.OutroSentenceAudio, [self] {
                  if (!self) return;
                  self->StartRoutine(self->SetGameState(GameState::Start));
                  EngineExtension::PlaySound(self->quizInfo->Bgm.value_or(""), activitySoundPath, true, 2);
                });
}

void AdditionActivityManager::OnDestroy() {
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

void AdditionActivityManager::BackButtonEvent() {
  Debug::Log("Click BackButton");
  SoundManager::AllStop();
  CommonDataCollectionManager::UnitClose(CommonDataCollectionManager::ButtonType::back);
  // The root object starts one scene change however often this is pressed.
  LessonRoot::BeforeSceneChange();
}

bool AdditionActivityManager::ChannelFree() {
  auto* source = SoundManager::FindAudioSource(0);
  return source && !source->isPlaying();
}

void AdditionActivityManager::PlayNumberSound(int number, bool force) {
  if (number <= 0) return;
  if (!force && !ChannelFree()) return;
  const auto& list = quizInfo->NumberSound;
  if (number > static_cast<int>(list.size())) return;
  // Numbers count from 1 and the list from 0, so number 11 plays entry 10.
  const auto& sound = list[static_cast<size_t>(number - 1)];
  EngineExtension::PlayOneShotSound(sound, activitySoundPath, 0);
  ReportAudio(sound);
}

void AdditionActivityManager::PlayCurrentNumberSound() { PlayNumberSound(Counting, true); }

// Plus and Equals share channel 0 with the spoken numbers, while the other effects use channel 1.
// The test for a free channel looks at channel 0 in both cases, so an unforced effect is dropped
// while a number is being spoken. For the other effects the enum value is the index into
// SoundEffect, and a value past its end is silent.
void AdditionActivityManager::PlayEffectSound(ActivityEffectSound type, bool force) {
  if (!force && !ChannelFree()) return;
  const auto& r = *quizInfo;
  if (type == ActivityEffectSound::Plus || type == ActivityEffectSound::Equals) {
    EngineExtension::PlayOneShotSound(r.MathAudio[type == ActivityEffectSound::Plus ? 0 : 1],
                                      activitySoundPath, 0);
    return;
  }
  auto i = static_cast<size_t>(type);
  if (i < r.SoundEffect.size()) EngineExtension::PlayOneShotSound(r.SoundEffect[i], activitySoundPath, 1);
}

void AdditionActivityManager::SetGameCountText() {
  if (gameCountText) gameCountText->SetText(Engine::Format("{0}/{1}", CurrentGameCount + 1, AllGameCount));
}

// Called after Counting has been raised, so the record includes the present tap. The first tap on
// a first question of 10 + 3 logs count 1, the numbers 10, 3, 13 and step 1.
void AdditionActivityManager::ActivityDataCollection() {
  const auto& q = Current();
  LogRecord(
      AdditionActivityDataCollection{Counting, {q.counts[0], q.counts[1], q.answer}, CurrentGameCount + 1});
}

Engine::Routine AdditionActivityManager::SetGameState(GameState state) {
  switch (state) {
    case GameState::Start:
      co_await GameStart();
      break;
    case GameState::Right:
      co_await GameRight();
      break;
    case GameState::View:
      co_await GameView();
      break;
    case GameState::Next:
      co_await GameNext();
      break;
    case GameState::End:
      if (backButton) backButton->gameObject()->SetActive(false);
      finished_ = true;
      FinishWithOutro();
      break;
  }
}

Engine::Routine AdditionActivityManager::GameStart() {
  const auto& q = Current();
  Question->InitializeQuestionData(q.counts);
  samples->InitializeSamples(q.counts, q.samplePrefabs);
  co_await Engine::WaitForSeconds(0.2f);
  SetGameCountText();
  // The slide runs as a routine of the tray, alongside the two-second wait below, and the cupcakes
  // are resized after that wait.
  samples->StartRoutine(samples->ShowSamples(true, 0.5f));
  co_await Engine::WaitForSeconds(2);
  samples->ReSizeSamplesForCalcIndex(false, -1);
  // The group's size as a prompt.
  PlayNumberSound(q.counts[static_cast<size_t>(CurrentCalcIndex())], false);
  // The tutorial plays for the first question; later ones pause for a second instead. Taps are
  // released at the very end, and CountingCake also refuses them until IsPassedTuto is set.
  if (IsPassedTuto) {
    co_await Engine::WaitForSeconds(1);
  } else {
    Engine::Ref<AdditionActivityManager> self = this;
    co_await PlayTutorial([self] {
      if (!self) return;
      self->IsPassedTuto = true;
      if (self->samples) self->samples->ResetTimer();
    });
  }
  samples->ResetTimer();
  IsTouched = false;
}

Engine::Routine AdditionActivityManager::PlayTutorial(std::function<void()> onFinish) {
  co_await Engine::WaitForSeconds(1);
  float length = 0;
  if (tuto) {
    tuto->SetTrigger("tuto");
    // The state the trigger leads to, entered now rather than at the animator's next update.
    tuto->Update(0);
    length = tuto->GetCurrentAnimatorStateInfo(0).length;
  }
  if (length > 0) co_await Engine::WaitForSeconds(length);
  if (onFinish) onFinish();
}

void AdditionActivityManager::CountingCake(std::function<void(bool)> onSuccess) {
  if (IsTouched || !IsPassedTuto) return;
  ++Counting;
  ActivityDataCollection();
  // In a group of 3, taps 1 and 2 speak their number and report false. Tap 3 starts the Right
  // state and reports true, and its number is spoken there after the equation's box is filled.
  if (Counting < Current().counts[static_cast<size_t>(CurrentCalcIndex())]) {
    PlayCurrentNumberSound();
    if (onSuccess) onSuccess(false);
    return;
  }
  StartRoutine(SetGameState(GameState::Right));
  if (onSuccess) onSuccess(true);
}

Engine::Routine AdditionActivityManager::GameRight() {
  IsTouched = true;
  co_await Engine::WaitForSeconds(1);
  Question->ShowCurrentAnswer();
  // The group's size spoken again.
  PlayCurrentNumberSound();
  co_await Engine::WaitForSeconds(1.5f);
  // The review branch has to leave before the code below, which uses the current step to index the
  // two addends. IsTouched stays true on this path until the next question's GameStart clears it.
  if (InReview) {
    StartRoutine(SetGameState(GameState::View));
    Counting = 0;
    samples->ResetTimer();
    co_return;
  }
  samples->AllSizeDown();
  co_await Engine::WaitForSeconds(1);
  PlayNumberSound(Current().counts[static_cast<size_t>(CurrentCalcIndex())], false);
  samples->ReSizeSamplesForCalcIndex(false, -1);
  IsTouched = false;
  // Counting is cleared this late because PlayCurrentNumberSound above still speaks it as the size
  // of the finished group.
  Counting = 0;
  samples->ResetTimer();
}

Engine::Routine AdditionActivityManager::GameView() {
  Engine::Ref<AdditionActivityManager> self = this;
  co_await PlayReview([self] {
    if (!self) return;
    self->samples->ResetTimer();
    self->StartRoutine(self->SetGameState(GameState::Next));
  });
}

// Walks through the three parts of the equation, 1.8 seconds each, which makes about 7.9 seconds
// with the waits before and after. InReview is cleared before onFinish so that the next question
// starts in counting mode.
Engine::Routine AdditionActivityManager::PlayReview(std::function<void()> onFinish) {
  co_await Engine::WaitForSeconds(0.5f);
  for (int i = 0; i < fixedCalcCount; ++i) {
    samples->AllSizeDown();
    Question->OutlineEffectForMath(i);
    co_await Engine::WaitForSeconds(0.8f);
    Question->OutlineEffectForNumber(i);
    samples->ReSizeSamplesForCalcIndex(false, i);
    co_await Engine::WaitForSeconds(1);
  }
  co_await Engine::WaitForSeconds(2);
  InReview = false;
  if (onFinish) onFinish();
}

Engine::Routine AdditionActivityManager::GameNext() {
  ++CurrentGameCount;
  if (CurrentGameCount < AllGameCount) {
    // The tray slides out while the equation is reset, and the wait gives both time before Start
    // fills them with the new question's data.
    samples->StartRoutine(samples->ShowSamples(false, 0));
    Question->ResetValues();
    co_await Engine::WaitForSeconds(1.5f);
    StartRoutine(SetGameState(GameState::Start));
    co_return;
  }
  // After the second question the counter has reached 2, one past the last entry of activityData.
  // Stepping back to 1 keeps Current() within the array during the outro.
  CurrentGameCount = AllGameCount - 1;
  co_await SetGameState(GameState::End);
}

}  // namespace Addition
