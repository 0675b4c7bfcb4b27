/*
 * Builds the stem and nature writing scene in code and registers it, with its two content tables,
 * under one scene name. Build makes the main camera and sky first, then the manager on a
 * switched-off object, then the views around it, and switches the manager on at the end. Pictures
 * and trains are placed in world units, while the painting lies on the canvas in canvas units. A
 * second camera, far to the side, draws only the brush layer, and the painting's plane and brush
 * both hold that same camera.
 */
#include "activities/reading_writing/stem_nature_writing/StemNatureWritingScene.h"

#include <algorithm>
#include <string>

#include "activities/common/SceneKit.h"
#include "activities/common/WorldWords.h"
#include "activities/reading_writing/stem_nature_writing/StemNatureWriting.h"
#include "activities/reading_writing/writing_frame/WritingCursor.h"
#include "engine/device/VeskCamera.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "masterdata/zentri/ZentriTables.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

using Lessons::ContentRowLookup;

namespace StemNatureWriting {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// Splits the world between the two cameras: the brush camera draws this layer alone, and the main
// camera's mask takes everything except it. An object of the brush set left off this layer would
// not be painted.
constexpr int kBrushLayer = 20;
// The world camera's half height, the word cars' top in the world and the room between them and
// the sheet, in canvas units.
constexpr float kCameraSize = 5;
// The word car's centre height plus half its 1.4 height, so -2.4. The numbers repeat those in
// BuildKeywordTrain, and a change to the train's height or the cars' size has to be made in both
// places.
constexpr float kCarTop = -3.1f + 0.7f;
constexpr float kSheetGap = 12;

// The position is local, so under a parent it is an offset from that parent. A null parent is used
// for the scene's top-level objects.
GameObject* WorldObject(std::string name, Engine::Transform* parent, Vector3 local) {
  auto* object = GameObject::Create(std::move(name), parent);
  object->transform()->SetLocalPosition(local);
  return object;
}

// Sliced drawing lets `size` set the extent without stretching the rounded corners. A higher order
// is drawn over a lower one, which the brush set relies on. Callers may swap the sprite
// afterwards, as the sky does.
Engine::SpriteRenderer* Picture(GameObject* object, Engine::Color fill, Engine::Vector2 size, int order = 0) {
  auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
  renderer->sprite = Theme::RoundedSprite(fill);
  renderer->drawMode = Engine::SpriteDrawMode::Sliced;
  renderer->size = size;
  renderer->sortingOrder = order;
  return renderer;
}

// A 3D text over a world picture of `area` (world units), drawn at `fontSize` canvas units.
Engine::TextMesh* Label(GameObject* object, Engine::Color color, float size, Engine::Vector2 area,
                        int fontSize) {
  auto* mesh = object->AddComponent<Engine::TextMesh>();
  mesh->anchor = Engine::TextAnchor::MiddleCenter;
  mesh->alignment = Engine::TextAlignment::Center;
  mesh->characterSize = size;
  // The mesh's own font size is fixed and `size` scales it; the `fontSize` argument goes to
  // WorldWords alone.
  mesh->fontSize = 48;
  mesh->color = color;
  Activities::WorldWords::Show(object, area, fontSize);
  return mesh;
}

// Both frames stand on the same spot. Their order in questionViews matters, because it is read by
// index: 0 is the square picture and 1 the full one.
void BuildQuestions() {
  auto* root = WorldObject("Questions", nullptr, {-5, 1.6f, 0});
  auto* questions = root->AddComponent<QuestionsView>();
  for (bool full : {false, true}) {
    auto* frame = WorldObject(full ? "FullPicture" : "Picture", root->transform(), {0, 0, 0});
    auto* renderer = frame->AddComponent<Engine::SpriteRenderer>();
    renderer->drawMode = Engine::SpriteDrawMode::Sliced;
    renderer->size = full ? Engine::Vector2{8, 4} : Engine::Vector2{3.2f, 3.2f};
    // Takes its width and height from the renderer, so the touch area follows the picture when the
    // size above changes.
    frame->AddComponent<Engine::BoxCollider>()->size = {renderer->size.x, renderer->size.y, 0.2f};
    Kit::TriggerAnimator(frame, "Picture", {{"show", 0.3f}, {"hide", 0.3f}});
    auto* view = frame->AddComponent<QuestionView>();
    view->isFull = full;
    questions->questionViews.push_back(view);
  }
}

// Returns the rails, not the train, for the manager's railWayObject. The rails' top is -3.95 +
// 0.15 = -3.8, just where the cars end at -3.1 - 0.7, so moving one means moving the other.
GameObject* BuildKeywordTrain() {
  // The rails run just under the cars: the cars stand on them, never over them.
  auto* rails = WorldObject("Railway", nullptr, {0, -3.95f, 0.1f});
  // Wide enough to run past both edges of the widest screen.
  Picture(rails, Theme::kPanel, {60, 0.3f});
  auto* trainObject = WorldObject("KeywordTrain", nullptr, {0, -3.1f, 0});
  auto* train = trainObject->AddComponent<KeywordTrainView>();
  // Its cars wait and leave wholly off the screen.
  train->startLocalPosX = 14;
  // The cars reach 4.2 units to each side of the train's centre. At 14 the nearest edge is
  // therefore at 9.8, past the 8.9 that a 16:9 view shows at a half height of 5.
  train->endLocalPosX = -14;
  train->animator = Kit::TriggerAnimator(
      trainObject, "KeywordTrain",
      {{"move_start", 0.3f}, {"move_end", 0.3f}, {"success", 0.5f}, {"fail_l", 0.5f}, {"fail_r", 0.5f}});
  // The left car comes first in keywordTrainCarViews. With centres at -2.2 and 2.2 and a width of
  // 4, the cars leave a gap of 0.4 between them.
  for (bool left : {true, false}) {
    auto* carObject =
        WorldObject(left ? "LeftCar" : "RightCar", trainObject->transform(), {left ? -2.2f : 2.2f, 0, 0});
    Picture(carObject, Theme::kButton, {4, 1.4f});
    auto* car = carObject->AddComponent<KeywordTrainCarView>();
    car->isLeftCar = left;
    car->collider = carObject->AddComponent<Engine::BoxCollider>();
    // The view holds the collider under a more general type, so the size needs a cast; it is valid
    // because a BoxCollider was added on the line above.
    static_cast<Engine::BoxCollider*>(car->collider.Get())->size = {4, 1.4f, 0.2f};
    car->animator = Kit::TriggerAnimator(carObject, "Car", {{"touch", 0.3f}, {"affordance", 0.5f}});
    // The camera looks along positive z, so the words at -0.1 lie in front of the outline at
    // -0.05, and both in front of the car's picture.
    car->text = Label(WorldObject("Text", carObject->transform(), {0, 0, -0.1f}), Theme::kLightInk, 0.1f,
                      {4, 1.4f}, 84);
    // The outline stays a 3D text only: the label's own halo outlines the words.
    auto* outline = WorldObject("Outline", carObject->transform(), {0, 0, -0.05f});
    auto* outlineMesh = outline->AddComponent<Engine::TextMesh>();
    outlineMesh->anchor = Engine::TextAnchor::MiddleCenter;
    outlineMesh->alignment = Engine::TextAlignment::Center;
    // Slightly larger than the 0.1 of the words, so the dark copy shows around them from behind.
    outlineMesh->characterSize = 0.105f;
    outlineMesh->fontSize = 48;
    outlineMesh->color = Theme::kDarkInk;
    car->textOutline = outline;
    car->correctParticle = Kit::Effect("CorrectFX", carObject->transform());
    car->defaultColor = Theme::kLightInk;
    car->correctColor = Theme::kAccent;
    train->keywordTrainCarViews.push_back(car);
  }
  return rails;
}

// The cars made in this function are templates: the train shows copies, letter i from template i %
// 2. Letter and chain must be children of the car, so that each copy gets its own.
void BuildAlphabetTrain() {
  auto* trainObject = WorldObject("AlphabetTrain", nullptr, {-2, -3.1f, 0});
  auto* train = trainObject->AddComponent<AlphabetTrainView>();
  // Two car templates in turn: a cream car, then a pale blue one.
  const Engine::Color fills[] = {Theme::kLightPanel, {0.86f, 0.93f, 1, 1}};
  for (int t = 0; t < 2; ++t) {
    auto* carObject = WorldObject("AlphabetCar" + std::to_string(t), trainObject->transform(), {});
    Picture(carObject, fills[t], {1, 1});
    auto* car = carObject->AddComponent<AlphabetTrainCarView>();
    car->letter = Label(WorldObject("Letter", carObject->transform(), {0, 0, -0.1f}), Theme::kDarkInk, 0.1f,
                        {1, 1}, 72);
    // Spans 0.43 to 0.63 from the car's centre and so crosses its right edge at 0.5. Lying
    // slightly behind the car, its inner end is covered by the picture.
    auto* chain = WorldObject("Chain", carObject->transform(), {0.53f, 0, 0.05f});
    Picture(chain, Theme::kPanel, {0.2f, 0.1f});
    car->chain = chain;
    car->animator = Kit::TriggerAnimator(
        carObject, "AlphabetCar",
        {{"move", 0.3f}, {"idle", 0.3f}, {"complete_one", 0.4f}, {"complete_all", 0.4f}});
    train->carTemplates.emplace_back(car);
  }
  auto* background = WorldObject("WritingBackground", nullptr, {0, 0, 1});
  auto* view = background->AddComponent<WritingBackgroundView>();
  view->animators.push_back(
      Kit::TriggerAnimator(background, "WritingBackground", {{"show", 0.5f}, {"hide", 0.5f}}));
}

// The brush camera far off the world: its brushes, the clear object and the letter's mask, which
// keeps paint only inside the letter.
StemNatureWritingBrush* BuildBrush(StemNatureWritingPlane* plane) {
  auto* cameraObject = WorldObject("BrushCamera", nullptr, {100, 0, -10});
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;
  // Earlier pixels stay from frame to frame, which lets single dots build up into a stroke. Wiping
  // them is left to the clear object.
  camera->clearFlags = Engine::CameraClearFlags::Nothing;
  camera->cullingMask = 1 << kBrushLayer;
  camera->depth = -1;
  auto* root = WorldObject("Brushes", nullptr, {100, 0, 0});
  // Equal to the camera's half height, so local coordinates from -1 to 1 span its square view. The
  // 0.16 dot becomes 0.8 units wide, 8 percent of the 10 unit view.
  root->transform()->SetLocalScale({5, 5, 1});
  auto* brush = root->AddComponent<StemNatureWritingBrush>();
  brush->brushCamera = camera;
  auto* dot = WorldObject("Brush", root->transform(), {});
  dot->SetLayer(kBrushLayer);
  Picture(dot, Engine::Color::white(), {0.16f, 0.16f}, 0);
  brush->brushes.push_back(dot->transform());
  // Stands outside the scaled root, so its 12 units are real ones and overlap the 10 unit view on
  // all sides. Order 1 puts it over the dot.
  auto* clear = WorldObject("Clear", nullptr, {100, 0, 0});
  clear->SetLayer(kBrushLayer);
  // The rounded sprite is replaced by a plain white one, so the corners are covered too.
  Picture(clear, Engine::Color::white(), {12, 12}, 1)->sprite =
      Engine::Sprite::FromTexture(Engine::Texture2D::whiteTexture());
  brush->clearObject = clear;
  auto* mask = WorldObject("BrushMask", nullptr, {100, 0, 0});
  mask->SetLayer(kBrushLayer);
  // Fits the 10 unit view exactly and is drawn last, over both the dot and the clear object.
  auto* maskRenderer = Picture(mask, Engine::Color::white(), {10, 10}, 2);
  maskRenderer->sprite = Engine::Sprite::FromTexture(Engine::Texture2D::whiteTexture());
  plane->brushCamera = camera;
  plane->brushMask = maskRenderer;
  return brush;
}

void BuildPainting(Engine::Transform* canvas) {
  // The sheet stands clear above the word cars (their tops at kCarTop in the world) at every
  // screen shape: the wider the screen, the more canvas units a world unit takes.
  const float unitsPerWorld = Kit::ScreenInUnits().y / (2 * kCameraSize);
  // The centre height at which the sheet's lower edge stands kSheetGap above the cars; 160 is half
  // the sheet. On a canvas 600 units high a world unit is 60, which gives -2.4 * 60 + 12 + 160 =
  // 28.
  const float lowest = kCarTop * unitsPerWorld + kSheetGap + 160;
  // Takes the higher of 20 and that limit: 28 on a canvas 600 units high, but 20 at 720, where the
  // limit is only -0.8. The screen is measured once, while the scene is built.
  auto* root = Kit::Rect("Painting", canvas, {230, std::max(20.0f, lowest)}, {320, 320});
  auto* plane = root->gameObject()->AddComponent<StemNatureWritingPlane>();
  auto* view = root->gameObject()->AddComponent<StemNatureWritingView>();
  view->animator = Kit::TriggerAnimator(root->gameObject(), "Painting", {{"show", 0.3f}, {"hide", 0.3f}});
  // The sheet the letters are painted on.
  auto* board = Kit::Image("Board", root, {0, 0}, {320, 320});
  // None of the sheet's images takes raycasts, so the layers do not catch touches meant for the
  // painting.
  board->raycastTarget = false;
  Theme::SetProp(board, Theme::Prop::Paper, Engine::Color::white());
  // Canvas children are drawn in the order they are made, so from here on each image lies over the
  // ones before: letter, marks, body, outline, then the masked background.
  view->alphabetImage = Kit::Image("Alphabet", root, {}, {320, 320});
  view->alphabetImage->raycastTarget = false;
  // Shown once the row gives it the keyword's letters.
  view->alphabetImage->SetEnabled(false);
  auto* raw = Kit::Rect("Marks", root, {}, {320, 320})->gameObject()->AddComponent<Engine::RawImage>();
  raw->raycastTarget = false;
  raw->SetEnabled(false);
  view->rawImage = raw;
  // View and plane share this one image, so switching it on or changing its texture through either
  // shows in both.
  plane->rawImage = raw;
  auto* body = Kit::Rect("Body", root, {}, {320, 320})->gameObject()->AddComponent<Engine::RawImage>();
  body->raycastTarget = false;
  // Shown with the marks, once a letter is painted on.
  body->SetEnabled(false);
  plane->body = body;
  view->outlineImage = Kit::Image("Outline", root, {}, {320, 320});
  view->outlineImage->SetColor({0.2f, 0.25f, 0.4f, 0.35f});
  view->outlineImage->SetEnabled(false);
  view->outlineImage->raycastTarget = false;
  view->outlineAnimator =
      Kit::TriggerAnimator(view->outlineImage->gameObject(), "Outline", {{"affordance", 0.5f}});
  view->maskWithBgImage = Kit::Image("MaskWithBg", root, {}, {320, 320});
  view->maskWithBgImage->SetColor(Theme::kLightPanel);
  view->maskWithBgImage->raycastTarget = false;
  view->maskWithBgImage->SetEnabled(false);
  view->completeParticle = Kit::Effect("CompleteFX", root);
  // A brush colour needs a channel well below white, because the coverage measure takes near-white
  // cells for unpainted ones.
  view->brushColors = {Engine::Color{0.91f, 0.30f, 0.24f, 1}, Engine::Color{0.18f, 0.45f, 0.85f, 1},
                       Engine::Color{0.20f, 0.66f, 0.33f, 1}};
  // The same threshold, in percent, for every entry. One that even a fully painted letter could
  // not reach is lowered to that letter's full coverage.
  view->completePercents.fill(60);
  auto* brush = BuildBrush(plane);
  brush->rect = root;
  view->brush = brush;
  view->Plane = plane;
}

void Build(Engine::Scene) {
  auto* camera = Kit::OrthographicCamera({0, 0, -10}, kCameraSize);
  camera->gameObject()->AddComponent<VeskCamera>();
  camera->cullingMask = ~(1 << kBrushLayer);
  // A daytime sky behind the pictures and trains.
  auto* sky = WorldObject("Sky", nullptr, {0, 0, 5});
  Picture(sky, Engine::Color::white(), {24, 12}, -100)->sprite =
      Theme::DaySceneSprite({0.75f, 0.88f, 0.98f, 1});

  auto* managerObject = GameObject::Create("StemNatureWritingManager");
  // Switched off while the parts are made, so the manager starts only at SetActive(true) below,
  // when the views, rails, back button and gauge exist. Anything it needs at the start has to be
  // built before that line.
  managerObject->SetActive(false);
  auto* manager = managerObject->AddComponent<StemNatureWritingManager>();
  BuildQuestions();
  manager->railWayObject = BuildKeywordTrain();
  BuildAlphabetTrain();

  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  BuildPainting(root);
  manager->backButton = Kit::BackButton(root);
  manager->countingUI = Kit::Gauge(root);
  WritingFrame::HintCursor(root);
  managerObject->SetActive(true);
}

}  // namespace

void RegisterScene() {
  // One scene serves both tables, and the opened row's table decides between them. The name is the
  // key the scene is loaded by, so it must change together with its callers.
  Engine::SceneManager::RegisterScene("Stem_Nature_Writing", &Build);
  ContentRowLookup::Use<Orvane::MasterTableZentri2StemWriting>("MasterTableZentri2StemWriting");
  ContentRowLookup::Use<Orvane::MasterTableZentri2NatureWriting>("MasterTableZentri2NatureWriting");
}

}  // namespace StemNatureWriting
