#include "activities/stem/cake_addition/AdditionActivityScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/stem/cake_addition/AdditionActivityManager.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace Addition {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;

namespace {

Engine::Image* Highlight(Engine::Transform* parent, Engine::Vector2 size) {
  auto* ring = Kit::Image("Outline", parent, {}, size);
  ring->SetColor({1, 0.85f, 0.2f, 1});
  ring->raycastTarget = false;
  ring->SetEnabled(false);
  return ring;
}

// A sign of the sum between two boxes, in light ink on the night sky, with the outline the review
// lights. Its box is as high as the boxes, so that its line is never dropped.
Engine::Image* Sign(Engine::Transform* parent, const char* name, const char* text, float x) {
  auto* sign = Kit::Text(name, parent, {x, 0}, {90, 100});
  sign->SetText(text);
  sign->SetFontSize(56);
  sign->SetColor(Theme::kLightInk);
  sign->alignment = Engine::TextAnchor::MiddleCenter;
  sign->verticalOverflow = Engine::VerticalWrapMode::Overflow;
  sign->raycastTarget = false;
  auto* outline = Highlight(sign->transform(), {60, 6});
  static_cast<Engine::RectTransform*>(outline->transform())->SetAnchoredPosition({0, -40});
  return outline;
}

}  // namespace

void BuildActivityScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();

  // The whole screen, so that the back button and the counter stand in its top corners.
  auto* main = Kit::Rect("MainPanel", root, {}, {0, 0});
  main->SetAnchorMin({0, 0});
  main->SetAnchorMax({1, 1});
  auto* count = Kit::Text("Count", main, {}, {120, 50});
  count->SetFontSize(32);
  auto* countRect = count->rectTransform();
  countRect->SetAnchorMin({1, 1});
  countRect->SetAnchorMax({1, 1});
  countRect->SetPivot({1, 1});
  countRect->SetAnchoredPosition(
      {-Kit::kCornerMargin, -Kit::kCornerMargin - (Kit::kCornerControlSize - 50) / 2});
  auto* back = Kit::BackButton(main);
  back->gameObject()->SetName("Back");

  auto* background = Kit::Rect("Background", root, {0, 170}, {600, 120});
  auto* questions = Kit::Rect("Questions", background, {}, {600, 120});
  auto* managerObject = GameObject::Create("GameManager");
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<AdditionActivityManager>();
  for (int i = 0; i < 3; ++i) {
    auto* box = Kit::Image("back_" + std::to_string(i), questions,
                           {-220.0f + 220.0f * static_cast<float>(i), 0}, {110, 100});
    Theme::SetProp(box, Theme::Prop::Card, {0.95f, 0.55f, 0.6f, 1});
    box->raycastTarget = false;
    auto& q = m->questions[static_cast<size_t>(i)];
    q.outline = Kit::Image("Outline", box->transform(), {0, -56}, {110, 8});
    q.outline->SetColor({1, 0.85f, 0.2f, 0});
    q.outline->raycastTarget = false;
    q.number = Kit::Text("number", box->transform(), {}, {110, 100});
    q.number->SetFontSize(56);
    q.number->SetColor({0.2f, 0.2f, 0.3f, 0});
  }
  m->plusOutline = Sign(background, "Plus", "+", -110);
  m->equalsOutline = Sign(background, "Equal", "=", 110);

  auto* tray = Kit::Rect("Samples", root, {0, -90}, {1000, 260});
  m->samplesAnim =
      Kit::TriggerAnimator(tray->gameObject(), "Samples", {{"show", 0.5f, ""}, {"hide", 0.5f, ""}});
  tray->gameObject()->SetActive(false);
  auto* tutorial = Kit::Rect("Tutorial", root, {0, -90}, {100, 100});
  m->tuto = Kit::TriggerAnimator(tutorial->gameObject(), "Tutorial", {{"tuto", 2, ""}});

  m->cakePrefabs = {{"cake_pink", {0.95f, 0.55f, 0.7f, 1}},
                    {"cake_blue", {0.45f, 0.65f, 0.95f, 1}},
                    {"cake_yellow", {0.98f, 0.85f, 0.35f, 1}},
                    {"cake_green", {0.5f, 0.85f, 0.5f, 1}}};
  m->gameCountText = count;
  m->samples = tray;
  m->backButton = back;
  managerObject->SetActive(true);
}

void RegisterActivityScene() {
  Engine::SceneManager::RegisterScene(AdditionActivityManager::kSceneName, &BuildActivityScene);
  ContentRowLookup::Use<Orvane::MasterTableZentri2StemAdditionQuiz>("MasterTableZentri2StemAdditionQuiz");
}

}  // namespace Addition
