#include "activities/colour/onecolor/OneColorScene.h"

#include <memory>
#include <string>
#include <vector>

#include "activities/colour/onecolor/ZentriOneColorGame.h"
#include "activities/common/SceneKit.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/anim/Material.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/HtmlColor.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace ZentriExerciseOneColor {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

constexpr const char* kColorNames[] = {"red",   "blue",  "yellow", "purple", "green", "orange",
                                       "white", "black", "gray",   "pink",   "brown"};

Engine::Color Named(const char* name) {
  return Engine::TryParseHtmlColor(name).value_or(Engine::Color::white());
}

Engine::Color Lighter(Engine::Color c, float by) {
  return {c.r + (1 - c.r) * by, c.g + (1 - c.g) * by, c.b + (1 - c.b) * by, 1};
}

Engine::GameObject* Mascot(Engine::Transform* parent) {
  auto* model = Engine::GameObject::Create("kivo_onecolor", parent);
  Kit::TriggerAnimator(model, "kivo_onecolor",
                       {{"hi", 1.0f},
                        {"laugh", 1.0f},
                        {"action", 1.0f},
                        {"talk01", 1.5f},
                        {"talk02", 1.5f},
                        {"finish", 2.0f}});
  return model;
}

}  // namespace

void BuildScene(Engine::Scene) {
  auto* cameraObject = Engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Engine::AudioListener>();
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->orthographic = false;

  // The bucket stands 20 units before the camera, a little below the middle of the screen.
  auto* bucketRoot = Engine::GameObject::Create("BucketRoot");
  bucketRoot->SetActive(false);
  bucketRoot->transform()->SetPosition({2, -4, 20});
  auto* bucketAnimator = Kit::TriggerAnimator(bucketRoot, "bucket", {{"shake", 0.8f}});
  auto* bucket = Engine::GameObject::Create("Bucket", bucketRoot->transform());
  bucket->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Engine::Material::Create("Standard"));
  bucket->AddComponent<Engine::BoxCollider>()->size = {8, 6, 4};
  auto* liquidObject = Engine::GameObject::Create("Liquid", bucketRoot->transform());
  liquidObject->transform()->SetLocalPosition({0, 2.5f, 0});
  auto* volume = liquidObject->AddComponent<Engine::LiquidVolume>();
  volume->level = 0.8f;
  auto* water = Engine::GameObject::Create("WaterParticle", bucketRoot->transform());
  water->transform()->SetLocalPosition({0, 3, 0});
  auto* splash = Kit::Effect("Splash", water->transform());
  Kit::Effect("Wave01", splash->transform());
  Kit::Effect("Wave02", splash->transform());
  auto* liquid = bucketRoot->AddComponent<ZentriOneColorBacketLiquid>();
  liquid->waterParticle = water;
  liquid->liquid = volume;
  for (const char* name : kColorNames) {
    liquid->waveColor01.push_back(Lighter(Named(name), 0.2f));
    liquid->waveColor02.push_back(Lighter(Named(name), 0.5f));
  }

  auto* plane = Engine::GameObject::Create("PopUpPlane");
  plane->transform()->SetPosition({2, 3, 20});
  plane->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Engine::Material::Create("Unlit/Texture"));
  plane->SetActive(false);

  auto* canvas = Kit::Canvas("UI_DragItem");
  auto* root = canvas->transform();
  auto* canvasRect = root->GetComponent<Engine::RectTransform>();

  // The colour sign at the top, one child per colour name.
  auto* sign = Kit::Rect("ColorSign", root, {80, 215}, {320, 80});
  for (const char* name : kColorNames) {
    auto* text = Kit::Text(name, sign, {}, {320, 80});
    text->SetText(name);
    text->SetFontSize(56);
    text->SetColor(Named(name));
    text->gameObject()->SetActive(false);
  }

  // The wooden panel: the four pictures and the palette.
  auto* panel = Kit::Image("Panel", root, {-280, 0}, {240, 470});  // clear of the back button
  Theme::SetProp(panel, Theme::Prop::Frame, {0.76f, 0.6f, 0.42f, 1});
  panel->raycastTarget = false;
  auto* pictures = Kit::Rect("Pictures", panel->transform(), {0, 40}, {240, 380});
  auto* palette = Kit::Rect("Palette", panel->transform(), {0, -200}, {240, 50});
  for (int i = 0; i < 4; ++i) {
    auto* swatch = Kit::Image("Swatch" + std::to_string(i), palette, {-75.0f + 50.0f * i, 0}, {40, 40});
    swatch->raycastTarget = false;
    swatch->gameObject()->SetActive(false);
  }

  // The drag copy rests below the canvas: after a miss it keeps its image there, out of sight.
  auto* dragCopy = Kit::Image("PopUpObj", root, {0, -2000}, {110, 110});
  dragCopy->raycastTarget = false;
  dragCopy->SetEnabled(false);

  std::vector<Engine::Ref<ZentriOneColorDragImage>> list;
  const Engine::Vector2 places[4] = {{-55, 95}, {55, 95}, {-55, -35}, {55, -35}};
  for (int i = 0; i < 4; ++i) {
    auto* image = Kit::Image("Picture" + std::to_string(i), pictures, places[i], {100, 100});
    image->gameObject()->SetActive(false);
    auto* done = Kit::Text("Done", image->transform(), {35, -35}, {30, 30});
    done->SetText("✓");
    done->gameObject()->SetActive(false);
    auto* shadow = Kit::Image("Shadow", image->transform(), {4, -4}, {100, 100});
    shadow->SetSprite(Theme::RoundedSprite(Engine::Color::white()));
    shadow->SetColor(Engine::Color{0, 0, 0, 0.2f});
    shadow->raycastTarget = false;
    auto* alert = Kit::Image("Alert", image->transform(), {}, {100, 100});
    alert->raycastTarget = false;
    auto* picture = image->gameObject()->AddComponent<ZentriOneColorDragImage>();
    picture->thisImage = image;
    picture->shadow = shadow;
    picture->alertimage = alert;
    picture->alertIamgeObj = alert->gameObject();
    picture->mainCanvas = canvasRect;
    picture->popUpObj = dragCopy->rectTransform();
    picture->popUpObImage = dragCopy;
    picture->popUpPlane = plane->transform();
    list.emplace_back(picture);
  }
  for (auto& picture : list) picture->gameObject()->SetActive(true);

  auto* hintArrow = Kit::Text("HintArrow", root, {}, {60, 60});
  hintArrow->SetText("↓");
  hintArrow->raycastTarget = false;
  hintArrow->gameObject()->SetActive(false);
  auto* hint = Kit::Image("HintObj", root, {}, {100, 100});
  hint->raycastTarget = false;
  hint->gameObject()->SetActive(false);
  std::vector<Engine::Ref<Engine::Transform>> path;
  for (Engine::Vector2 at : {Engine::Vector2{-200, 120}, Engine::Vector2{-50, 160}, Engine::Vector2{40, 80}})
    path.emplace_back(Kit::Rect("HintPath", root, at, {10, 10}));
  auto* hintDes = Kit::Rect("HintDes", root, {40, -60}, {10, 10});

  auto* back = Kit::BackButton(root);

  auto* generatorObject = Engine::GameObject::Create("Generator");
  generatorObject->SetActive(false);
  auto* generator = generatorObject->AddComponent<ZentriOneColorDragImagesGenerator>();
  generator->generateParent = pictures;
  generatorObject->SetActive(true);

  dragCopy->gameObject()->SetActive(false);
  auto* dip = dragCopy->gameObject()->AddComponent<ZentriOneColorDropNPopupImage>();
  dip->bucketAnimator = bucketAnimator;
  dip->popUpPlane = plane->transform();
  dip->backetLiquid = liquid;
  dip->dragItemCanvas = canvasRect;
  dragCopy->gameObject()->SetActive(true);

  auto* kivoObject = Engine::GameObject::Create("Kivo");
  kivoObject->SetActive(false);
  kivoObject->transform()->SetPosition({-6, -5, 22});
  auto* kivo = kivoObject->AddComponent<ZentriOneColorMainKivoCharacter>();
  kivo->kivoMainCharacter = std::make_shared<Engine::TemplateAsset>("kivo_onecolor", &Mascot);
  kivo->dragImageList = list;
  kivo->hintArrow = hintArrow->rectTransform();
  kivo->hintObj = hint;
  kivo->hintPath = path;
  kivo->hintDes = hintDes;
  kivoObject->SetActive(true);

  auto* managerObject = Engine::GameObject::Create("GameManager");
  managerObject->SetActive(false);
  auto* line = managerObject->AddComponent<LineDataCollection>();
  line->SetCanvasRect(canvasRect->rect());
  auto* m = managerObject->AddComponent<ZentriOneColorGameManager>();
  m->palette = palette;
  m->colorSign = sign;
  m->generator = generator;
  m->kivo = kivo;
  m->lineData = line;
  m->backButton = back;
  managerObject->SetActive(true);
  bucketRoot->SetActive(true);
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentriPaintBucketSgle>("MasterTableZentriPaintBucketSgle");
}

}  // namespace ZentriExerciseOneColor
