/*
 * Builds the sorting screen in code and links its parts to the game manager. BuildScene places
 * both sides through the same two helpers, which take only the parent, the side and its x, so left
 * and right mirror each other around x 0. Start slots, timer, hand, object template, backgrounds
 * and back button go into fields of the manager; containers, signs and hint targets get no such
 * field and are known by their component or object name. RegisterScene ties BuildScene to the
 * scene name, so it has to run before the scene is opened by that name.
 */
#include "activities/quiz_memory_sorting/sorting/SortingJarScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/quiz_memory_sorting/sorting/SortingJar.h"
#include "activities/quiz_memory_sorting/sorting/SortingJarPictures.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;
using Lessons::ExerciseTimer;

namespace Exercise_SortingJar {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// Images made here let touches through unless `hits` is set, so decoration such as a sign's
// picture or badge does not take a touch meant for what lies under it.
Engine::Image* Still(std::string name, Engine::Transform* parent, Engine::Vector2 at, Engine::Vector2 size,
                     Engine::Color color, bool hits = false) {
  auto* image = Kit::Image(std::move(name), parent, at, size);
  image->raycastTarget = hits;
  image->SetColor(color);
  return image;
}

// All six kinds of a side share one spot: for x 250 they cover x 90 to 410 and y -185 to 5. The
// loop runs over the FieldType values 0 to 5, so a kind with a higher value would get no
// container.
void Containers(Engine::Transform* root, Side side, float x) {
  const char* sideName = side == Side::LEFT ? "Left_" : "Right_";
  constexpr Engine::Vector2 kSize{320, 190};
  for (int t = 0; t <= 5; ++t) {
    auto type = static_cast<SortingJarField::FieldType>(t);
    auto* image = Still(sideName + std::string(SortingJarField::Name(type)), root, {x, -90}, kSize,
                        Engine::Color::white(), true);
    // Drawn in its own colours: the field's blink turns its image white.
    image->SetSprite(ContainerSprite(type, kSize));
    auto* field = image->gameObject()->AddComponent<SortingJarField>();
    field->side = side;
    field->fieldType = type;
    // The slots are children of their container, and the index must stay within the ten places
    // that ContainerSlot lays out.
    for (int s = 0; s < 10; ++s)
      Kit::Rect("Slot" + std::to_string(s), image->transform(), ContainerSlot(type, kSize, s), {56, 56});
  }
  constexpr Engine::Vector2 kFenceSize{330, 54};
  // The pickets cover y -189 to -135, over the containers' lower edge at -185, and reach 5 units
  // past them on both sides.
  auto* fence = Still(side == Side::LEFT ? "LeftFrontFence" : "RightFrontFence", root, {x, -162}, kFenceSize,
                      Engine::Color::white());
  fence->SetSprite(FrontFenceSprite(kFenceSize));
  // This gives a side two fields of type FENCE, the meadow and its front, so a search by side and
  // type alone matches both.
  auto* front = fence->gameObject()->AddComponent<SortingJarField>();
  front->side = side;
  front->fieldType = SortingJarField::FieldType::FENCE;
}

// A wooden sign: the category's picture, its name and a round badge with the count.
SortingJarSignPanel* Sign(Engine::Transform* root, Side side, float x) {
  // On the 320 wide board the picture spans x -148 to -88 and the badge 94 to 150; the title has
  // to fit between them.
  auto* button = Kit::Button(side == Side::LEFT ? "LeftSign" : "RightSign", root, {x, 68}, {320, 76});
  auto* board = button->GetComponent<Engine::Image>();
  Theme::SetProp(board, Theme::Prop::Plate, {0.66f, 0.46f, 0.26f, 1});
  auto* panel = button->gameObject()->AddComponent<SortingJarSignPanel>();
  panel->side = side;
  auto* picture = Still("Picture", button->transform(), {-118, 0}, {60, 60}, Engine::Color::white());
  picture->preserveAspect = true;
  panel->picture = picture;
  panel->titleText = Kit::Text("Title", button->transform(), {-6, 0}, {170, 52});
  panel->titleText->SetFontSize(28);
  constexpr Engine::Vector2 kBadgeSize{56, 56};
  auto* badge = Still("CountBadge", button->transform(), {122, 0}, kBadgeSize, Engine::Color::white());
  badge->SetSprite(CountBadgeSprite(kBadgeSize));
  panel->countText = Kit::Text("Count", badge->transform(), {}, {44, 44});
  panel->countText->SetFontSize(30);
  return panel;
}

}  // namespace

void BuildScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("UI");
  auto* root = canvas->transform();
  auto* manager = Engine::GameObject::Create("GameManager");
  manager->AddComponent<LineDataCollection>();
  auto* game = manager->AddComponent<SortingJarGameManager>();
  // A drawn field under an evening sky until the row's own pictures replace them.
  game->backGroundImage = Still("Background", root, {0, 0}, {1000, 500}, Engine::Color::white());
  Theme::SetDayScene(game->backGroundImage, {0.55f, 0.75f, 0.95f, 1});
  game->backGroundBottomImage =
      Still("BackgroundBottom", root, {0, -205}, {1000, 90}, Engine::Color::white());
  Theme::SetProp(game->backGroundBottomImage, Theme::Prop::Hedge, {0.45f, 0.7f, 0.3f, 1});
  Containers(root, Side::LEFT, -250);
  Containers(root, Side::RIGHT, 250);
  Sign(root, Side::LEFT, -250);
  Sign(root, Side::RIGHT, 250);

  auto* starts = Kit::Rect("StartSlots", root, {0, 175}, {1000, 80});
  // The list keeps the order of the slots from left to right. Centres run from -330 to 450 in
  // steps of 78, which leaves 8 units between slots of 70, and the last one ends at 485, inside
  // the half width of 500.
  for (int i = 0; i < 11; ++i)
    game->dragObjectsParentList.emplace_back(
        Kit::Rect("Start" + std::to_string(i), starts, {-330.0f + 78.0f * i, 0}, {70, 70}));

  auto* templates = Kit::Rect("Templates", root, {}, {10, 10});
  auto* object = Kit::Image("Object", templates, {}, {66, 66});
  // The glow reaches 5 units past the object on each side. It starts both transparent and
  // inactive, so showing it takes an active object and a colour with some alpha.
  auto* glow = Still("Glow", object->transform(), {}, {76, 76}, {1, 1, 1, 0});
  glow->gameObject()->SetActive(false);
  object->gameObject()->AddComponent<SortingJarDragableObject>();
  object->gameObject()->SetActive(false);
  game->dragableObject = object->gameObject();

  // Both targets repeat the centres of the containers, so moving the containers means changing
  // these numbers too.
  Kit::Rect("LeftTutDestination", root, {-250, -90}, {10, 10});
  Kit::Rect("RightTutDestination", root, {250, -90}, {10, 10});
  auto* hand = Still("TutorialHand", root, {0, 175}, {60, 60}, Engine::Color::white());
  hand->SetSprite(Theme::PointingHandSprite());
  hand->preserveAspect = true;
  hand->rectTransform()->SetPivot(Theme::kHandPivot);
  hand->gameObject()->SetActive(false);
  game->tutorialHand = hand;
  // The time on a plate, large enough to read from a child's distance.
  auto* timerPlate = Still("TimerPlate", root, {0, -222}, {150, 50}, Engine::Color::white());
  Theme::SetProp(timerPlate, Theme::Prop::Plate, {0.98f, 0.75f, 0.2f, 1});
  auto* timerText = Kit::Text("Timer", timerPlate->transform(), {}, {130, 44});
  timerText->SetFontSize(30);
  Theme::StyleLabel(timerText);
  auto* timer = manager->AddComponent<ExerciseTimer>();
  timer->timeText = timerText;
  game->timer = timer;
  // Alpha 0 keeps the blocker unseen, while `hits` makes it take touches over the whole 1000 by
  // 500 area.
  game->blockTouchPanel = Still("BlockTouch", root, {}, {1000, 500}, {0, 0, 0, 0}, true)->gameObject();
  game->backButton = Kit::BackButton(root);
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  // The member pointer tells the lookup which field of a row holds the sort type.
  ContentRowLookup::Use<Orvane::MasterTableZentri2Sort>("MasterTableZentri2Sort",
                                                        &Orvane::MasterInfoZentri2Sort::SortType);
}

}  // namespace Exercise_SortingJar
