#include "activities/phonics/count_three_syllables/CountThreeSyllablesScene.h"

#include <string>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesBottom.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesChoice.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesManager.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesQuestion.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace CountThreeSyllables {

namespace Kit = Activities::SceneKit;

// Syllable k of the word: a text that takes taps, with the clap it is heard by.
Engine::Text* Syllable(int k, Engine::Transform* panelRect) {
  auto* text = Kit::Text("Syllable" + std::to_string(k), panelRect, {-100.0f + 150.0f * k, 0}, {146, 80});
  text->SetFontSize(52);
  // A long syllable ("phant") shrinks to stay whole on its line.
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 24;
  text->resizeTextMaxSize = 52;
  text->raycastTarget = true;
  // The syllable keeps its ink while its button takes no taps: a dimmed tint would grey the word.
  text->gameObject()->AddComponent<Engine::Button>()->transition = Engine::Selectable::Transition::None;
  // The clap is heard and keeps its timing; the syllable's word is what is seen.
  Kit::Figure("Clap" + std::to_string(k), text->transform(), {{"clap", 0.4f}, {"out", 0.5f}})
      ->SetColor({1, 1, 1, 0});
  return text;
}

// The question's panel: the sound button and the word's syllables on a light card.
CountThreeSyllablesQuestion* QuestionPanel(Engine::Transform* game) {
  auto* panelRect = Kit::Rect("QuestionPanel", game, {0, 100}, {600, 200});
  Kit::TriggerAnimator(
      panelRect->gameObject(), "QuestionPanel",
      {{"Appear", 1.0f, ""}, {"Sound", 0.5f, ""}, {"Out", 0.5f, ""}, {"Affordance", 1.0f, ""}});
  auto* question = panelRect->gameObject()->AddComponent<CountThreeSyllablesQuestion>();
  question->soundBtn = Kit::Button("SoundBtn", panelRect, {-250, 0}, {80, 80});
  EngineCore::UI::Theme::SetIcon(question->soundBtn.Get(), EngineCore::UI::Theme::Icon::Play);
  Kit::TriggerAnimator(question->soundBtn->gameObject(), "SoundBtn",
                       {{"Pressed", 0.2f, ""}, {"Normal", 0.2f, ""}});
  // The syllables on a light card: dark ink, a deep orange while one sounds.
  auto* card = panelRect->gameObject()->AddComponent<Engine::Image>();
  card->raycastTarget = false;
  EngineCore::UI::Theme::StylePanel(card, EngineCore::UI::Theme::kLightPanel);
  question->textIdleColor = EngineCore::UI::Theme::kDarkInk;
  question->textSoundColor = Engine::Color{0.70f, 0.28f, 0, 1};
  for (int k = 0; k < 3; ++k) question->syllableTexts.emplace_back(Syllable(k, panelRect));
  return question;
}

// The bottom panel: the question and the buttons of the counts to answer with.
CountThreeSyllablesBottom* BottomPanel(Engine::Transform* game) {
  auto* bottomRect = Kit::Rect("BottomPanel", game, {0, -150}, {800, 150});
  auto* bottom = bottomRect->gameObject()->AddComponent<CountThreeSyllablesBottom>();
  bottom->questionText = Kit::Text("QuestionText", bottomRect, {0, 62}, {700, 50});
  bottom->questionText->SetFontSize(36);
  for (int n = 0; n < CountThreeSyllablesBottom::CHOICE_COUNT; ++n) {
    auto* button =
        Kit::Button("Choice" + std::to_string(n), bottomRect, {-200.0f + 200.0f * n, -20}, {120, 80});
    auto* choice = button->gameObject()->AddComponent<CountThreeSyllablesChoice>();
    choice->number = n;
    // The count the button answers with.
    auto* count = Kit::Text("Text", button->transform(), {}, {120, 80});
    count->SetText(std::to_string(n + 1));
    count->SetFontSize(56);
    choice->animator = Kit::TriggerAnimator(
        button->gameObject(), "Choice",
        {{"Wrong", 0.5f, ""}, {"WrongOut", 0.5f, ""}, {"Idle", 0.2f, ""}, {"Affordance", 1.0f, ""}});
  }
  for (int n = 0; n < CountThreeSyllablesBottom::CHOICE_COUNT; ++n)
    Kit::Effect("CorrectFX" + std::to_string(n), bottomRect, 1.0f);
  return bottom;
}

void BuildScene(Engine::Scene) {
  auto scene = Kit::BuildStage({});
  auto* game = Kit::Rect("Game", scene.root, {}, {1000, 500})->gameObject();
  auto* gameAnimator = Kit::TriggerAnimator(game, "Game", {{"Appear", 1.0f, ""}, {"Out", 0.5f, ""}});
  auto* question = QuestionPanel(game->transform());
  auto* bottom = BottomPanel(game->transform());
  scene.Activate();

  auto* managerObject = Engine::GameObject::Create("GameManager");
  auto* manager = managerObject->AddComponent<CountThreeSyllablesManager>();
  manager->questionPanel = question;
  manager->bottomPanel = bottom;
  manager->gameAnimator = gameAnimator;
  manager->backButton = scene.backButton;
  manager->countingUI = scene.gauge;
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  // The launcher reads the row's version through the table's lookup.
  ContentRowLookup::Use<Orvane::MasterTableRhymeCountSyllables>("MasterTableRhymeCountSyllables");
}

}  // namespace CountThreeSyllables
