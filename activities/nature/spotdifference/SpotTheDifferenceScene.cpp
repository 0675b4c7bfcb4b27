#include "activities/nature/spotdifference/SpotTheDifferenceScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/nature/spotdifference/SpotTheDifference_GameManager.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Graphic.h"

using Lessons::ContentRowLookup;
using Lessons::ExerciseTimer;

namespace SpotTheDifference {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {
struct SceneLayout {
  const char* name;
  Engine::Color sky;
  std::vector<Engine::Vector2> differences;
};

const std::vector<SceneLayout>& Layouts() {
  static const std::vector<SceneLayout> layouts{
      {"Spot_Forest", {0.75f, 0.9f, 0.7f, 1}, {{-140, 80}, {90, 100}, {-60, -90}, {140, -60}}},
      {"Spot_Season", {0.95f, 0.85f, 0.65f, 1}, {{-120, -80}, {0, 110}, {120, 40}, {150, -100}}},
      {"Spot_Desert", {0.98f, 0.9f, 0.6f, 1}, {{-150, 0}, {-20, -110}, {60, 90}, {160, 0}}},
  };
  return layouts;
}

Engine::Image* Mark(SpotTheDifference_CorrectItem*& mark, Engine::Transform* parent, Engine::Vector2 at) {
  auto* holder = Kit::Rect("Mark", parent, at, {70, 70});
  // Made inactive, so that the mark takes its start state once its parts are given.
  holder->gameObject()->SetActive(false);
  mark = holder->gameObject()->AddComponent<SpotTheDifference_CorrectItem>();
  mark->hintImage = Kit::Image("Hint", holder, {}, {70, 70});
  mark->correctImage = Kit::Image("Correct", holder, {}, {70, 70});
  for (auto* image : {mark->hintImage.Get(), mark->correctImage.Get()}) {
    image->raycastTarget = false;
    image->SetColor({1, 1, 1, 0});
  }
  // The outline the tracing effect runs round: eight points on a circle about the mark.
  auto* outline = Kit::Rect("Outline", holder, {}, {70, 70});
  for (int i = 0; i <= 8; ++i) {
    float a = 6.2831853f * static_cast<float>(i) / 8 + 1.5707963f;
    mark->pointList.emplace_back(
        Kit::Rect("Point" + std::to_string(i), outline, {34 * std::cos(a), 34 * std::sin(a)}, {2, 2}));
  }
  auto* fx = Kit::Effect("TraceFX", holder);
  mark->fxTransform = fx->transform();
  holder->gameObject()->SetActive(true);
  return mark->correctImage.Get();
}

// The two pictures, each its shipped picture or else the theme's daytime scene; whether they are
// drawn.
bool Pictures(const SceneLayout& layout, Engine::Transform* root, Engine::Image* (&pictures)[2]) {
  bool drawn = false;
  for (int side = 0; side < 2; ++side) {
    pictures[side] = Kit::Image(side == 0 ? "PictureLeft" : "PictureRight", root,
                                {side == 0 ? -235.0f : 235.0f, -20}, {440, 320});
    pictures[side]->SetColor(layout.sky);
    pictures[side]->raycastTarget = false;
    if (auto sprite =
            Resources::Load<Engine::Sprite>(std::string(layout.name) + (side == 0 ? "/left" : "/right")))
      pictures[side]->SetSprite(sprite);
    else
      // No shipped pictures: both sides show the theme's daytime scene in the scene's sky.
      Theme::SetDayScene(pictures[side], layout.sky), drawn = true;
  }
  return drawn;
}

// The things drawn on the theme's pictures.
void DrawThings(const SceneLayout& layout, Engine::Image* (&pictures)[2]) {
  // ...with the same things in both, but at each difference the right one changes: every other
  // thing takes another colour there, the others are there only on the right.
  static constexpr Theme::Prop kThings[] = {Theme::Prop::Balloon, Theme::Prop::Fruit,    Theme::Prop::House,
                                            Theme::Prop::Hat,     Theme::Prop::IceCream, Theme::Prop::Box};
  static const Engine::Color kInks[] = {{0.92f, 0.3f, 0.35f, 1}, {0.98f, 0.62f, 0.15f, 1},
                                        {0.35f, 0.5f, 0.92f, 1}, {0.6f, 0.35f, 0.85f, 1},
                                        {0.95f, 0.5f, 0.7f, 1},  {0.3f, 0.7f, 0.45f, 1}};
  auto thing = [](Engine::Image* picture, const std::string& name, Engine::Vector2 at, size_t pick,
                  size_t ink) {
    auto* image = Kit::Image(name, picture->transform(), at, {64, 64});
    image->raycastTarget = false;
    Theme::SetProp(image, kThings[pick % std::size(kThings)], kInks[ink % std::size(kInks)]);
  };
  size_t first = static_cast<size_t>(&layout - Layouts().data());
  // The things both sides share, where no difference lies.
  static constexpr Engine::Vector2 kShared[] = {{-170, -110}, {170, 110}, {0, 0}, {-170, 110}, {170, -110}};
  size_t shared = 0;
  for (auto at : kShared) {
    bool clear = true;
    for (auto d : layout.differences) clear = clear && (at - d).magnitude() > 90;
    if (!clear) continue;
    for (int side = 0; side < 2; ++side)
      thing(pictures[side], "Same" + std::to_string(shared), at, first + shared + 2, first + shared + 4);
    ++shared;
  }
  for (size_t n = 0; n < layout.differences.size(); ++n) {
    size_t pick = first + n;
    if (n % 2 == 0) thing(pictures[0], "Thing" + std::to_string(n), layout.differences[n], pick, pick + 3);
    thing(pictures[1], "Thing" + std::to_string(n), layout.differences[n], pick, pick);
  }
}

// At each difference the touch item over both pictures, the marks it shows and its score slot.
void Differences(SpotTheDifference_GameManager* m, const SceneLayout& layout, Engine::Transform* root,
                 Engine::Image* (&pictures)[2]) {
  for (size_t n = 0; n < layout.differences.size(); ++n) {
    auto at = layout.differences[n];
    auto* itemRect = Kit::Rect("Difference" + std::to_string(n), pictures[1]->transform(), at, {80, 80});
    auto* item = itemRect->gameObject()->AddComponent<SpotTheDifference_TouchItem>();
    item->host = m;
    for (int side = 0; side < 2; ++side) {
      auto* button = Kit::Button("Difference" + std::to_string(n), pictures[side]->transform(), at, {80, 80});
      button->GetComponent<Engine::Image>()->SetColor({1, 1, 1, 0.01f});
      Engine::Ref<SpotTheDifference_TouchItem> ref = item;
      button->onClick.AddListener([ref] {
        if (ref) ref->OnClickButton();
      });
      SpotTheDifference_CorrectItem* mark = nullptr;
      Mark(mark, pictures[side]->transform(), at);
      item->correctItems.emplace_back(mark);
    }
    m->touchItems.emplace_back(item);
    auto* slot = Kit::Image("Score" + std::to_string(n), root, {-90.0f + 60.0f * n, 210}, {44, 44});
    slot->SetColor({1, 0.8f, 0.2f, 1});
    m->scoreImages.emplace_back(slot->gameObject());
  }
}

void Clock(SpotTheDifference_GameManager* m, Engine::Transform* root) {
  // The clock, large on a gold plate in the top right corner.
  auto* clockRect = Kit::Rect("Timer", root, {400, 210}, {170, 56});
  auto* plate = Kit::Image("Plate", clockRect, {}, {170, 56});
  plate->raycastTarget = false;
  Theme::SetProp(plate, Theme::Prop::Plate, {0.98f, 0.75f, 0.2f, 1});
  auto* clock = clockRect->gameObject()->AddComponent<ExerciseTimer>();
  clock->timeText = Kit::Text("Time", clockRect, {}, {150, 48});
  clock->timeText->SetFontSize(34);
  m->timer = clock;
}

// The count before the start, big between the pictures.
void StartCount(SpotTheDifference_GameManager* m, Engine::Transform* root) {
  m->startCount = Kit::Text("StartCount", root, {}, {200, 160});
  m->startCount->SetFontSize(96);
  // Between the two pictures it stands half over their light edges: a dark rim keeps it readable.
  auto* rim = m->startCount->gameObject()->AddComponent<Engine::Outline>();
  rim->effectColor = Theme::kDarkInk;
  rim->effectDistance = {4, -4};
  m->startCount->gameObject()->SetActive(false);
}

// The tutorial's hand, hidden until it shows.
void TutorialHand(SpotTheDifference_GameManager* m, Engine::Transform* root) {
  auto* hand = Kit::Image("TutorialHand", root, {}, {70, 70});
  hand->raycastTarget = false;
  auto handController = Kit::TriggerController("TutorialHand", {{"fadein", 0.4f}, {"fadeout", 0.2f}});
  handController->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  m->tutorialHand = hand->gameObject()->AddComponent<Engine::Animator>();
  m->tutorialHand->set_runtimeAnimatorController(handController);
  hand->gameObject()->SetActive(false);
}

void HintButton(SpotTheDifference_GameManager* m, Engine::Transform* root) {
  auto* hint = Kit::Button("HintButton", root, {0, -215}, {140, 50});
  auto* hintLabel = Kit::Text("Label", hint->transform(), {}, {130, 44});
  hintLabel->SetText("Hint");
  // Large enough for a child to read at a glance.
  hintLabel->SetFontSize(30);
  Engine::Ref<SpotTheDifference_GameManager> ref = m;
  hint->onClick.AddListener([ref] {
    if (ref) ref->OnClickHintButton();
  });
}

void Build(const SceneLayout& layout) {
  auto stage = Kit::BuildStage<SpotTheDifference_GameManager>(
      {.manager = "GameManager", .canvasFirst = true, .gauge = false});
  auto* m = stage.manager;
  auto* root = stage.root;
  m->canvasTransform = stage.canvas->GetComponent<Engine::RectTransform>();
  Engine::Image* pictures[2];
  if (Pictures(layout, root, pictures)) DrawThings(layout, pictures);
  Differences(m, layout, root, pictures);
  Clock(m, root);
  StartCount(m, root);
  TutorialHand(m, root);
  HintButton(m, root);
  m->backButton = stage.backButton;
  stage.Activate();
}
}  // namespace

void RegisterScene() {
  for (const auto& layout : Layouts()) {
    const SceneLayout* chosen = &layout;
    Engine::SceneManager::RegisterScene(layout.name, [chosen](Engine::Scene) { Build(*chosen); });
  }
  ContentRowLookup::Use<Orvane::MasterTableZentri2NatureSpot>("MasterTableZentri2NatureSpot",
                                                              &Orvane::MasterInfoZentri2NatureSpot::Scene);
}

}  // namespace SpotTheDifference
