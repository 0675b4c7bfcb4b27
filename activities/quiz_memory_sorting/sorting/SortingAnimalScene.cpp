#include "activities/quiz_memory_sorting/sorting/SortingAnimalScene.h"

#include <memory>

#include "activities/common/SceneKit.h"
#include "activities/common/drag3d/DragSceneKit.h"
#include "activities/quiz_memory_sorting/sorting/SortingAnimal.h"
#include "activities/quiz_memory_sorting/sorting/StemDragHandler.h"
#include "engine/components/ShadowCreator.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/state/ExerciseLaunch.h"
#include "platform/anim/Material.h"
#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Format.h"
#include "platform/scene/SceneManager.h"

using Lessons::ExerciseLaunch;
using Lessons::ExerciseTimer;

namespace Exercise_SortingAnimal {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// The panels' middles (left and right of the screen's middle) and their boxes; a panel's square
// picture shows at the box's height.
constexpr float kPanelX = 290, kPanelY = 90, kPanelWidth = 260, kPictureSide = 170;
// The tutorial hand's side.
constexpr float kHandSide = 60;

// A quad showing `prop`, tinted by `color` (a quad without a texture is not drawn).
Engine::MeshRenderer* Quad(const std::string& name, Engine::Transform* parent, Engine::Vector3 at,
                           Engine::Vector3 size, Engine::Color color,
                           Theme::Prop prop = Theme::Prop::Shadow) {
  auto* object = Engine::GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(at);
  object->transform()->SetLocalScale(size);
  auto* renderer = object->AddComponent<Engine::MeshRenderer>();
  auto material = Engine::Material::Create("Unlit/Color");
  material->SetColor(color);
  if (auto picture = Theme::PropSprite(prop)) material->SetMainTexture(picture->texture());
  renderer->SetSharedMaterial(material);
  return renderer;
}

Engine::Transform* Places(const std::string& prefix, float firstX, float step,
                          std::vector<Engine::Ref<Engine::Transform>>& list) {
  auto* parent = Engine::GameObject::Create(prefix + "Places")->transform();
  for (int i = 0; i < 5; ++i) {
    auto* place = Engine::GameObject::Create(prefix + "Place" + std::to_string(i), parent);
    place->transform()->SetPosition({firstX + step * static_cast<float>(i), -3.6f, 0});
    list.emplace_back(place->transform());
  }
  return parent;
}

SortingAnimalField* Field(Engine::Transform* root, FieldSide side, float x) {
  auto* image = Kit::Image(side == FieldSide::LEFT ? "LeftField" : "RightField", root, {x, kPanelY},
                           {kPanelWidth, kPictureSide});
  image->preserveAspect = true;
  // The title flickers in white: a dark plate under it keeps it readable. It stands above the
  // field's picture, leaving the picture in sight.
  auto* plate = Kit::Image("TitlePlate", image->transform(), {0, 110}, {220, 46});
  plate->raycastTarget = false;
  Theme::StylePanel(plate, {0.2f, 0.4f, 0.65f, 1});
  auto* title = Kit::Text("Title", image->transform(), {0, 110}, {210, 40});
  title->SetFontSize(28);
  // The button that names the category again lies under the picture, clear of it.
  auto* button = Kit::Button("Button", image->transform(), {0, -115}, {120, 40});
  button->gameObject()->GetComponent<Engine::Image>()->SetColor({1, 1, 1, 0.6f});
  // It plays the category's name: a play mark on it, so it is not a blank bar.
  Theme::SetIcon(button, Theme::Icon::Play);
  image->gameObject()->SetActive(false);
  auto* field = image->gameObject()->AddComponent<SortingAnimalField>();
  field->fieldSide = side;
  field->titleText = title;
  return field;
}

}  // namespace

void RegisterModel(const std::string& name, const std::string& category, int mid) {
  std::string path = category.empty() ? Engine::Format("{0}/{1}", kModelFolder, name)
                                      : Engine::Format("{0}/{1}_{2}", kModelFolder, name, category);
  if (Engine::Resources::Load<Engine::TemplateAsset>(path)) return;
  std::string picture = mid > 0 ? Engine::Format("sorting_{0}/{1}", mid, name) : std::string();
  auto controller = Kit::TriggerController(name, {{"jump", 0.55f, ""}, {"Idle2", 1.0f, ""}});
  Engine::Resources::Register(
      path,
      std::make_shared<Engine::TemplateAsset>(path, [name, picture, controller](Engine::Transform* parent) {
        auto* model = Engine::GameObject::Create(name, parent);
        model->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(controller);
        auto* body = Engine::GameObject::Create("Body", model->transform());
        auto* sprite = body->AddComponent<Engine::SpriteRenderer>();
        sprite->size = {1.3f, 1.3f};
        if (!picture.empty()) {
          sprite->sprite = ::Resources::Load<Engine::Sprite>(picture);
          if (!sprite->sprite) Debug::LogError("*** LoadSprite Error *** " + picture);
        }
        auto* skin = body->AddComponent<Engine::SkinnedMeshRenderer>();
        skin->sharedMesh = name;
        skin->SetSharedMaterials({Engine::Material::Create("Unlit/Transparent")});
        // The shadows lie under the animal's picture.
        for (auto* shadow : {Quad("ShadowPlane_Left", model->transform(), {0.15f, -0.7f, 0.1f},
                                  {1.1f, 0.3f, 1}, {0, 0, 0, 0.3f}),
                             Quad("ShadowPlane_Right", model->transform(), {-0.15f, -0.7f, 0.1f},
                                  {1.1f, 0.3f, 1}, {0, 0, 0, 0.3f}),
                             Quad("ShadowStage", model->transform(), {0, -0.72f, 0.12f}, {1.2f, 0.25f, 1},
                                  {0, 0, 0, 0.25f})})
          shadow->sortingOrder = -1;
        return model;
      }));
}

// A drawn day far behind the field in its own 2:1 shape, wide and high enough to fill the
// camera's view from 4:3 to 19.5:9 and wider.
void Backdrop() {
  auto* sky = Engine::GameObject::Create("Backdrop");
  sky->transform()->SetPosition({0, 0, 20});
  sky->transform()->SetLocalScale({80, 40, 1});
  auto skyMaterial = Engine::Material::Create("Unlit/Texture");
  if (auto day = Theme::DaySceneSprite({0.75f, 0.9f, 0.7f, 1})) skyMaterial->SetMainTexture(day->texture());
  auto* skyRenderer = sky->AddComponent<Engine::MeshRenderer>();
  skyRenderer->SetSharedMaterial(skyMaterial);
  // Drawn before every picture of the world (the world is drawn in sorting order, not by depth).
  skyRenderer->sortingOrder = -2;
}

// The shadow's template and the models of the row's animals, each under its side's category.
void RegisterModels() {
  if (!Engine::Resources::Load<Engine::TemplateAsset>(ShadowCreator::shadowPath))
    ShadowCreator::RegisterTemplate();
  RegisterModel("catDummy", {}, 0);
  if (auto row = Orvane::MasterTableZentri2Sort::GetInfo(ExerciseLaunch::Take().row())) {
    for (size_t side = 0; side < 2 && side < row->SortObject.size() && side < row->SortCategory.size();
         ++side) {
      const std::string& names = row->SortObject[side];
      size_t start = 0;
      for (;;) {
        size_t at = names.find(',', start);
        RegisterModel(names.substr(start, at == std::string::npos ? std::string::npos : at - start),
                      row->SortCategory[side], row->Zentri2SortMid);
        if (at == std::string::npos) break;
        start = at + 1;
      }
    }
  }
}

// The stage the animals stand on, the basket and the places of either side.
void BuildField(SortingAnimalGameManager* game) {
  auto* stage = Engine::GameObject::Create("Stage");
  stage->transform()->SetPosition({0, -4.3f, 1});
  Quad("StageModel", stage->transform(), {}, {22, 2.4f, 1}, {0.55f, 0.75f, 0.4f, 1}, Theme::Prop::Hedge)
      ->sortingOrder = -1;
  game->stage = stage->transform();
  auto* basket = Engine::GameObject::Create("Basket");
  basket->transform()->SetPosition({0, game->basketDetinationPos[0], -1});
  Quad("BasketModel", basket->transform(), {0, -0.6f, -1.2f}, {2.6f, 1.2f, 1}, {0.7f, 0.5f, 0.3f, 1},
       Theme::Prop::Box);
  game->basket = basket->transform();
  Places("Left", -8, 1.3f, game->leftDestinations);
  Places("Right", 2.8f, 1.3f, game->rightDestinations);
}

// The template of the animal the child drags, with its bubble.
void AnimalTarget(SortingAnimalGameManager* game) {
  auto* target = Engine::GameObject::Create("AnimalTarget");
  target->SetActive(false);
  target->SetLayer(Engine::LayerMask::NameToLayer("Touch"));
  target->AddComponent<Engine::BoxCollider>()->size = {1.4f, 1.4f, 1};
  target->AddComponent<ZentriStemCommon::DragHandler>();
  auto* bubble = Quad("Bubble", target->transform(), {0, 0.1f, 0.3f}, {1.6f, 1.6f, 1},
                      {0.5f, 0.75f, 1, 0.45f}, Theme::Prop::Glow);
  bubble->gameObject()->SetActive(false);
  target->AddComponent<SortingAnimalMainTarget>();
  game->targetPrefab = target;
}

// The time on a plate, large enough to read from a child's distance; the clock on the manager.
void BuildTimer(SortingAnimalGameManager* game, Engine::GameObject* manager, Engine::Transform* root) {
  auto* timerPlate = Kit::Image("TimerPlate", root, {0, 212}, {150, 50});
  timerPlate->raycastTarget = false;
  Theme::SetProp(timerPlate, Theme::Prop::Plate, {0.98f, 0.75f, 0.2f, 1});
  auto* timerText = Kit::Text("Timer", timerPlate->transform(), {}, {130, 44});
  timerText->SetFontSize(30);
  Theme::StyleLabel(timerText);
  auto* timer = manager->AddComponent<ExerciseTimer>();
  timer->timeText = timerText;
  game->timer = timer;
}

void BuildScene(Engine::Scene) {
  Activities::DragSceneKit::MainCamera();
  Backdrop();
  RegisterModels();
  auto* manager = Engine::GameObject::Create("GameManager");
  manager->SetActive(false);
  manager->AddComponent<LineDataCollection>();
  auto* game = manager->AddComponent<SortingAnimalGameManager>();

  BuildField(game);
  AnimalTarget(game);
  auto* canvas = Kit::Canvas("UI");
  auto* root = canvas->transform();
  auto* left = Field(root, FieldSide::LEFT, -kPanelX);
  auto* right = Field(root, FieldSide::RIGHT, kPanelX);
  // The hand's stops: its fingertip on the right edge of each panel's picture, a little below its
  // middle, so the hand stands beside the picture rather than over it.
  for (float x : {-kPanelX, kPanelX}) {
    Engine::Vector2 tip{x + 0.5f * kPictureSide, kPanelY - 0.1f * kPictureSide};
    float beside = Theme::kFingertipBeside * kHandSide;
    Kit::Rect(x < 0 ? "LeftTutDestination" : "RightTutDestination", root, {tip.x - beside, tip.y + beside},
              {10, 10});
  }
  auto* hand = Kit::HandImage("TutorialHand", root, {0, -120}, {kHandSide, kHandSide});
  hand->preserveAspect = true;
  game->tutorialHand = hand;
  BuildTimer(game, manager, root);
  game->backButton = Kit::BackButton(root);
  game->backButton->gameObject()->AddComponent<SortingAnimalBackButton>();
  manager->SetActive(true);
  left->gameObject()->SetActive(true);
  right->gameObject()->SetActive(true);
}

void RegisterScene() { Engine::SceneManager::RegisterScene(kSceneName, &BuildScene); }

}  // namespace Exercise_SortingAnimal
