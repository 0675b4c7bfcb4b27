/*
 * Builds the cow farm from code: scenery first, then the stage with its manager and canvas, then
 * the two steps. Each step is created inactive with its references filled in, and is handed to the
 * manager, which opens them in turn. The stage is activated last, when the manager has everything
 * it needs. The play step finds its parts partly by name, by parent and by child index, so the
 * names and the nesting set up here are part of how it works.
 */
#include "activities/counting/cow_farm/CowFarmScene.h"
#include "activities/common/ActivityStage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "activities/common/drag3d/DragHandler.h"
#include "activities/counting/counting_frame/CountingSceneKit.h"
#include "activities/counting/cow_farm/CowFarmManager.h"
#include "activities/counting/cow_farm/CowFarmPlayManager.h"
#include "activities/counting/cow_farm/CowFarmWordStudy.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace CowFarmCounting {

namespace Kit = Activities::SceneKit;
namespace Counting = ZentriExerciseNumbers::CountingSceneKit;

namespace {

// The parent is set first and the position after it in world space, so coordinates are not
// relative to the parent. A point given (-5, 1, 1) under the shed at (-5, 1, 1) lies at the shed's
// centre, not at (-10, 2, 2).
Engine::Transform* Point(const std::string& name, Engine::Transform* parent, Engine::Vector3 at) {
  auto* point = Engine::GameObject::Create(name);
  point->transform()->SetParent(parent, false);
  point->transform()->SetPosition(at);
  return point->transform();
}

Engine::Transform* Cow(const std::string& name, Engine::Transform* parent, Engine::Vector3 at,
                       const std::shared_ptr<Engine::AnimatorController>& controller) {
  auto* loader = Counting::Character(name, at, {2.2f, 1.8f, 1},
                                     Counting::Model("cow", "cow", {}, {2.6f, 2.6f}), controller);
  // Keeps the world position, so the place passed in holds under any parent.
  loader->transform()->SetParent(parent, true);
  loader->gameObject()->SetLayer(Engine::LayerMask::NameToLayer("Touch"));
  // The handler raises the press and release events that the play step listens to.
  loader->gameObject()->AddComponent<ZentriExerciseNumbers::DragHandler>();
  return loader->transform();
}

// The play step's demonstration, shown by its tutorial: a see-through cow with the pointing hand
// beside it goes from the first cow still on the farm to the cowshed, then the demonstration is
// switched off again (which makes the cows draggable once more).
class CowDemonstration : public Engine::MonoBehaviour {
 public:
  Engine::Ref<CowFarmPlayManager> play;
  Engine::Vector3 to;
  // The model travels for 1.5 seconds and then rests at the shed for another 0.7 before the
  // demonstration ends.
  static constexpr float kMove = 1.5f, kLength = 2.2f;

 protected:
  // Starts over at each showing, from the first cow in the farm list: once Cow1 has been dropped
  // in the shed, that is Cow2. With no cow left it starts from its own position.
  void OnEnable() override {
    elapsed_ = 0;
    from_ = transform()->position();
    if (play)
      for (auto& cow : play->cowsFarmList)
        if (cow) {
          from_ = cow->position();
          break;
        }
    // Places the model at once, so it isn't seen at its old position before the first Update.
    Place(0);
  }
  void Update() override {
    elapsed_ += Engine::Time::deltaTime();
    Place(std::min(1.0f, elapsed_ / kMove));
    // Switching off deactivates this object, which also stops further updates.
    if (elapsed_ >= kLength && play) play->Tutorialonoff("off");
  }

 private:
  void Place(float t) {
    // Moves the first child and not this object; Tutorialonoff resets the same child, so the model
    // must stay at index 0.
    if (transform()->childCount() == 0) return;
    // Eases in and out: a quarter of the time covers about 0.16 of the way, and half the time
    // covers half.
    const float eased = t * t * (3 - 2 * t);
    transform()->GetChild(0)->SetPosition(Engine::Vector3::Lerp(from_, to, eased));
  }
  float elapsed_ = 0;
  Engine::Vector3 from_;
};

// Smoothed edge: the share of a pixel inside, from the signed distance (negative inside).
float Cover(float distance, float pixel) { return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f); }

// The farmyard about the play: a white fence along the back of the meadow, and flowers and hay
// bales in the meadow before it, so that the field is a farm's.
void Farmyard() {
  constexpr float kFenceWidth = 40, kFenceHeight = 1.3f;
  constexpr int kFencePixels = 4096;
  // Keeps the pixels square: 4096 * 1.3 / 40 gives 133 rows.
  const int fenceRows = static_cast<int>(kFencePixels * kFenceHeight / kFenceWidth);
  const float pixel = kFenceWidth / kFencePixels;
  auto fenceShade = [=](float u, float v) {
    // u and v run from -1 to 1, so x spans -20 to 20 and y spans 0 to 1.3, in world units.
    const float x = u * kFenceWidth / 2, y = (v + 1) / 2 * kFenceHeight;  // y from the foot
    // Posts every 1.6 units with pointed tops; two rails.
    const float post = std::abs(std::fmod(x + 1000.8f, 1.6f) - 0.8f);
    // post is the distance to the nearest post's centre line. The offset 1000.8 keeps the fmod
    // argument positive and puts a post at x = 0, where the remainder is 0.8. The max keeps the
    // part that is both within 0.12 of the centre and under the sloping top, which is 1.18 high in
    // the middle and 1.06 at the sides.
    const float postD = std::max(post - 0.12f, y - (kFenceHeight - 0.12f) + post);
    // Each rail is 0.16 thick, spanning heights 0.27 to 0.43 and 0.77 to 0.93. The min below joins
    // rails and posts into one shape.
    const float rail = std::min(std::abs(y - 0.35f), std::abs(y - 0.85f)) - 0.08f;
    return std::min(postD, rail);
  };
  auto* fence = Engine::GameObject::Create("Fence");
  // The centre works out at y = -1.1, so the foot is at -1.75, a little below the -1.5 passed to
  // Lawn. The sorting order of -3 puts the fence behind the flowers and bales at -2 and the shed
  // at -1.
  fence->transform()->SetPosition({0, -1.5f + kFenceHeight / 2 - 0.25f, 1.8f});
  Counting::Show(fence,
                 Counting::Drawn(
                     kFencePixels, fenceRows, [=](float u, float v) { return fenceShade(u, v) < pixel; },
                     [=](float u, float v) {
                       // The darker shade starts below a height of 0.26, just under the lower
                       // rail, so only the feet of the posts take it.
                       const float shade = v < -0.6f ? 0.86f : 0.97f;
                       return Engine::Color(shade, shade, 0.94f * shade, Cover(fenceShade(u, v), pixel));
                     },
                     kFencePixels / kFenceWidth),
                 {kFenceWidth, kFenceHeight})
      ->sortingOrder = -3;
  // A flower: five round petals about a yellow middle.
  auto flower = [](Engine::Color petals) {
    constexpr int n = 96;
    // The picture spans 2 units of u and v, so this is the width of one pixel in the units of the
    // distances below.
    const float pixel = 2.0f / n;
    auto distance = [](float u, float v) {
      float d = std::hypot(u, v) - 0.3f;
      for (int i = 0; i < 5; ++i) {
        // The steps are a fifth of a turn and the first petal points straight up. A petal reaches
        // 0.55 + 0.38 = 0.93 from the centre, which stays inside the picture.
        const float a = 1.2566f * static_cast<float>(i) + 1.5708f;
        d = std::min(d, std::hypot(u - 0.55f * std::cos(a), v - 0.55f * std::sin(a)) - 0.38f);
      }
      return d;
    };
    // The mask admits distances up to a whole pixel, while Cover reaches zero at half a pixel, so
    // the softened edge is not cut off.
    return Counting::Drawn(
        n, n, [=](float u, float v) { return distance(u, v) < pixel; },
        [=](float u, float v) {
          // The middle is tested first, so it lies over the petals where they overlap.
          Engine::Color c = std::hypot(u, v) < 0.3f ? Engine::Color(1, 0.85f, 0.2f, 1) : petals;
          c.a = Cover(distance(u, v), pixel);
          return c;
        },
        n / 0.5f);
  };
  const Engine::Color colours[] = {{1, 1, 1, 1}, {0.95f, 0.45f, 0.6f, 1}, {0.7f, 0.55f, 0.95f, 1}};
  const float flowers[][2] = {{-7.5f, -4.2f}, {-4.6f, -3.6f}, {-1.8f, -4.5f}, {0.8f, -3.9f},
                              {2.6f, -4.6f},  {4.9f, -3.5f},  {7.8f, -4.3f},  {-6.2f, -2.9f}};
  int k = 0;
  for (const auto& at : flowers) {
    auto* object = Engine::GameObject::Create("Flower");
    object->transform()->SetPosition({at[0], at[1], 1.5f});
    // The colours repeat every three flowers, so the first, fourth and seventh are white.
    Counting::Show(object, flower(colours[k % 3]), {0.75f, 0.75f})->sortingOrder = -2;
    ++k;
  }
  // Two round hay bales in the meadow's corner.
  constexpr int kBale = 256;
  const float balePixel = 2.0f / kBale;
  // Drawn once and shared by both bales, which differ only in place and size.
  auto bale = Counting::Drawn(
      kBale, kBale, [=](float u, float v) { return std::hypot(u, v) - 0.96f < balePixel; },
      [=](float u, float v) {
        const float r = std::hypot(u, v);
        // Dark rings lie where r * 6 is close to a half past a whole number, at radii of about
        // 0.08, 0.25, 0.42 and so on.
        const bool ring = std::abs(std::fmod(r * 6, 1.0f) - 0.5f) < 0.12f;
        // The light falls from above: the factor goes from 1.0 at the top to 0.8 at the bottom,
        // and a ring darkens it further.
        const float shade = (ring ? 0.82f : 1.0f) * (0.9f + 0.1f * v);
        return Engine::Color(0.93f * shade, 0.78f * shade, 0.35f * shade, Cover(r - 0.96f, balePixel));
      },
      kBale / 1.6f);
  const float bales[][3] = {{8.6f, -3.1f, 1.6f}, {7.2f, -3.4f, 1.3f}};
  for (const auto& at : bales) {
    auto* object = Engine::GameObject::Create("HayBale");
    object->transform()->SetPosition({at[0], at[1], 1.5f});
    Counting::Show(object, bale, {at[2], at[2]})->sortingOrder = -2;
  }
}

// The word study: a cow tapped to hear its word, with the tap hint.
void BuildWordStudy(CowFarmManager* m, Engine::Transform* steps, Engine::Canvas* canvas,
                    const std::shared_ptr<Engine::AnimatorController>& cowController) {
  auto* wordObject = Engine::GameObject::Create("WordStudy");
  wordObject->transform()->SetParent(steps->transform(), false);
  // Inactive before the component is added, so the step doesn't start while it is still being put
  // together.
  wordObject->SetActive(false);
  auto* word = wordObject->AddComponent<CowFarmWordStudy>();
  word->cow = Cow("WordCow", wordObject->transform(), {0, -0.5f, 0}, cowController);
  auto* hand = Kit::HandImage("HandClick", canvas->transform(), {}, {90, 90});
  Counting::Beside(hand);
  // The clips are named after the triggers that start them, so other code must use exactly
  // "fadein" and "fadeout".
  word->handClickAnim =
      Kit::TriggerAnimator(hand->gameObject(), "HandClick", {{"fadein", 0.3f, ""}, {"fadeout", 0.3f, ""}});
  hand->gameObject()->SetActive(false);
  word->handClick = hand->transform();
  word->canvas = canvas;
  m->wordStudy = word;
}

void BuildCowshed(CowFarmPlayManager* play) {
  auto* shed = Engine::GameObject::Create("Cowshed");
  shed->transform()->SetPosition({-5, 1, 1});
  Counting::Show(
      shed, EngineCore::UI::Theme::PropSprite(EngineCore::UI::Theme::Prop::House, {0.8f, 0.25f, 0.2f, 1}),
      {4.5f, 4.5f})
      ->sortingOrder = -1;
  // The play step accepts a drop only on an object with this exact name.
  auto* shedArea = Point("CowshedCollider", shed->transform(), {-5, 1, 1});
  shedArea->gameObject()->AddComponent<Engine::BoxCollider>()->size = {4, 3, 1};
  // Cows that have arrived become children of the shed and take part in its movement.
  play->cowshedParent = shed->transform();
}

// The three cows and the door and stall each goes to.
void BuildCows(CowFarmPlayManager* play, Engine::GameObject* playObject,
               const std::shared_ptr<Engine::AnimatorController>& cowController) {
  // The names decide which door and stall a cow is sent to, so a renamed cow would be turned away
  // at the shed.
  play->cow1 = Cow("Cow1", playObject->transform(), {1, -2, 0}, cowController);
  play->cow2 = Cow("Cow2", playObject->transform(), {3.5f, -1, 0}, cowController);
  play->cow3 = Cow("Cow3", playObject->transform(), {6, -2, 0}, cowController);
  // The three doors share one place and the stalls stand one unit apart. A walking cow also takes
  // on the scale and rotation of the point it reaches, not just its position.
  play->cowshedPos1_0 = Point("Door1", playObject->transform(), {-3, -0.5f, 0});
  play->cowshedPos1_1 = Point("Stall1", playObject->transform(), {-6, 1.5f, 0.5f});
  play->cowshedPos2_0 = Point("Door2", playObject->transform(), {-3, -0.5f, 0});
  play->cowshedPos2_1 = Point("Stall2", playObject->transform(), {-5, 1.5f, 0.5f});
  play->cowshedPos3_0 = Point("Door3", playObject->transform(), {-3, -0.5f, 0});
  play->cowshedPos3_1 = Point("Stall3", playObject->transform(), {-4, 1.5f, 0.5f});
}

// The tutorial: a faint cow led into the shed by the pointing hand.
void BuildTutorialCow(CowFarmPlayManager* play) {
  auto* tutorialCow = Engine::GameObject::Create("TutorialCow");
  // Hidden until the tutorial shows it, so the component added below is enabled only after play
  // and to have been set.
  tutorialCow->SetActive(false);
  // Must be the first child, as both the animation and its reset address index 0. The position is
  // the one Tutorialonoff restores.
  auto* demoCow = Point("TutorialCowModel", tutorialCow->transform(), {0.5f, 0.5f, -2.5f});
  Counting::Show(demoCow->gameObject(), Counting::Picture("cow"), {2.6f, 2.6f})->color = {1, 1, 1, 0.6f};
  auto* demoHand = Engine::GameObject::Create("TutorialCowHand");
  // Hangs under the model, so that moving the cow carries the hand along.
  demoHand->transform()->SetParent(demoCow, false);
  demoHand->transform()->SetLocalPosition({1.3f, -0.6f, 0});
  auto* handRenderer = Counting::Show(demoHand, EngineCore::UI::Theme::PointingHandSprite(), {1.1f, 1.1f});
  handRenderer->sortingOrder = 20;
  auto* demonstration = tutorialCow->AddComponent<CowDemonstration>();
  demonstration->play = play;
  demonstration->to = {-4.5f, 0, 0};
  play->tutorialCow = tutorialCow;
}

void BuildPlayStep(CowFarmManager* m, Engine::Transform* steps, Engine::Canvas* canvas,
                   const std::shared_ptr<Engine::AnimatorController>& cowController) {
  auto* playObject = Engine::GameObject::Create("PlayStep");
  playObject->transform()->SetParent(steps->transform(), false);
  playObject->SetActive(false);
  auto* play = playObject->AddComponent<CowFarmPlayManager>();
  BuildCowshed(play);
  BuildCows(play, playObject, cowController);
  BuildTutorialCow(play);
  auto* panel = Kit::Rect("CountPanel", canvas->transform(), {0, 150}, {160, 120});
  // The text needs a parent of its own, because the play step shows and hides the number by
  // switching that parent on and off.
  play->countText = Kit::Text("CountText", panel, {}, {160, 120});
  panel->gameObject()->SetActive(false);
  m->playManager = play;
}

void Build(Engine::Scene) {
  Counting::MainCamera();
  Counting::Backdrop({0.72f, 0.9f, 0.58f, 1});
  Counting::Lawn(-1.5f);
  Farmyard();
  auto stage =
      Kit::BuildStage<CowFarmManager>({.manager = "GameManager", .canvasFirst = true, .gauge = false});
  auto* m = stage.manager;
  auto cowController = Kit::TriggerController("Cow", {{"drag", 0.3f, ""}, {"drag_release", 0.3f, ""}});

  auto* steps = Engine::GameObject::Create("Steps");
  // Sits on the parent of the play step, which is where that step looks for its collector.
  steps->AddComponent<CountDataCollection>()->SetCanvasRect({0, 0, 1000, 500});
  BuildWordStudy(m, steps->transform(), stage.canvas, cowController);
  BuildPlayStep(m, steps->transform(), stage.canvas, cowController);
  m->backButton = stage.backButton;
  // Activated last, with both steps and the back button already assigned.
  stage.Activate();
}

}  // namespace

void RegisterScene() {
  // Hands over only the function; the objects come into being when the scene is built.
  Engine::SceneManager::RegisterScene(kSceneName, &Build);
  Counting::UseContentRows();
}

}  // namespace CowFarmCounting
