/*
 * Runs the rounds of the game, from reading its data row to the outro. Start loads and checks the
 * row, draws a sum and starts the intro, after which InitializeGame builds the logs and lets the
 * character walk in. Tapped logs lead to FinishCounting, which opens the adding phase; CheckAnswer
 * then judges the running total and either waits for more, resets the attempt or goes on to
 * FinishAdding. That plays the ending and begins the next round or the outro. The helpers reach
 * the shared round state through the host pointer set here.
 */
#include "activities/stem/log_bridge/AdditionGameManager.h"

#include <algorithm>
#include <cctype>

#include "engine/components/CharacterLoader.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/anim/Tween.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace Addition {

AdditionGameManager::GameType AdditionGameManager::TypeOf(const std::string& type) {
  std::string upper = type;
  for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The comparison ignores case, and anything other than "A", including an empty type, counts as
  // Bridge.
  return upper == "A" ? GameType::Addition : GameType::Bridge;
}

float AdditionGameManager::CameraSize(int answer, float aspect) {
  // Larger sums widen the view and wider screens narrow it. A sum of 10 at aspect 16:9 gives 1 +
  // 4.72 - 0.78, about 4.94; at 4:3 it gives 1 + 5.17 - 0.5, about 5.67. The clamp bounds the
  // result for extreme inputs.
  float size = 0.1f * answer + (6.5f - aspect) + (aspect > 1.4f ? 1 - aspect : -0.5f);
  return std::clamp(size, 4.5f, 6.0f);
}

void AdditionGameManager::Awake() {
  RegisterInstance();
  // Once, with the sum held now (none yet unless the scene sets one).
  if (auto* camera = Engine::Camera::main())
    camera->orthographicSize = CameraSize(
        answer, static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height()));
  TakeExercise();
  HandHost();
  // The held count handed to the panel: 0 clears the equation text.
  SetAddedNumber(addedNumber_);
  if (backButton) {
    Engine::Ref<AdditionGameManager> self = this;
    backButton->onClick.AddListener([self] {
      if (self) self->OnClickBackButton();
    });
  }
}

void AdditionGameManager::OnClickBackButton() {
  Debug::Log("Click BackButton");
  if (!ableBackKey) return;
  // Cleared before leaving so that a second press can't close the unit twice. Start sets it once
  // the row is loaded, so earlier presses do nothing.
  ableBackKey = false;
  SoundManager::AllStop();
  CommonDataCollectionManager::UnitClose(CommonDataCollectionManager::ButtonType::back);
  LessonRoot::BeforeSceneChange();
}

bool AdditionGameManager::LoadGameData() {
  // Without its row the scene is left at once.
  if (!Orvane::MasterTableZentri2StemAddition::GetInfo(exerciseID)) {
    Debug::LogError(Engine::Format("AdditionGameManager : no row {0}", exerciseID));
    LessonRoot::BeforeSceneChange();
    return false;
  }
  gameInfo = ReadRow<Orvane::MasterTableZentri2StemAddition>();
  if (!gameInfo || !CheckRow()) return false;
  // The range list holds a minimum and a maximum for each round, so six entries make three rounds.
  allGameCount = static_cast<int>(gameInfo->RandomRange.size() / 2);
  gameType = TypeOf(gameInfo->Type.value_or(""));
  return true;
}

bool AdditionGameManager::CheckRow() {
  const auto& r = *gameInfo;
  RowChecks need;
  const auto& range = r.RandomRange;
  need(range.size() >= 2, "one pair of sums or more");
  int largest = 0;
  bool ordered = true, large = true;
  // Steps through whole pairs; a leftover single entry is not looked at. For 5, 7, 8, 10 both
  // pairs are in order and the largest sum is 10, so at least ten number sounds are needed.
  for (size_t i = 0; i + 1 < range.size(); i += 2) {
    ordered = ordered && range[i] <= range[i + 1];
    large = large && range[i] >= 4;
    largest = std::max(largest, range[i + 1]);
  }
  need(ordered, "each pair of sums from its minimum to its maximum");
  need(large, "every sum 4 or more");
  need(static_cast<int>(r.NumberAudio.size()) >= largest, "a number sound up to the largest sum");
  need(r.MathAudio.size() >= 2, "two math sounds");
  need.FrameColumns(r.IntroText.value_or(""), r.IntroSentenceAudio.value_or(""), r.CloseSentence,
                    r.CloseSentenceAudio);
  need(logCreator && bridge && countPanel, "the scene's bridge, bundles and panel");
  // A missing character is accepted if a loader exists, because InitializeGame can take the
  // loader's model instead.
  need(character || Engine::FindObjectOfType<CharacterLoader>(), "the scene's character");
  return Accept(need);
}

void AdditionGameManager::HandHost() {
  // Runs in Awake, before anything uses the host. A character or tutorial found later gets its
  // host in InitializeGame.
  if (logCreator) logCreator->host = this;
  if (character) character->host = this;
  if (bridge) bridge->host = this;
  if (countPanel) countPanel->host = this;
  if (tuto) tuto->host = this;
}

void AdditionGameManager::Start() {
  Engine::Ref<AdditionGameManager> self = this;
  // The row is read under the loading overlay, which comes down before the frame's intro.
  LoadingPopup::Show([self] {
    if (!self || !self->LoadGameData()) return LoadingPopup::Hide();
    // The sum has to be drawn before the background is set, since it decides how far apart the
    // banks stand. The logs themselves follow after the intro, in InitializeGame.
    self->SetAnswer();
    self->ableBackKey = true;
    self->bridge->SetBackground(self->answer, false);
    LoadingPopup::Hide();
    const auto& r = *self->gameInfo;
    self->StartSequence(SequenceManager::CharacterIndex::kivo, r.IntroText.value_or(""), r.CloseSentence,
                        r.IntroSentenceAudio.value_or(""), r.CloseSentenceAudio, [self] {
                          if (self) self->StartRoutine(self->InitializeGame());
                        });
  });
}

void AdditionGameManager::OnDestroy() {
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

void AdditionGameManager::Sfx(const std::string& sound, bool report) const {
  if (report) ReportAudio(sound);
  EngineExtension::PlayOneShotSound(sound, additionSoundPath, 0);
}

const std::string& AdditionGameManager::NumberSound(int n) const {
  // The result is a reference, so numbers outside the list need an empty string that outlives the
  // call. Numbers start at 1: 3 gives list[2].
  static const std::string none;
  const auto& list = gameInfo->NumberAudio;
  return n >= 1 && n <= static_cast<int>(list.size()) ? list[n - 1] : none;
}

void AdditionGameManager::SetAddedNumber(int v) {
  // Despite its form this setter accumulates: 3 and then 4 give a total of 7, with both passed to
  // the panel as addends. Zero clears the total and the panel together, which keeps the two in
  // step.
  if (v == 0) {
    if (countPanel) countPanel->ResetAddingText();
    addedNumber_ = 0;
    return;
  }
  if (countPanel) countPanel->AddNumber(v);
  addedNumber_ += v;
}

void AdditionGameManager::SetAnswer() {
  const auto& range = gameInfo->RandomRange;
  size_t r = static_cast<size_t>(currentGameCount) * 2;
  if (r + 1 >= range.size()) return;
  // The integer upper bound is excluded, hence the + 1. In the second round, currentGameCount is 1
  // and the sum is drawn from entries 2 and 3, both ends included. If there is no such pair, the
  // method returns above and the previous sum stays.
  answer = Engine::Random::Range(range[r], range[r + 1] + 1);
}

Engine::Routine AdditionGameManager::InitializeGame() {
  correct = false;
  co_await Engine::WaitForEndOfFrame();
  // Done just when no character is held, so later rounds reuse the one set up in the first.
  if (!character)
    if (auto* loader = Engine::FindObjectOfType<CharacterLoader>();
        loader && loader->transform()->childCount() > 0) {
      auto* model = loader->transform()->GetChild(0)->gameObject();
      character = model->AddComponent<AdditionCharacter>();
      character->host = this;
      // GoNextPosition moves the transform itself; root motion would add the animation's own
      // movement on top.
      if (auto* animator = model->GetComponentInChildren<Engine::Animator>())
        animator->applyRootMotion = false;
    }
  if (!tuto && countPanel && countPanel->transform()->parent())
    if (auto* panel = countPanel->transform()->parent()->Find("TutoPanel")) {
      tuto = panel->GetComponent<AdditionTutorial>();
      if (tuto) tuto->host = this;
    }
  // Comes before the character's walk, because the route points hang on the banks that this call
  // moves. It also replaces the previous round's logs and opens them for counting.
  bridge->SetBackground(answer, true);
  if (!character) co_return;
  character->InitPositions(true);
  EngineExtension::PlaySound(gameInfo->Bgm.value_or(""), additionSoundPath, true, 1);
}

Engine::Routine AdditionGameManager::FinishCounting(int currentCount) {
  // Called for each counted log, but just the one numbered as high as the sum gets past this line.
  // The waits then leave the last label on screen for a moment before the bundles appear.
  if (currentCount < answer) co_return;
  co_await Engine::WaitForSeconds(1.5f);
  countPanel->HideAllNumbers();
  co_await Engine::WaitForSeconds(0.5f);
  logCreator->CreateAllInstance(answer);
  // Passing false keeps the logs' looks and changes only what can be touched: from the single logs
  // to the whole bridge as the drop zone.
  bridge->SetTouchType(Education::Add, false);
}

Engine::Routine AdditionGameManager::CheckAnswer(int currentLogsCount) {
  // The total must already include the dropped group, as nothing is added here. For a sum of 7, a
  // first 3 falls through to the bottom, a following 4 matches, and a following 5 makes 8 with
  // both addends used, which is wrong and starts the attempt over.
  if (addedNumber_ == answer) {
    AdditionDataCollection(currentLogsCount, true);
    bridge->OnHighlight();
    logCreator->RemoveAllLogs();
    Engine::Ref<AdditionGameManager> self = this;
    StartRoutine(countPanel->ShowCalcText([self] {
      if (self) self->StartRoutine(self->FinishAdding());
    }));
    co_return;
  }
  if (countPanel->IsOnAllNumbers()) {
    Sfx(gameInfo->WrongAnswerAudio.value_or(""));
    ResetAllState();
    AdditionDataCollection(currentLogsCount, false);
    co_return;
  }
  Sfx(NumberSound(currentLogsCount), true);
  bridge->OnHighlight();
  AdditionDataCollection(currentLogsCount, false);
}

void AdditionGameManager::ResetAllState() {
  canClick = true;
  // The total goes back to 0 along with the logs' looks and the bundles, so the next drop starts
  // again at the first log. The round's sum stays the same.
  SetAddedNumber(0);
  bridge->ResetAddingState();
  logCreator->ReCreateLogs();
}

Engine::Routine AdditionGameManager::FinishAdding() {
  co_await Engine::WaitForSeconds(1);
  countPanel->ResetAddingText();
  // Runs alongside the character's routine below, so the numbers appear one after another while
  // the character crosses.
  StartRoutine(bridge->ShowAllBridgeNumber());
  Engine::Ref<AdditionGameManager> self = this;
  StartRoutine(character->CorrectAnswer([self] {
    if (!self) return;
    // The game count starts at 0: with three rounds, 0 and 1 lead to another round and 2 leads to
    // the outro.
    if (self->currentGameCount + 1 < self->allGameCount) {
      self->LoadNextGame();
    } else {
      self->finished_ = true;
      self->FinishWithOutro();
    }
    // The new round's setup waits for the end of the frame first, so this clears the old labels
    // before any new log can add one.
    self->countPanel->HideAllNumbers();
  }));
}

void AdditionGameManager::LoadNextGame() {
  ++currentGameCount;
  // Log numbers start at 1, so the counter has to return there or no tap in the new round would be
  // accepted.
  currentCouting = 1;
  SetAddedNumber(0);
  // Must follow the increment, which selects the pair to draw from, and come before
  // InitializeGame, which builds as many logs as the new sum.
  SetAnswer();
  StartRoutine(InitializeGame());
}

void AdditionGameManager::AdditionDataCollection(int count, bool isCorrect) {
  std::vector<LineDataCollection::PosData> line;
  if (lineData) line = lineData->GetLineData();
  // The Addition record holds the count and the drawn line; the Bridge record also carries the
  // bundle counts and whether the answer was right. Without lineData the line is empty.
  if (gameType == GameType::Addition)
    LogRecord(AdditionData{count, std::move(line)});
  else
    LogRecord(BridgeData{logCreator->answerLogCounts, std::to_string(count), std::move(line), isCorrect});
}

}  // namespace Addition
