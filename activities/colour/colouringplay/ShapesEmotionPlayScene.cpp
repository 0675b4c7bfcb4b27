/*
 * Builds the scene of the shapes play in code when the scene is loaded. Build creates the camera
 * and an inactive manager, fills the manager's references from the emotion view, the keyword view
 * and a front canvas, and activates it last. The shapes are only templates here, which the manager
 * instantiates in its own set-up. Object names and animator triggers set here must match the
 * strings the manager looks for.
 */
#include "activities/colour/colouringplay/ShapesEmotionPlayScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "activities/colour/colouringplay/ShapesEmotionPlay.h"
#include "activities/common/SceneKit.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace ShapesEmotionPlay {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Colouring::ColoringItem;
using Colouring::EmotionItem;
using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Zentri::ShapesColoringPlayManager;

namespace {

// The stage scale that fits a shape of the manager's size on the phone's screen.
constexpr float kStageScale = 0.55f;
// Shrinks a 512 slot to 230.4 and its offset of 470 to 211.5, so the two shapes stand side by side
// with about 192 between them.
constexpr float kKeywordScale = 0.45f;
// A keyword picture keeps its own size; its holder shrinks it to fit between a shape and the top
// of the screen.
constexpr float kKeywordPictureScale = 0.6f;

enum class Face { Happy, Sad, Angry, Surprised };

struct FaceLook {
  const char* name;
  Face face;
  Color skin;
};

// The order here is the order in the row, left to right; the tutorial hand starts at the first
// one.
const FaceLook kFaces[] = {{"happy", Face::Happy, {1, 0.85f, 0.2f, 1}},
                           {"sad", Face::Sad, {0.55f, 0.75f, 1, 1}},
                           {"angry", Face::Angry, {1, 0.45f, 0.35f, 1}},
                           {"surprised", Face::Surprised, {0.75f, 0.6f, 1, 1}}};

// A round face with eyes and a mouth that shows the feeling.
std::shared_ptr<Engine::Sprite> FaceSprite(const FaceLook& look) {
  constexpr int n = 96;
  const Color ink{0.15f, 0.1f, 0.1f, 1};
  // Starts fully transparent, so the corners outside the circle stay clear.
  std::vector<Color> pixels(static_cast<size_t>(n * n), Color{1, 1, 1, 0});
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Maps pixel centres to the range -1 to 1: column 0 gives about -0.99 and column 95 about
      // 0.99. Positive fy is the upper half, where the eyes are.
      const float fx = (static_cast<float>(x) + 0.5f) / n * 2 - 1,
                  fy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
      const float r = std::hypot(fx, fy);
      if (r > 0.96f) continue;
      // The band between 0.9 and 0.96 of the radius becomes the dark rim.
      Color c = r > 0.9f ? ink : look.skin;
      // Taking the absolute value of fx mirrors one eye to both sides.
      const bool eye = std::hypot(std::abs(fx) - 0.32f, fy - 0.25f) < 0.1f;
      bool mouth = false;
      switch (look.face) {
        case Face::Happy:
          // A ring of radius 0.5 cut off above -0.2 leaves only its lower arc, a smile. In the
          // middle it covers fy from -0.61 to -0.49.
          mouth = std::abs(std::hypot(fx, fy + 0.05f) - 0.5f) < 0.06f && fy < -0.2f;
          break;
        case Face::Sad:
          // The centre lies low at -0.85, so the visible part is the top of the ring, an arch that
          // hangs down at the ends. In the middle it covers fy from -0.46 to -0.34.
          mouth = std::abs(std::hypot(fx, fy + 0.85f) - 0.45f) < 0.06f && fy > -0.5f && std::abs(fx) < 0.4f;
          break;
        case Face::Angry:
          // A flat bar for the mouth. The brows added below rise from about 0.24 near the nose to
          // about 0.43 at their outer ends.
          mouth = std::abs(fy + 0.42f) < 0.05f && std::abs(fx) < 0.35f;
          // Brows slanting down to the middle.
          mouth = mouth || (std::abs(fy - 0.45f + (0.55f - std::abs(fx)) * 0.5f) < 0.05f &&
                            std::abs(fx) > 0.12f && std::abs(fx) < 0.5f);
          break;
        case Face::Surprised:
          // A filled disc, an open mouth.
          mouth = std::hypot(fx, fy + 0.4f) < 0.17f;
          break;
      }
      if (eye || mouth) c = ink;
      pixels[static_cast<size_t>(y * n + x)] = c;
    }
  auto texture = Engine::Texture2D::Create(n, n, Engine::TextureFormat::RGBA32, false);
  texture->SetPixels(pixels);
  texture->Apply();
  return Engine::Sprite::FromTexture(texture);
}

// A coloured shape: the handed paint under the outline, and the ray area that takes drops and taps.
std::shared_ptr<Engine::TemplateAsset> ShapeTemplate(std::string name, std::string rayName) {
  // The builder runs at each Instantiate, after this function has returned, so it captures both
  // names by value.
  return std::make_shared<Engine::TemplateAsset>(name, [name, rayName](Transform* parent) {
    auto* root = Kit::Rect(name, parent, {}, {512, 512});
    auto* item = root->gameObject()->AddComponent<ColoringItem>();
    item->color = Kit::Image("Color", root, {}, {256, 256});
    // The paint and the outline take no hits, which leaves drops and taps to the ray area.
    item->color->raycastTarget = false;
    item->outline = Kit::Image("Outline", root, {}, {256, 256});
    item->outline->raycastTarget = false;
    // OnDrop finds the side by this name, so it must contain RayLeft or RayRight. The size is only
    // a start; CreateShapes passes the row's sizes to ApplyRaySize.
    item->rayArea = Kit::Image(rayName, root, {}, {200, 200});
    // Invisible through its alpha alone; the image stays enabled, so it can still be hit.
    item->rayArea->SetColor({1, 1, 1, 0});
    return root->gameObject();
  });
}

EmotionItem* Sticker(const FaceLook& look, Transform* parent, Engine::Vector2 at) {
  auto* image =
      Kit::Image(std::string("Emotion_") + look.name, parent, at,
                 {Colouring::EmotionDragHandler::kDragWidth, Colouring::EmotionDragHandler::kDragHeight});
  image->SetSprite(FaceSprite(look));
  image->preserveAspect = true;
  // EmotionPrompt fires affordance and KeywordEffect fires emoAni, so these names must stay the
  // same. The animator comes before the EmotionItem, whose Awake looks it up.
  Kit::TriggerAnimator(image->gameObject(), "Emotion", {{"affordance", 0.6f}, {"emoAni", 1.0f}});
  return image->gameObject()->AddComponent<EmotionItem>();
}

Engine::Canvas* LayerCanvas(std::string name, int order) {
  auto* canvas = Kit::Canvas(std::move(name));
  // A higher order is drawn in front: both views use 0, the front canvas 10.
  canvas->sortingOrder = order;
  return canvas;
}

void BuildCapture(ShapesColoringPlayManager* m, Transform* canvas) {
  m->capture = Zentri::BuildCaptureView(canvas);
}

void BuildEmotionView(ShapesColoringPlayManager* m) {
  auto* canvas = LayerCanvas("EmotionCanvas", 0);
  auto* view = canvas->transform();
  auto* back = Kit::Image("Background", view, {}, {1000, 500});
  Theme::SetDayScene(back, {0.93f, 0.96f, 1, 1});
  back->raycastTarget = false;
  // At 0.55 a 512 shape is 281.6 high and, centred on 50, reaches down to -90.8. The sticker row,
  // 140 high around -175, ends at -105, so the two do not overlap.
  auto* stage = Kit::Rect("Stage", view, {0, 50}, {1000, 500});
  stage->SetLocalScale({kStageScale, kStageScale, 1});
  // This holder is what SlideTo moves. Its local x starts at 0, the position of the left shape.
  m->ShapesColoring = Kit::Rect("ShapesColoring", stage, {}, {1000, 500});
  m->coloringItemLeft = ShapeTemplate("ShapeLeft", "RayLeft");
  m->coloringItemRight = ShapeTemplate("ShapeRight", "RayRight");

  m->r_Button = Kit::Button("RightArrow", view, {330, 50}, {80, 80});
  Theme::SetIcon(m->r_Button.Get(), Theme::Icon::Next, 0.8f);
  m->l_Button = Kit::Button("LeftArrow", view, {-330, 50}, {80, 80});
  Theme::SetIcon(m->l_Button.Get(), Theme::Icon::Back, 0.8f);
  // The listeners hold a Ref to the manager and test it, as the buttons are separate objects that
  // may outlive it.
  Engine::Ref<ShapesColoringPlayManager> self = m;
  m->r_Button->onClick.AddListener([self] {
    if (self) self->OnClickRightArrow();
  });
  m->l_Button->onClick.AddListener([self] {
    if (self) self->OnClickLeftArrow();
  });

  auto* row = Kit::Rect("Emotions", view, {-40, -175}, {700, 140});
  // Stickers stand at -240, -80, 80 and 240 in the row. With a width of 130 and a step of 160, 30
  // stays free between them.
  float x = -240;
  for (const auto& look : kFaces) {
    m->emotions.emplace_back(Sticker(look, row, {x, 0}));
    x += 160;
  }
  m->doneButton = Kit::Button("DoneButton", view, {420, -175}, {100, 100});
  Theme::SetIcon(m->doneButton.Get(), Theme::Icon::Check, 0.7f);
  m->doneButton->onClick.AddListener([self] {
    if (self) self->OnClickDone();
  });

  // The row is shifted by -40, so the first sticker is at -240 - 40 = -280 in the view; a change
  // to the row or its first x must be repeated here and for the hand.
  auto* from = Kit::Rect("TutorialStart", view, {-240 - 40, -175}, {20, 20});
  // The middle of the stage, where the left shape stands at the start.
  auto* to = Kit::Rect("TutorialEnd", view, {0, 50}, {20, 20});
  m->tutorialPosition = {from, to};
  m->tutorialHand = Kit::Image("TutorialHand", view, {-280, -175}, {70, 70});
  // Opaque here; the manager's Awake sets the alpha to 0 and hides the object.
  m->tutorialHand->SetColor({1, 0.95f, 0.85f, 1});
  m->tutorialHand->raycastTarget = false;
  m->particle = Kit::Effect("Particle", view)->gameObject();
  // The manager also passes this canvas to the stickers for their drop test.
  m->canvas[0] = canvas;
}

void BuildKeywordView(ShapesColoringPlayManager* m) {
  auto* canvas = LayerCanvas("KeywordCanvas", 0);
  auto* view = canvas->transform();
  auto* back = Kit::Image("Background", view, {}, {1000, 500});
  Theme::SetDayScene(back, {1, 0.97f, 0.9f, 1});
  back->raycastTarget = false;
  auto* layer = Kit::Rect("Layer", view, {0, -20}, {1000, 500});
  layer->SetLocalScale({kKeywordScale, kKeywordScale, 1});
  // Slot 0 is the left and slot 1 the right, the same indices ToKeywordLayer and OnClickShape use.
  m->layer = {Kit::Rect("LeftSlot", layer, {-470, 0}, {512, 512}),
              Kit::Rect("RightSlot", layer, {470, 0}, {512, 512})};
  auto* keywords = Kit::Rect("Keywords", view, {0, 160}, {1000, 200});
  keywords->SetLocalScale({kKeywordPictureScale, kKeywordPictureScale, 1});
  // Divided by the scale that is applied again on screen: 212 / 0.6 is about 353, which shows at
  // 212, almost exactly above the shapes at 211.5.
  const float x = 212 / kKeywordPictureScale;
  m->keywordLeft = Kit::Image("KeywordLeft", keywords, {-x, 0}, {128, 128});
  m->keywordRight = Kit::Image("KeywordRight", keywords, {x, 0}, {128, 128});
  for (auto* keyword : {m->keywordLeft.Get(), m->keywordRight.Get()}) {
    // The pictures take no taps that are meant for a shape below them.
    keyword->raycastTarget = false;
    keyword->SetColor({1, 1, 1, 0});
  }
  m->doneKeywordButton = Kit::Button("DoneKeywordButton", view, {420, -190}, {100, 100});
  Theme::SetIcon(m->doneKeywordButton.Get(), Theme::Icon::Check, 0.7f);
  Engine::Ref<ShapesColoringPlayManager> self = m;
  m->doneKeywordButton->onClick.AddListener([self] {
    if (self) self->OnClickKeywordDone();
  });
  m->canvas[1] = canvas;
}

void Build() {
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetLocalPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;

  auto* managerObject = GameObject::Create("ShapesColoringPlayManager");
  // Kept inactive while the views are built, so Awake does not run before the references it uses
  // are set.
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<ShapesColoringPlayManager>();
  BuildEmotionView(m);
  BuildKeywordView(m);
  // Order 10 puts the fader in front of both views, which share order 0, so it can cover the swap
  // between them.
  auto* front = LayerCanvas("FrontCanvas", 10);
  auto* fade = Kit::Image("AutoFade", front->transform(), {}, {1000, 500});
  fade->SetColor({0, 0, 0, 0});
  // While it is active the fader also catches taps, so the views behind it cannot be used during
  // the change.
  fade->raycastTarget = true;
  m->autofade = fade;
  BuildCapture(m, front->transform());
  // Created after the fader on the same canvas, so it lies above it and can be used during the
  // fade.
  m->backButton = Kit::BackButton(front->transform());
  // Must come last: this lets the manager's Awake and Start run with both views complete.
  managerObject->SetActive(true);
}

}  // namespace

// Must be called before the scene is loaded by name; the objects are built afresh at each load.
void RegisterScene() {
  Engine::SceneManager::RegisterScene(ShapesColoringPlayManager::SceneName, [](Engine::Scene) { Build(); });
}

}  // namespace ShapesEmotionPlay
