#include "profiles_ui/profiles/PlacementTestScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "appbase/scenes/SceneLevel.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/SceneManager.h"
#include "profiles_ui/profiles/PlacementTestManager.h"
#include "profiles_ui/profiles/PlacementTestResult.h"

namespace PlacementTestScene {

namespace Kit = Activities::SceneKit;

namespace {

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

  auto* resultPanel = Kit::Image("Result", root, {}, {1000, 500});
  auto* page = resultPanel->gameObject()->AddComponent<PlacementTestResult>();
  page->titleText = Kit::Text("ResultTitle", resultPanel->transform(), {0, 190}, {800, 60});
  page->substanceText = Kit::Text("SubstanceText", resultPanel->transform(), {0, 110}, {800, 80});
  for (int step = 1; step <= 3; ++step) {
    auto* mark = Kit::Image("Level" + std::to_string(step), resultPanel->transform(),
                            {-240.0f + 240 * (step - 1), -20}, {200, 120});
    Kit::Text("Text", mark->transform(), {}, {200, 120})->SetText("Level " + std::to_string(step));
    page->levelObjects.emplace_back(mark->gameObject());
  }
  page->btnContinue =
      CaptionButton("BtnContinue", resultPanel->transform(), {0, -180}, {260, 80}, "Continue");
  m->result = resultPanel->gameObject();
  m->resultPage = page;

  auto* analyze = Kit::Image("Analyze", root, {}, {1000, 500});
  Kit::Text("Text", analyze->transform(), {}, {600, 80})->SetText("...");
  m->analyze = analyze->gameObject();

  managerObject->SetActive(true);
}

}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene(Engine::EnumName(SceneLevel::PlacementTest), Build);
}

}  // namespace PlacementTestScene
