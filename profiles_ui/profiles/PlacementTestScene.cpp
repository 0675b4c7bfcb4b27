/*
 * Builds the placement test's object tree in code and hands the parts to the two components that
 * drive it. Build creates the question view, the result card and the analysing panel under one
 * canvas and stores them in the fields of PlacementTestManager and PlacementTestResult. The
 * manager's object stays inactive until all fields are set. RegisterScene ties Build to the
 * scene's name and has to run before that scene is loaded.
 */
#include "profiles_ui/profiles/PlacementTestScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "appbase/scenes/SceneLevel.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/SceneManager.h"
#include "profiles_ui/profiles/PlacementTestManager.h"
#include "profiles_ui/profiles/PlacementTestResult.h"

namespace ProfilesUi {

namespace PlacementTestScene {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// Three stairs from low to high, the first `reached` in the accent colour.
std::shared_ptr<Engine::Sprite> StepsPicture(int reached) {
  return Theme::DrawnSprite(
      "placement/steps" + std::to_string(reached), 300, 170, [reached](EngineCore::UI::PixelPainter& p) {
        for (int step = 1; step <= 3; ++step) {
          // Stairs are 50 high per step and 100 apart, each 80 wide. The third starts at 210, ends
          // at 290 and reaches up to 160, which leaves a margin of 10 in the 300 by 170 picture.
          float height = 50.0f * step;
          Engine::Color fill = step <= reached ? Theme::kAccent : Engine::Color(1, 1, 1, 0.25f);
          p.RoundedBox({10.0f + 100 * (step - 1), 10, 80, height}, 12, fill);
        }
      });
}

Engine::Button* CaptionButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                              Engine::Vector2 size, const std::string& caption) {
  auto* button = Kit::Button(name, parent, at, size);
  Kit::Text("Text", button->transform(), {}, size)->SetText(caption);
  return button;
}

void Build(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* managerObject = Engine::GameObject::Create("PlacementTestManager");
  // Inactive while the fields are filled. Start skips a button that is null, so if it ran too
  // early the buttons would stay without listeners.
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<PlacementTestManager>();

  m->titleText = Kit::Text("TitleText", root, {0, 200}, {800, 60});
  m->questImage = Kit::Image("QuestImage", root, {0, 40}, {220, 220});
  m->questImage->raycastTarget = false;
  m->keywordText = Kit::Text("KeywordText", root, {0, -95}, {400, 50});
  m->btnYes = CaptionButton("BtnYes", root, {-260, -185}, {200, 80}, "Yes");
  m->btnSure = CaptionButton("BtnSure", root, {0, -185}, {200, 80}, "Not sure");
  m->btnNo = CaptionButton("BtnNo", root, {260, -185}, {200, 80}, "No");
  m->btnBack = Kit::BackButton(root);

  // The result: a card on the sky with the child's name, what the step means, the step reached
  // as the third of three stairs, and continue.
  auto* resultPanel = Kit::Image("Result", root, {}, {900, 480});
  Theme::StylePanel(resultPanel);
  auto* page = resultPanel->gameObject()->AddComponent<PlacementTestResult>();
  page->titleText = Kit::Text("ResultTitle", resultPanel->transform(), {0, 185}, {800, 60});
  page->titleText->SetFontSize(40);
  page->substanceText = Kit::Text("SubstanceText", resultPanel->transform(), {0, 120}, {800, 60});
  page->substanceText->SetFontSize(32);
  // The three marks share one spot, and ShowResult leaves the reached one visible. They must be
  // added in rising order, because it takes index 0 for step 1.
  for (int step = 1; step <= 3; ++step) {
    auto* mark = Kit::Image("Level" + std::to_string(step), resultPanel->transform(), {0, -5}, {300, 170});
    mark->SetSprite(StepsPicture(step));
    mark->raycastTarget = false;
    // The label's lower edge lies at -137 in the panel (-5 - 110 - 22), just above the continue
    // button, whose upper edge is at -145.
    auto* label = Kit::Text("Text", mark->transform(), {0, -110}, {300, 44});
    label->SetFontSize(30);
    label->SetText("Level " + std::to_string(step));
    page->levelObjects.emplace_back(mark->gameObject());
  }
  page->btnContinue =
      CaptionButton("BtnContinue", resultPanel->transform(), {0, -185}, {260, 80}, "Continue");
  page->btnContinue->gameObject()->GetComponentInChildren<Engine::Text>(true)->SetFontSize(30);
  m->result = resultPanel->gameObject();
  m->resultPage = page;

  // As large as the result card and in the same place, so that it hides the card while the
  // analysis is shown.
  auto* analyze = Kit::Image("Analyze", root, {}, {900, 480});
  Theme::StylePanel(analyze);
  auto* thinking = Kit::Text("Text", analyze->transform(), {}, {600, 120});
  thinking->SetFontSize(72);
  thinking->SetText("...");
  m->analyze = analyze->gameObject();

  // Last on purpose: from here on the manager may start, and it uses everything set above.
  managerObject->SetActive(true);
}

}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene(Engine::EnumName(SceneLevel::PlacementTest), Build);
}

}  // namespace PlacementTestScene

}  // namespace ProfilesUi
