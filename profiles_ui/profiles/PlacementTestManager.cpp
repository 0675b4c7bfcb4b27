/*
 * Runs one placement test from the first question to the result page. Start wires the buttons,
 * loads the rows and draws a question; an answer then goes through OnAnswer, which tints the
 * button for a moment, counts the answer, moves currentLevel and hands over to AfterAnswer for the
 * next draw. SetPlacementData fills questData, pickQuest and pickKeyword, and SetPlacementTestUI
 * reads them, so a draw has to succeed before the screen is refreshed. isPressing and testCount
 * together decide whether a tap is taken. A failed draw ends in Leave, as a confirmed quit does.
 */
#include "profiles_ui/profiles/PlacementTestManager.h"

#include <algorithm>

#include "accounts/profiles/ProfileManager.h"
#include "appbase/navigation/AppNavigator.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/sound/SoundManager.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "profiles_ui/forms/ProfileTexts.h"
#include "profiles_ui/profiles/PlacementTestResult.h"

namespace ProfilesUi {

namespace {

Engine::Image* ImageOf(Engine::Button* button) {
  return button ? button->gameObject()->GetComponent<Engine::Image>() : nullptr;
}
Engine::Text* LabelOf(Engine::Button* button) {
  return button ? button->gameObject()->GetComponentInChildren<Engine::Text>(true) : nullptr;
}

}  // namespace

void PlacementTestManager::Start() {
  Engine::Ref<PlacementTestManager> self(this);
  auto wire = [self](Engine::Button* button, bool yes) {
    if (!button) return;
    Engine::Ref<Engine::Button> b(button);
    // The listener holds Refs and tests them on each tap, because the manager or the button may be
    // destroyed while the other still exists.
    button->onClick.AddListener([self, b, yes] {
      if (!self || !b) return;
      if (yes)
        self->OnClickYes(ImageOf(b.Get()), LabelOf(b.Get()));
      else
        self->OnClickNo(ImageOf(b.Get()), LabelOf(b.Get()));
    });
  };
  wire(btnYes.Get(), true);
  wire(btnNo.Get(), false);
  // An unsure answer counts as no.
  wire(btnSure.Get(), false);
  if (btnBack)
    btnBack->onClick.AddListener([self] {
      if (self) self->OnClickBack();
    });
  // The scene is built with both panels active, so they have to be hidden before the first
  // question shows.
  if (result) result->SetActive(false);
  if (analyze) analyze->SetActive(false);
  LoadPlacementData();
  if (!SetPlacementData()) return Leave();
  SetPlacementTestUI();
}

void PlacementTestManager::LoadPlacementData() {
  // Cleared first so that a second load does not double the rows. Each row is copied into its own
  // shared_ptr, which lets questData outlive a later change of this list.
  placementData.clear();
  if (auto dic = Orvane::MasterTableVazPlacementTest::GetDic())
    for (const auto& [key, row] : *dic) placementData.push_back(std::make_shared<const Row>(row));
}

std::vector<std::shared_ptr<const PlacementTestManager::Row>> PlacementTestManager::GetPlacementDataByLevel()
    const {
  // Keeps the order of placementData. History stores a row as its position in this list, so
  // reordering or reloading different rows in the middle of a test would make old entries point at
  // other questions.
  std::vector<std::shared_ptr<const Row>> rows;
  for (const auto& row : placementData)
    if (row && row->Level == currentLevel) rows.push_back(row);
  return rows;
}

bool PlacementTestManager::SetPlacementData() {
  if (testCount == 0) currentLevel = 2;
  auto candidates = GetPlacementDataByLevel();
  if (candidates.empty()) {
    Debug::LogErrorFormat("PlacementTest: no question of level {0}", currentLevel);
    return false;
  }
  bool unused = false;
  // Every row of the step is checked, not just the one drawn, so a single bad row ends the test as
  // soon as its step is reached. Two keywords with one picture fail; two with three pass, since
  // pictures are indexed by keyword and the spare one is not used.
  for (int q = 0; q < static_cast<int>(candidates.size()); ++q) {
    const auto& row = *candidates[q];
    if (row.Keyword.empty() || row.KeywordImage.size() < row.Keyword.size()) {
      Debug::LogErrorFormat("PlacementTest: question {0} has {1} keywords and {2} pictures",
                            row.VazPlacementTestMid, row.Keyword.size(), row.KeywordImage.size());
      return false;
    }
    for (int k = 0; k < static_cast<int>(row.Keyword.size()); ++k)
      if (std::find(history.begin(), history.end(), QuizHistory{currentLevel, q, k}) == history.end())
        unused = true;
  }
  // The draw repeats until it meets a question not asked yet; once the step has none left, the
  // first draw stands (a table smaller than the test would otherwise never give a question).
  for (;;) {
    pickQuest = Engine::Random::Range(0, static_cast<int>(candidates.size()));
    pickKeyword = Engine::Random::Range(0, static_cast<int>(candidates[pickQuest]->Keyword.size()));
    QuizHistory drawn{currentLevel, pickQuest, pickKeyword};
    if (!unused || std::find(history.begin(), history.end(), drawn) == history.end()) break;
  }
  // A repeated question is recorded again, so history grows by one with each successful draw and a
  // full test of five answers leaves six entries.
  history.push_back({currentLevel, pickQuest, pickKeyword});
  questData = candidates[pickQuest];
  return true;
}

void PlacementTestManager::SetPlacementTestUI() {
  if (!questData) return;
  if (questImage)
    EngineExtension::ChangeSprite(questImage.Get(),
                                  EngineExtension::LoadSprite(questData->KeywordImage[pickKeyword]));
  auto* store = ProfileManager::Instance();
  auto profile = store ? store->CurrentProfile() : nullptr;
  if (titleText)
    titleText->SetText(CommonExtension::ToLocalizedText(
        questData->Question.value_or(""),
        Engine::Format(profileColorValue,
                       ProfileTexts::ShortName(profile ? profile->name() : std::string(), 7))));
  if (keywordText) {
    keywordText->SetText(questData->Keyword[pickKeyword]);
    keywordText->gameObject()->SetActive(questData->UIType == 2);
  }
}

void PlacementTestManager::PlusLevel() {
  if (currentLevel < maxLevel) ++currentLevel;
}

void PlacementTestManager::MinusLevel() {
  if (currentLevel > minLevel) --currentLevel;
}

void PlacementTestManager::OnClickYes(Engine::Image* image, Engine::Text* label) {
  OnAnswer(image, label, true);
}

void PlacementTestManager::OnClickNo(Engine::Image* image, Engine::Text* label) {
  OnAnswer(image, label, false);
}

void PlacementTestManager::OnAnswer(Engine::Image* image, Engine::Text* label, bool yes) {
  // testCount rises only after the colour wait, so isPressing has to turn away a second tap in
  // that time; otherwise one question could count twice and move the level two steps.
  if (isPressing || testCount >= wholeTestCount) return;
  PlayButtonSound();
  Engine::Ref<PlacementTestManager> self(this);
  StartRoutine(ChangeButtonColor(image, label, [self, yes] {
    if (!self) return;
    ++self->testCount;
    if (yes)
      self->PlusLevel();
    else
      self->MinusLevel();
    self->AfterAnswer();
  }));
}

void PlacementTestManager::AfterAnswer() {
  // The draw comes before the count check, so the fifth answer draws a sixth question. It is not
  // shown, but it sets questData to a row of the final step, whose PlacedLevelText goes to the
  // result page. With yes, no, no, yes, no the step runs 3, 2, 1, 2, 1 and the sixth draw is from
  // step 1.
  if (!SetPlacementData()) return Leave();
  if (testCount < wholeTestCount)
    SetPlacementTestUI();
  else
    StartRoutine(ShowResult());
}

void PlacementTestManager::PlayButtonSound() {
  // The clip comes from the question being answered and is then kept for later answers. A failed
  // load leaves it null, so the next answer tries again.
  if (!buttonSound && questData) {
    // The row names the clip by its resource path.
    auto path = questData->EffectAudio.value_or("");
    buttonSound = Engine::Resources::Load<Engine::AudioClip>(path);
    if (!buttonSound) Debug::LogErrorFormat("not load Resources : {0}", path);
  }
  SoundManager::PlayOneShot(buttonSound, 1, 0);
}

Engine::Routine PlacementTestManager::ChangeButtonColor(Engine::Ref<Engine::Image> image,
                                                        Engine::Ref<Engine::Text> label,
                                                        std::function<void()> continuation) {
  isPressing = true;
  auto imageColor = image ? image->color() : Engine::Color::white();
  auto labelColor = label ? label->color() : Engine::Color::white();
  if (image) image->SetColor(pressBtnColor);
  if (label) label->SetColor(normalBtnColor);
  co_await Engine::WaitForSeconds(kPressSeconds);
  // Released in the same resume that runs the continuation, so testCount is already raised when
  // the next tap is judged.
  isPressing = false;
  if (image) image->SetColor(imageColor);
  if (label) label->SetColor(labelColor);
  if (continuation) continuation();
}

Engine::Routine PlacementTestManager::ShowResult() {
  // The page is filled while the analysing panel is up, so it is complete when that panel goes
  // after 1.5 seconds. Back is hidden because all answers are in by now; OnClickBack refuses on
  // the same count.
  if (result) result->SetActive(true);
  if (analyze) analyze->SetActive(true);
  if (btnBack) btnBack->gameObject()->SetActive(false);
  if (resultPage)
    resultPage->ShowResult(currentLevel, questData ? questData->PlacedLevelText.value_or("") : "");
  co_await Engine::WaitForSeconds(kAnalyzeSeconds);
  if (analyze) analyze->SetActive(false);
}

void PlacementTestManager::OnClickBack() {
  if (testCount >= wholeTestCount) return;
  Engine::Ref<PlacementTestManager> self(this);
  MessageBoxPopup::ShowMessageBox(
      CommonExtension::ToLocalizedText("COMMON_PLACEMENT_QUIT"),
      [self] {
        if (self) self->Leave();
      },
      // No only closes the box.
      [] {});
}

void PlacementTestManager::Leave() {
  if (auto* app = AppNavigator::Instance()) app->BeforeSceneChange();
}

}  // namespace ProfilesUi
