/*
 * Creates the scene's objects and wires them into its manager. Build makes the camera, backdrop
 * and stage first, because the stage supplies the manager whose fields the helpers fill, and it
 * activates the stage last. Kittens, dashed places and mitten slots are rows made by separate
 * helpers with the same spacing, x = -6 + 3i for i from 0 to 4, so a change to the spacing must be
 * made in all three. The shelf has its length set apart from them, in kShelf.
 */
#include "activities/counting/kittens_mittens/KittensMittensScene.h"
#include "activities/common/ActivityStage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "activities/common/drag3d/DragHandler.h"
#include "activities/counting/counting_frame/CountingSceneKit.h"
#include "activities/counting/kittens_mittens/NumberKsMsBackButton.h"
#include "activities/counting/kittens_mittens/NumberKsMsGameManager.h"
#include "activities/counting/kittens_mittens/NumberKsMsKitten.h"
#include "activities/counting/kittens_mittens/NumberKsMsMitten.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "platform/anim/Material.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Compositor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseNumbersKittensMittens {

namespace Kit = Activities::SceneKit;
namespace Counting = ZentriExerciseNumbers::CountingSceneKit;

namespace {

constexpr int kKittens = 5;

// The position is in the parent's space, because SetParent is told not to keep the world position.
Engine::GameObject* Child(const std::string& name, Engine::Transform* parent, Engine::Vector3 at) {
  auto* object = Engine::GameObject::Create(name);
  object->transform()->SetParent(parent, false);
  object->transform()->SetLocalPosition(at);
  return object;
}

// The function builds a mitten under whichever parent it is given. The collider is 1.3 wide
// against a picture of 1.5, so the picture's outermost edge lies outside the touch area.
std::shared_ptr<Engine::TemplateAsset> MittenTemplate() {
  return std::make_shared<Engine::TemplateAsset>("Mitten", [](Engine::Transform* parent) {
    auto* mitten = Child("Mitten", parent, {});
    mitten->SetLayer(Engine::LayerMask::NameToLayer("Touch"));
    mitten->AddComponent<Engine::MeshRenderer>();
    Counting::Show(mitten, Counting::Picture("mitten"), {1.5f, 1.5f});
    mitten->AddComponent<Engine::BoxCollider>()->size = {1.3f, 1.3f, 0.5f};
    mitten->AddComponent<ZentriExerciseNumbers::DragHandler>();
    return mitten;
  });
}

// Three empty objects, mitten_dummy01 to mitten_dummy03, at x -0.3, 0 and 0.3. They carry
// positions only and draw nothing themselves.
std::shared_ptr<Engine::TemplateAsset> DummySkin() {
  return std::make_shared<Engine::TemplateAsset>("MittenDummySkin", [](Engine::Transform* parent) {
    auto* skin = Child("MittenDummySkin", parent, {});
    for (int i = 1; i <= 3; ++i)
      Child("mitten_dummy0" + std::to_string(i), skin->transform(), {-0.3f + 0.3f * (i - 1), 0.2f, 0});
    return skin;
  });
}

// The wooden shelf the kittens stand on, world units: as long as the row of kittens and their
// places, with round ends.
constexpr Engine::Vector2 kShelf{15.5f, 0.9f};

// A plank with round ends, its edge smoothed over a pixel, lighter along its top, darker along its
// foot.
std::shared_ptr<Engine::Sprite> ShelfPicture(Engine::Vector2 size) {
  constexpr int kWidth = 1536;
  // Keeps the shelf's proportions: 1536 * 0.9 / 15.5 is cut down to 89 rows.
  const int height = static_cast<int>(kWidth * size.y / size.x);
  // The plank is every point within half of a middle line that runs reach to each side of the
  // centre, which is what rounds the ends. For the shelf half is 0.45, reach is 7.3 and a pixel is
  // about 0.01 units.
  const float half = size.y / 2, reach = size.x / 2 - half, pixel = size.x / kWidth;
  // Signed distance to the plank's edge, negative inside, with u and v from -1 to 1 across the
  // picture. At the centre it is -0.45; at u = 1, v = 0 the x part is 7.75 - 7.3 = 0.45 and the
  // result is 0, right on the edge.
  auto distance = [=](float u, float v) {
    const float x = std::max(std::abs(u * size.x / 2) - reach, 0.0f), y = v * half;
    return std::sqrt(x * x + y * y) - half;
  };
  // The first test reaches a whole pixel beyond the edge, because the cover worked out below fades
  // to 0 only half a pixel outside it. A test for distance below 0 would leave out the outer half
  // of the smoothed edge.
  return Counting::Drawn(
      kWidth, height, [=](float u, float v) { return distance(u, v) < pixel; },
      [=](float u, float v) {
        // Cover is 0.5 on the edge itself, 1 from half a pixel inside and 0 from half a pixel
        // outside.
        const float cover = std::clamp(0.5f - distance(u, v) / pixel, 0.0f, 1.0f);
        // Long faint streaks of grain along the plank.
        const float grain = 0.03f * std::sin(v * 19 + 2 * std::sin(u * 11));
        float shade = 1 + grain;
        if (v > 0.45f) shade += 0.12f;
        if (v < -0.55f) shade -= 0.18f;
        return Engine::Color(0.75f * shade, 0.5f * shade, 0.3f * shade, cover);
      },
      kWidth / size.x);
}

// One mitten colour a material.
void BuildMittenMaterials(NumberKsMsGameManager* m) {
  // The list gets four entries while there are five kittens, so a kitten's number cannot serve as
  // a plain index into it.
  for (auto colour :
       {Engine::Color::red(), Engine::Color::blue(), Engine::Color::yellow(), Engine::Color::green()}) {
    auto material = Engine::Material::Create("Standard");
    material->SetColor("_Color", colour);
    m->mittenMaterial.push_back(material);
  }
}

void BuildIntroMitten(NumberKsMsGameManager* m) {
  // Where the kittens will stand, high enough above their stage that the tap hint beside it
  // clears the stage too.
  auto* intro = Engine::GameObject::Create("IntroMitten");
  intro->transform()->SetLocalPosition({0, 3.0f, 0});
  intro->AddComponent<Engine::MeshRenderer>();
  Counting::Show(intro, Counting::Picture("mitten"), {2.5f, 2.5f});
  intro->AddComponent<Engine::BoxCollider>()->size = {1.5f, 1.5f, 0.5f};
  m->introMitten = intro;
}

void BuildKittens(NumberKsMsGameManager* m) {
  auto* kittens = Engine::GameObject::Create("KittenParty");
  m->kittenParty = kittens->transform();
  auto kittenController = Kit::TriggerController("Kitten", {{"idle01", 1, ""},
                                                            {"idle02", 1, ""},
                                                            {"sitDown", 1, ""},
                                                            {"standUp", 1, ""},
                                                            {"happy01", 1, ""},
                                                            {"happy02", 1, ""}});
  // One skin template and one animator controller are shared by all the kittens.
  auto skin = DummySkin();
  for (int i = 0; i < kKittens; ++i) {
    auto* kitten = Counting::Character(
        "Kitten" + std::to_string(i), {-6.0f + 3.0f * i, 1.5f, 0}, {2.2f, 2.2f, 1},
        Counting::Model("kitten", "cat", {"Bip001 Head", "Bone_mouth_under"}, {2.5f, 2.5f}),
        kittenController);
    // The kitten already stands at its place in the world, so its world position is kept when the
    // parent is set.
    kitten->transform()->SetParent(kittens->transform(), true);
    kitten->gameObject()->SetActive(false);
    kitten->gameObject()->AddComponent<Engine::AudioSource>();
    kitten->gameObject()->AddComponent<NumberKsMsKitten>()->mittenDummySkin = skin;
  }
}

void BuildKittenStage() {
  // The stage the kittens come out on and a dashed place for each mitten, there from the start.
  auto* stage = Engine::GameObject::Create("KittenStage");
  stage->transform()->SetLocalPosition({0, 0.25f, 1});
  // The shelf reaches from -7.75 to 7.75, past the outer kittens centred at -6 and 6. Order -50
  // draws it under sprites left at 0.
  Counting::Show(stage, ShelfPicture(kShelf), kShelf)->sortingOrder = -50;
  for (int i = 0; i < kKittens; ++i) {
    auto* place = Engine::GameObject::Create("MittenPlace" + std::to_string(i));
    // Each place has the x and y of the slot with the same number in BuildMittenSlots, but z 1
    // instead of 0; moving one without the other would part a mitten from its mark.
    place->transform()->SetLocalPosition({-6.0f + 3.0f * i, -3, 1});
    Counting::Show(
        place, EngineCore::UI::Theme::PropSprite(EngineCore::UI::Theme::Prop::Slot, {0.7f, 0.55f, 0.9f, 1}),
        {1.8f, 1.8f})
        ->sortingOrder = -50;
  }
}

void BuildMittenSlots(NumberKsMsGameManager* m) {
  auto* slots = Engine::GameObject::Create("MittensParty");
  m->mittenParty = slots->transform();
  for (int i = 0; i < kKittens; ++i) {
    // Slot i lies below kitten i: slot 0 and Kitten0 are both at x -6, slot 4 and Kitten4 at x 6.
    auto* slot = Child("Slot" + std::to_string(i), slots->transform(), {-6.0f + 3.0f * i, -3, 0});
    Child("Shadow", slot->transform(), {0, -0.5f, 0.3f})->SetActive(false);
    slot->AddComponent<NumberKsMsMitten>();
  }
}

// The tap hint and the count shown over the kittens.
void BuildHintAndCount(NumberKsMsGameManager* m, Engine::Canvas* canvas) {
  // The tap hint, put on the intro mitten each time it shows, fades in and out.
  auto* clickUI = Kit::HandImage("ClickUI", canvas->transform(), {}, {90, 90});
  Kit::TriggerAnimator(clickUI->gameObject(), "ClickUI", Kit::FadeClips(0.3f));
  clickUI->gameObject()->SetActive(false);
  m->clickUI = clickUI->gameObject();
  auto* panel = Kit::Rect("CountPanel", canvas->transform(), {0, 150}, {160, 120});
  Kit::Text("CountText", panel, {}, {160, 120});
  panel->gameObject()->SetActive(false);
  m->countingTextPanel = panel->gameObject();
  // Five colours, as many as kKittens; raising that number calls for more entries here as well.
  m->countColor = {Engine::Color::red(), Engine::Color::blue(), Engine::Color::yellow(),
                   Engine::Color::green(), Engine::Color::magenta()};
}

void Build(Engine::Scene) {
  Counting::MainCamera();
  Counting::Backdrop({0.85f, 0.8f, 0.95f, 1});
  auto stage = Kit::BuildStage<NumberKsMsGameManager, CountDataCollection>(
      {.manager = "GameManager", .canvasFirst = true, .gauge = false});
  stage.managerObject->GetComponent<CountDataCollection>()->SetCanvasRect({0, 0, 1000, 500});
  auto* m = stage.manager;
  BuildMittenMaterials(m);
  m->mittenTemplate = MittenTemplate();
  BuildIntroMitten(m);
  BuildKittens(m);
  BuildKittenStage();
  BuildMittenSlots(m);
  BuildHintAndCount(m, stage.canvas);
  m->backButton = stage.backButton;
  m->backButton->gameObject()->AddComponent<NumberKsMsBackButton>();
  // Activate comes once the manager's fields above are filled, so anything new that the manager
  // needs at its start belongs before it.
  auto* hand = Counting::HintHand(stage.root);
  // The hint hand stays over the back button.
  stage.Activate({hand->transform()});
}

}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &Build);
  Counting::UseContentRows();
}

}  // namespace ZentriExerciseNumbersKittensMittens
