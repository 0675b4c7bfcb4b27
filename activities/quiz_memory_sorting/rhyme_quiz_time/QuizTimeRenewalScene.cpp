#include "activities/quiz_memory_sorting/rhyme_quiz_time/QuizTimeRenewalScene.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/SceneKit.h"
#include "activities/common/drag3d/CharacterReferenceFinder.h"
#include "activities/common/drag3d/DragHandler.h"
#include "activities/common/drag3d/DragSceneKit.h"
#include "activities/common/drag3d/ScalingWhenDrag.h"
#include "activities/quiz_memory_sorting/rhyme_quiz_time/QuizTimeRenewalManager.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/RenderTexture.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Image.h"

using Lessons::ContentRowLookup;

namespace QuizTimeRenewal {

namespace Kit = Activities::SceneKit;
namespace DragKit = Activities::DragSceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

constexpr const char* kObjectLayer = "KeywordObject";

// The layer the keyword objects and their camera share; -1 when every free layer is taken.
int ObjectLayer() {
  int layer = Engine::LayerMask::NameToLayer(kObjectLayer);
  for (int free = 8; layer < 0 && free < 32; ++free)
    if (Engine::LayerMask::LayerToName(free).empty()) {
      Engine::LayerMask::SetLayerName(free, kObjectLayer);
      layer = free;
    }
  return layer;
}

Engine::MeshRenderer* Quad(const std::string& name, Engine::Transform* parent, Engine::Vector3 at,
                           float size) {
  auto* object = Engine::GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(at);
  object->transform()->SetLocalScale({size, size, 1});
  auto* renderer = object->AddComponent<Engine::MeshRenderer>();
  renderer->SetSharedMaterial(Engine::Material::Create("Unlit/Texture"));
  return renderer;
}

std::shared_ptr<Engine::Texture2D> PropTexture(Theme::Prop prop, Engine::Color tint) {
  auto sprite = Theme::PropSprite(prop, tint);
  return sprite ? sprite->texture() : nullptr;
}

// A block: a picture plane on a box on "Touch", with its shadow, drag parts and piled animation.
Block* MakeBlock(const std::string& name, Engine::Vector3 at, bool draggable) {
  auto* object = Engine::GameObject::Create(name);
  object->transform()->SetPosition(at);
  object->SetLayer(Engine::LayerMask::NameToLayer("Touch"));
  auto* box = object->AddComponent<Engine::BoxCollider>();
  box->size = {1.6f, 1.6f, 0.6f};
  auto* block = object->AddComponent<Block>();
  // A raised tile under the keyword's picture.
  auto* face = Quad("Face", object->transform(), {0, 0, -0.305f}, 1.7f);
  face->sharedMaterial()->SetMainTexture(PropTexture(Theme::Prop::Tile, {0.98f, 0.85f, 0.55f, 1}));
  block->planeRenderer = Quad("Plane", object->transform(), {0, 0, -0.31f}, 1.4f);
  auto* shadow = Quad("ShadowPlane", object->transform(), {0, -0.9f, 0.2f}, 1.2f);
  shadow->sharedMaterial()->SetColor({0, 0, 0, 0.3f});
  Kit::TriggerAnimator(object, name, {{"block_piled", 0.4f, ""}});
  object->AddComponent<ZentriExerciseNumbers::CharacterReferenceFinder>();
  auto* drag = object->AddComponent<ZentriExerciseNumbers::DragHandler>();
  drag->SetDraggable(draggable);
  object->AddComponent<ZentriExerciseNumbers::ScalingWhenDrag>();
  return block;
}

// A soft dark ellipse on a clear ground, the shadow under a keyword's object.
std::shared_ptr<Engine::Texture2D> ShadowTexture() {
  constexpr int width = 64, height = 16;
  auto texture = Engine::Texture2D::Create(width, height);
  std::vector<Engine::Color32> pixels(width * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float dx = (static_cast<float>(x) + 0.5f) / width * 2 - 1,
            dy = (static_cast<float>(y) + 0.5f) / height * 2 - 1;
      float d = dx * dx + dy * dy;
      auto alpha = static_cast<std::uint8_t>(d >= 1 ? 0 : 110 * (1 - d));
      pixels[static_cast<size_t>(y * width + x)] = {0, 0, 0, alpha};
    }
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

void SetLayerBelow(Engine::GameObject* object, int layer) {
  object->SetLayer(layer);
  for (auto* child : object->transform()->children()) SetLayerBelow(child->gameObject(), layer);
}

// A keyword's 3D object: its picture standing over a shadow, the mesh named by the word, and the
// animator the manager gives its appearance controller; all on the object layer.
Engine::GameObject* KeywordObject(const std::string& name, const std::string& picture,
                                  Engine::Transform* parent) {
  auto* model = Engine::GameObject::Create(name, parent);
  model->AddComponent<Engine::Animator>();
  auto* shadow = Quad("Shadow", model->transform(), {0, -1.35f, 0.3f}, 2.2f);
  shadow->transform()->SetLocalScale({2.4f, 0.6f, 1});
  shadow->sharedMaterial()->SetMainTexture(ShadowTexture());
  auto* body = Quad("Body", model->transform(), {}, 2.6f);
  body->sortingOrder = 1;
  if (auto texture = Resources::Load<Engine::Texture2D>(picture))
    body->sharedMaterial()->SetMainTexture(texture);
  else
    Debug::LogError("Texture " + picture + " is not loaded.");
  auto* skin =
      Engine::GameObject::Create("Mesh", model->transform())->AddComponent<Engine::SkinnedMeshRenderer>();
  skin->sharedMesh = name;
  skin->rootBone = model->transform();
  skin->SetSharedMaterials({body->sharedMaterial()});
  if (int layer = ObjectLayer(); layer >= 0) SetLayerBelow(model, layer);
  return model;
}

KeywordButton* MakeButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 at) {
  auto* button = Kit::Button(name, parent, at, {220, 80});
  Kit::Text("Word", button->transform(), {}, {210, 70});
  auto* hint = Kit::Image("Hint", button->transform(), {0, 50}, {40, 40});
  hint->raycastTarget = false;
  hint->gameObject()->SetActive(false);
  Kit::TriggerAnimator(button->gameObject(), name, {{"button_scale_Ani", 0.4f, ""}});
  auto* keyword = button->gameObject()->AddComponent<KeywordButton>();
  keyword->affordanceImage = hint;
  return keyword;
}

// The camera that sees only the keyword objects, from the main camera's place, into a screen-sized
// texture that the canvas shows over the dimming image.
void ObjectCamera(Engine::Camera* mainCamera, Engine::Transform* canvas) {
  int layer = ObjectLayer();
  if (layer < 0) return;
  mainCamera->cullingMask &= ~(1 << layer);
  auto* object = Engine::GameObject::Create("ObjectCamera");
  object->transform()->SetPosition(mainCamera->transform()->position());
  object->transform()->SetRotation(mainCamera->transform()->rotation());
  auto* camera = object->AddComponent<Engine::Camera>();
  camera->orthographic = mainCamera->orthographic;
  camera->fieldOfView = mainCamera->fieldOfView;
  camera->orthographicSize = mainCamera->orthographicSize;
  camera->cullingMask = 1 << layer;
  camera->clearFlags = Engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = {0, 0, 0, 0};
  camera->depth = mainCamera->depth + 1;
  camera->targetTexture =
      std::make_shared<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height());
  auto* view = Kit::Rect("ObjectView", canvas, {}, {})->gameObject()->AddComponent<Engine::RawImage>();
  auto* rect = view->rectTransform();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  view->raycastTarget = false;
  view->SetTexture(camera->targetTexture);
}

// Makes the keyword objects of the row the manager plays once every object has woken: the manager
// reads its row (and, on its own, loads the master data) as it wakes.
class KeywordObjectMaker : public Engine::MonoBehaviour {
 public:
  Engine::Ref<QuizTimeRenewalManager> manager;

 protected:
  void Start() override {
    if (manager) RegisterKeywordObjects(manager->mid);
  }
};

}  // namespace

void RegisterKeywordObjects(int mid) {
  auto row = Orvane::MasterTableRhymeQuiztimeRenew::GetInfo(mid);
  if (!row) return;
  for (const auto& data : ParseKeywordsPaths(*row, mid)) {
    if (Engine::Resources::Load<Engine::TemplateAsset>(data.prefabPath)) continue;
    std::string name = data.prefabPath.substr(data.prefabPath.rfind('/') + 1);
    Engine::Resources::Register(data.prefabPath,
                                std::make_shared<Engine::TemplateAsset>(
                                    name, [name, picture = data.imagePath](Engine::Transform* parent) {
                                      return KeywordObject(name, picture, parent);
                                    }));
  }
}

// A drawn day behind the blocks at `stage`, far enough to fill the camera's view.
void Backdrop(Engine::Vector3 stage) {
  auto* sky = Quad("Backdrop", nullptr, stage + Engine::Vector3{0, 0, 10}, 1);
  // Wide enough for a 19.5:9 screen, in the picture's own proportions.
  sky->transform()->SetLocalScale({56, 32, 1});
  // Drawn before every picture of the world (the world is drawn in sorting order, not by depth).
  sky->sortingOrder = -1;
  if (auto day = Theme::DaySceneSprite({0.75f, 0.88f, 0.98f, 1}))
    sky->sharedMaterial()->SetMainTexture(day->texture());
}

// The empty place the answer goes to, drawn as large as a block's face; its drop area and the
// answer's place stay a block's own size.
void QuestionSlot(QuizTimeRenewalManager* manager, Engine::Vector3 stage) {
  constexpr float kSlot = 1.7f;
  auto* mark = Engine::GameObject::Create("QuestionMark");
  mark->transform()->SetPosition(stage + Engine::Vector3{0, 1.2f, 0});
  mark->transform()->SetLocalScale({kSlot, kSlot, 1});
  mark->AddComponent<Engine::BoxCollider>()->size = {1.6f / kSlot, 1.6f / kSlot, 0.6f};
  auto* markPlane = mark->AddComponent<Engine::MeshRenderer>();
  markPlane->SetSharedMaterial(Engine::Material::Create("Unlit/Texture"));
  markPlane->sharedMaterial()->SetMainTexture(PropTexture(Theme::Prop::Slot, {0.55f, 0.7f, 0.95f, 1}));
  manager->questionsMarkToPut = mark->AddComponent<QuestionMark>();
  auto* release = Engine::GameObject::Create("ReleasePoint", mark->transform());
  release->transform()->SetLocalPosition({0, 0, -0.2f});
  release->transform()->SetLocalScale({1 / kSlot, 1 / kSlot, 1});
  manager->transformToRelease = release->transform();
}

// The count of questions left on a plate, readable at a glance.
void RemainedCount(QuizTimeRenewalManager* manager, Engine::Transform* root) {
  auto* counterObject = Kit::Rect("RemainedCount", root, {420, 200}, {110, 50});
  auto* plate = Kit::Image("Plate", counterObject, {}, {110, 50});
  plate->raycastTarget = false;
  Theme::SetProp(plate, Theme::Prop::Plate, {0.98f, 0.75f, 0.2f, 1});
  auto* counter = counterObject->gameObject()->AddComponent<Common::NumberCounter>();
  counter->text = Kit::Text("Count", counterObject, {}, {100, 46});
  counter->text->SetFontSize(30);
  Theme::StyleLabel(counter->text.Get());
  manager->remainedNumberCounter = counter;
}

void BuildScene(Engine::Scene) {
  ZentriExerciseNumbers::DragHandler::EnsureLayers();
  auto* mainCamera = DragKit::MainCamera();
  // The stage stands where the manager's camera fit for narrow screens (4:3) looks: 28 units along
  // its view from (0, 32, -27), 9 degrees down. The wide screens' camera looks at it straight from
  // 10 units in front, as it did at the origin.
  const Engine::Vector3 stage{0, 32 - 28 * std::sin(Engine::Mathf::Deg2Rad * 9),
                              -27 + 28 * std::cos(Engine::Mathf::Deg2Rad * 9)};
  mainCamera->transform()->SetPosition(stage + Engine::Vector3{0, 0, -10});
  Backdrop(stage);

  auto* game = Engine::GameObject::Create("QuizTimeRenewalManager");
  game->AddComponent<CountDataCollection>();
  auto* manager = game->AddComponent<QuizTimeRenewalManager>();
  game->AddComponent<KeywordObjectMaker>()->manager = manager;
  manager->upperBlock = MakeBlock("UpperBlock", stage + Engine::Vector3{0, 3, 0}, false);
  QuestionSlot(manager, stage);
  for (int i = 0; i < 3; ++i)
    manager->bottomBlocks.emplace_back(
        MakeBlock("Block" + std::to_string(i), stage + Engine::Vector3{-3.5f + 3.5f * i, -2.5f, 0}, true));
  auto* objectParent = Engine::GameObject::Create("ObjectParent");
  objectParent->transform()->SetPosition(stage + Engine::Vector3{0, 0.5f, -3});
  manager->objectParentTr = objectParent->transform();
  manager->objectStartAnimController =
      Kit::TriggerController("KeywordObject", {{"appearance_Animation", 1.0f, ""}});

  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* dimmed = Kit::Image("Dimmed", root, {}, {});
  // The whole screen, whatever its size.
  dimmed->rectTransform()->SetAnchorMin({0, 0});
  dimmed->rectTransform()->SetAnchorMax({1, 1});
  dimmed->SetColor({0, 0, 0, 0.5f});
  dimmed->raycastTarget = false;
  manager->dimmedImage = dimmed;
  ObjectCamera(mainCamera, root);
  manager->keywordButtons.emplace_back(MakeButton("KeywordButton0", root, {-170, -170}));
  manager->keywordButtons.emplace_back(MakeButton("KeywordButton1", root, {170, -170}));
  RemainedCount(manager, root);
  manager->startParcticles.emplace_back(Kit::Effect("StartSparkle", root));
  manager->endParticle = Kit::Effect("EndSparkle", root);
  manager->piledParticle = Kit::Effect("PiledSparkle", root, 0.5f);
  manager->tutorialHand = DragKit::HintHand(root);
  manager->backButton = Kit::BackButton(root);
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  // The launcher names the table of type 67 by its older name; the rows are the renewed table's.
  ContentRowLookup::Use<Orvane::MasterTableRhymeQuiztimeRenew>("MasterTableRhymeQuiztime");
}

}  // namespace QuizTimeRenewal
