#include "activities/colour/onecolor/OneColorScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "activities/colour/onecolor/ZentriOneColorGame.h"
#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeCharacters.h"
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
#include "platform/scene/Screen.h"

using Lessons::ContentRowLookup;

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

// `sprite` drawn on `object`, `size` world units across.
Engine::SpriteRenderer* Picture(Engine::GameObject* object, std::shared_ptr<Engine::Sprite> sprite,
                                Engine::Vector2 size) {
  auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->drawMode = Engine::SpriteDrawMode::Sliced;
  renderer->size = size;
  return renderer;
}

// The 3D layer: the camera's distance to the bucket, the mascot and the picture plane, and the
// kit's sizes in world units there.
constexpr float kDepth = 14;
constexpr float kCameraHeight = 1;
// The bucket's picture: the body fills the lower 224 of 300 pixels, the handle rises above its rim.
constexpr float kBucketPixelsHigh = 300, kBucketRimPixel = 194;
constexpr Engine::Vector2 kBucketSize{6.5f, 5.7f * kBucketPixelsHigh / 224};
constexpr Engine::Vector2 kKivoSize{5, 6};
// Where the bucket and the mascot stand across the screen, in the canvas's units.
constexpr float kBucketX = 260, kKivoX = -10;
// The rim of the bucket's paint, in world height: the picture plane dips to just under it.
constexpr float kRimY = 0;

// World units per canvas unit at the layer's depth (the camera's vertical field of view, the
// canvas scaled as the kit scales it).
float WorldPerUnit() {
  auto units = Kit::ScreenInUnits();
  float half = kDepth * std::tan(30.0f * 3.14159265f / 180);
  return units.y > 0 ? 2 * half / units.y : 0.03f;
}

}  // namespace

// A wide metal bucket with a wire handle, full to its rim with the paint of its liquid, the paint
// running down its front.
void BucketPicture::LateUpdate() {
  if (!picture || !liquid) return;
  Engine::Color paint = liquid->layers.empty() ? liquid->liquidColor1 : liquid->layers.front().color;
  paint.a = 1;
  if (drawn_ && paint == drawnColor_) return;
  const Engine::Color outline{0.2f, 0.16f, 0.22f, 1}, metal{0.78f, 0.8f, 0.85f, 1},
      shade{0.62f, 0.64f, 0.7f, 1};
  EngineCore::UI::PixelPainter p(256, static_cast<int>(kBucketPixelsHigh));
  // The wire handle stands up over the rim, hooked into two ears at its ends.
  p.Arc({128, 186}, 106, 10, 4, 176, outline);
  p.Arc({128, 186}, 106, 4, 6, 174, shade);
  const Engine::Vector2 body[] = {{22, 194}, {234, 194}, {206, 8}, {50, 8}};
  p.Polygon(body, outline);
  const Engine::Vector2 inner[] = {{30, 188}, {226, 188}, {200, 14}, {56, 14}};
  p.Polygon(inner, metal);
  const Engine::Vector2 side[] = {{186, 188}, {226, 188}, {200, 14}, {176, 14}};
  p.Polygon(side, shade);
  p.RoundedBox({44, 60, 168, 16}, 6, outline);
  p.RoundedBox({46, 63, 164, 10}, 5, shade);
  p.RoundedBox({60, 96, 14, 70}, 7, Engine::Color{1, 1, 1, 0.5f});
  p.Ellipse({128, 194}, {108, 24}, outline);
  p.Ellipse({128, 194}, {100, 19}, metal);
  p.Ellipse({128, 193}, {92, 15}, paint);
  p.RoundedBox({150, 120, 18, 74}, 9, paint);
  p.Circle({159, 120}, 11, paint);
  p.RoundedBox({96, 150, 12, 44}, 6, paint);
  for (float x : {24.0f, 232.0f}) {
    p.Circle({x, 190}, 9, outline);
    p.Circle({x, 190}, 5, metal);
  }
  picture->sprite = Engine::Sprite::FromTexture(p.ToTexture());
  drawnColor_ = paint;
  drawn_ = true;
}

namespace {

Engine::GameObject* Mascot(Engine::Transform* parent) {
  auto* model = Engine::GameObject::Create("kivo_onecolor", parent);
  Picture(model, Theme::CharacterSprite("kivo"), kKivoSize);
  Kit::TriggerAnimator(model, "kivo_onecolor",
                       {{"hi", 1.0f},
                        {"laugh", 1.0f},
                        {"action", 1.0f},
                        {"talk01", 1.5f},
                        {"talk02", 1.5f},
                        {"finish", 2.0f}});
  return model;
}

// The wall behind, past every screen's edges at the layer's depth.
void BuildBackdrop() {
  auto* backdrop = Engine::GameObject::Create("Backdrop");
  backdrop->transform()->SetPosition({0, kCameraHeight, 3 * kDepth});
  Picture(backdrop, Theme::DaySceneSprite({0.95f, 0.85f, 0.7f, 1}), {130, 52})->sortingOrder = -100;
}

// The bucket's parts the scene hands on.
struct Bucket {
  Engine::GameObject* root;
  Engine::Animator* animator;
  ZentriOneColorBacketLiquid* liquid;
};

// The bucket stands right of the middle, its paint's rim at kRimY; it waits inactive until the
// scene is whole.
Bucket BuildBucket(float unit) {
  auto* bucketRoot = Engine::GameObject::Create("BucketRoot");
  bucketRoot->SetActive(false);
  const float bucketY = kRimY - kBucketSize.y * (kBucketRimPixel / kBucketPixelsHigh - 0.5f);
  bucketRoot->transform()->SetPosition({kBucketX * unit, bucketY, kDepth});
  auto* bucketAnimator = Kit::TriggerAnimator(bucketRoot, "bucket", {{"shake", 0.8f}});
  auto* bucket = Engine::GameObject::Create("Bucket", bucketRoot->transform());
  bucket->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Engine::Material::Create("Standard"));
  bucket->AddComponent<Engine::BoxCollider>()->size = {kBucketSize.x, kBucketSize.y, 4};
  auto* liquidObject = Engine::GameObject::Create("Liquid", bucketRoot->transform());
  liquidObject->transform()->SetLocalPosition({0, kRimY - bucketY, 0});
  auto* volume = liquidObject->AddComponent<Engine::LiquidVolume>();
  volume->level = 0.8f;
  auto* look = bucketRoot->AddComponent<BucketPicture>();
  look->liquid = volume;
  look->picture = Picture(bucket, nullptr, kBucketSize);
  auto* water = Engine::GameObject::Create("WaterParticle", bucketRoot->transform());
  water->transform()->SetLocalPosition({0, kRimY - bucketY, 0});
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

  return {bucketRoot, bucketAnimator, liquid};
}

Engine::GameObject* BuildPicturePlane(float unit) {
  // The picture plane hangs over the bucket. It lies flat, as a plane is scaled (x and z); its
  // picture is a quad stood up in it, ten units a side before the plane's scale.
  auto* plane = Engine::GameObject::Create("PopUpPlane");
  plane->transform()->SetPosition({kBucketX * unit, kRimY + 3.2f, kDepth - 1});
  plane->transform()->SetEulerAngles({-90, 0, 0});
  auto* quad = Engine::GameObject::Create("Quad", plane->transform());
  quad->transform()->SetLocalEulerAngles({90, 0, 0});
  quad->transform()->SetLocalScale({10, 10, 1});
  quad->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Engine::Material::Create("Unlit/Texture"));
  plane->SetActive(false);

  return plane;
}

Engine::RectTransform* BuildColorSign(Engine::Transform* root) {
  // The colour sign over the bucket, one child per colour name: a plate with a splash of the
  // colour and its name.
  auto* sign = Kit::Rect("ColorSign", root, {kBucketX, 190}, {300, 90});
  for (const char* name : kColorNames) {
    auto* plate = Kit::Image(name, sign, {}, {300, 90});
    Theme::SetProp(plate, Theme::Prop::Plate, {0.99f, 0.96f, 0.88f, 1});
    plate->raycastTarget = false;
    auto* blob = Kit::Image("Splash", plate->transform(), {-100, 0}, {64, 64});
    Theme::SetProp(blob, Theme::Prop::Lamp, Named(name));
    blob->raycastTarget = false;
    auto* text = Kit::Text("Name", plate->transform(), {36, 0}, {190, 76});
    text->SetText(name);
    text->SetFontSize(52);
    Theme::StyleLabel(text, {0.99f, 0.96f, 0.88f, 1});
    plate->gameObject()->SetActive(false);
  }

  return sign;
}

constexpr float kPictureSide = 110;

// The panel's holders of the pictures and the palette.
struct Panel {
  Engine::RectTransform* pictures;
  Engine::RectTransform* palette;
};

Panel BuildPanel(Engine::Transform* root) {
  // The wooden panel: the four pictures and the palette.
  // Its left edge clear of the back button; as high as its two rows of pictures and the palette.
  auto* panel = Kit::Image("Panel", root, {-270, -5}, {260, 390});
  Theme::SetProp(panel, Theme::Prop::Frame, {0.76f, 0.6f, 0.42f, 1});
  panel->raycastTarget = false;
  auto* pictures = Kit::Rect("Pictures", panel->transform(), {}, {260, 300});
  auto* palette = Kit::Rect("Palette", panel->transform(), {0, -150}, {240, 50});
  for (int i = 0; i < 4; ++i) {
    auto* swatch = Kit::Image("Swatch" + std::to_string(i), palette, {-75.0f + 50.0f * i, 0}, {40, 40});
    swatch->raycastTarget = false;
    swatch->gameObject()->SetActive(false);
  }

  return {pictures, palette};
}

Engine::Image* BuildDragCopy(Engine::Transform* root) {
  // The drag copy rests below the canvas: after a miss it keeps its image there, out of sight.
  auto* dragCopy = Kit::Image("PopUpObj", root, {0, -2000}, {110, 110});
  dragCopy->raycastTarget = false;
  dragCopy->SetEnabled(false);

  return dragCopy;
}

std::vector<Engine::Ref<ZentriOneColorDragImage>> BuildPictures(Engine::RectTransform* pictures,
                                                                Engine::RectTransform* canvasRect,
                                                                Engine::Image* dragCopy,
                                                                Engine::GameObject* plane) {
  std::vector<Engine::Ref<ZentriOneColorDragImage>> list;
  const Engine::Vector2 places[4] = {{-58, 105}, {58, 105}, {-58, -25}, {58, -25}};
  for (int i = 0; i < 4; ++i) {
    // The shadow is drawn before its picture, so that it lies under it and does not grey it.
    auto* shadow = Kit::Image("Shadow" + std::to_string(i), pictures, places[i] + Engine::Vector2{4, -4},
                              {kPictureSide, kPictureSide});
    auto* image =
        Kit::Image("Picture" + std::to_string(i), pictures, places[i], {kPictureSide, kPictureSide});
    image->gameObject()->SetActive(false);
    auto* done = Kit::Text("Done", image->transform(), {38, -38}, {32, 32});
    done->SetText("✓");
    done->gameObject()->SetActive(false);
    shadow->SetSprite(Theme::RoundedSprite(Engine::Color::white()));
    shadow->SetColor(Engine::Color{0, 0, 0, 0.2f});
    shadow->raycastTarget = false;
    auto* alert = Kit::Image("Alert", image->transform(), {}, {kPictureSide, kPictureSide});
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

  return list;
}

// The hint: the arrow over the first picture and the picture's path into the bucket.
struct Hint {
  Engine::RectTransform* hintArrow;
  Engine::Image* hint;
  std::vector<Engine::Ref<Engine::Transform>> path;
  Engine::RectTransform* hintDes;
};

Hint BuildHint(Engine::Transform* root, Engine::RectTransform* pictures, float unit) {
  // The arrow lies among the pictures, where the first one stands, and points down at it.
  auto* hintArrow = Kit::Rect("HintArrow", pictures, {}, {60, 60});
  auto* arrow = Kit::Text("Arrow", hintArrow, {0, 90}, {70, 70});
  arrow->SetText("↓");
  arrow->SetFontSize(60);
  arrow->SetColor({0.16f, 0.12f, 0.1f, 1});
  arrow->raycastTarget = false;
  hintArrow->gameObject()->SetActive(false);
  auto* hint = Kit::Image("HintObj", root, {}, {kPictureSide, kPictureSide});
  hint->raycastTarget = false;
  hint->gameObject()->SetActive(false);
  // From the first picture up over the mascot and down into the bucket's paint.
  const float rim = (kRimY - kCameraHeight) / unit;
  std::vector<Engine::Ref<Engine::Transform>> path;
  for (Engine::Vector2 at :
       {Engine::Vector2{-230, 150}, Engine::Vector2{0, 200}, Engine::Vector2{kBucketX - 40, rim + 110}})
    path.emplace_back(Kit::Rect("HintPath", root, at, {10, 10}));
  auto* hintDes = Kit::Rect("HintDes", root, {kBucketX, rim + 10}, {10, 10});

  return {hintArrow, hint, path, hintDes};
}

ZentriOneColorDragImagesGenerator* BuildGenerator(Engine::RectTransform* pictures) {
  auto* generatorObject = Engine::GameObject::Create("Generator");
  generatorObject->SetActive(false);
  auto* generator = generatorObject->AddComponent<ZentriOneColorDragImagesGenerator>();
  generator->generateParent = pictures;
  generatorObject->SetActive(true);

  return generator;
}

void BuildDip(Engine::Image* dragCopy, const Bucket& bucket, Engine::GameObject* plane,
              Engine::RectTransform* canvasRect) {
  dragCopy->gameObject()->SetActive(false);
  auto* dip = dragCopy->gameObject()->AddComponent<ZentriOneColorDropNPopupImage>();
  dip->bucketAnimator = bucket.animator;
  dip->popUpPlane = plane->transform();
  dip->backetLiquid = bucket.liquid;
  dip->dragItemCanvas = canvasRect;
  dragCopy->gameObject()->SetActive(true);
}

ZentriOneColorMainKivoCharacter* BuildKivo(float unit,
                                           const std::vector<Engine::Ref<ZentriOneColorDragImage>>& list,
                                           const Hint& hint) {
  auto* kivoObject = Engine::GameObject::Create("Kivo");
  kivoObject->SetActive(false);
  kivoObject->transform()->SetPosition({kKivoX * unit, kCameraHeight - 3.6f, kDepth + 0.5f});
  auto* kivo = kivoObject->AddComponent<ZentriOneColorMainKivoCharacter>();
  kivo->kivoMainCharacter = std::make_shared<Engine::TemplateAsset>("kivo_onecolor", &Mascot);
  kivo->dragImageList = list;
  kivo->hintArrow = hint.hintArrow;
  kivo->hintObj = hint.hint;
  kivo->hintPath = hint.path;
  kivo->hintDes = hint.hintDes;
  kivoObject->SetActive(true);

  return kivo;
}

}  // namespace

void BuildScene(Engine::Scene) {
  Kit::PerspectiveCamera({0, kCameraHeight, 0});
  const float unit = WorldPerUnit();
  BuildBackdrop();
  auto bucket = BuildBucket(unit);
  auto* plane = BuildPicturePlane(unit);
  auto stage = Kit::BuildStage({.canvas = "UI_DragItem", .gauge = false});
  auto* root = stage.root;
  auto* canvasRect = root->GetComponent<Engine::RectTransform>();
  auto* sign = BuildColorSign(root);
  auto panel = BuildPanel(root);
  auto* dragCopy = BuildDragCopy(root);
  auto list = BuildPictures(panel.pictures, canvasRect, dragCopy, plane);
  auto hint = BuildHint(root, panel.pictures, unit);
  auto* generator = BuildGenerator(panel.pictures);
  BuildDip(dragCopy, bucket, plane, canvasRect);
  auto* kivo = BuildKivo(unit, list, hint);
  stage.Activate();

  auto* managerObject = Engine::GameObject::Create("GameManager");
  managerObject->SetActive(false);
  auto* line = managerObject->AddComponent<LineDataCollection>();
  line->SetCanvasRect(canvasRect->rect());
  auto* m = managerObject->AddComponent<ZentriOneColorGameManager>();
  m->palette = panel.palette;
  m->colorSign = sign;
  m->generator = generator;
  m->kivo = kivo;
  m->lineData = line;
  m->backButton = stage.backButton;
  managerObject->SetActive(true);
  bucket.root->SetActive(true);
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentriPaintBucketSgle>("MasterTableZentriPaintBucketSgle");
}

}  // namespace ZentriExerciseOneColor
