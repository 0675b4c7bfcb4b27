/*
 * Builds the counting scene from code: drawn sprites, backdrop and lawn, character models, touch
 * parts and drop targets. Pictures from Drawn, from resources or from the theme reach the scene
 * through Show, which gives an object a renderer of a set size. Model wraps such a picture in a
 * template that builds its object only when instantiated, and Character hands that template to a
 * loader. Depth and sorting order work together: the play stands near z = 0, the lawn behind it
 * and the backdrop behind both.
 */
#include "activities/counting/counting_frame/CountingSceneKit.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "activities/counting/counting_frame/FacingCamera.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/launch/ContentRowLookup.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/anim/Material.h"
#include "platform/assets/Texture2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Compositor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

using Lessons::ContentRowLookup;
using Lessons::LessonCharacterLoader;

namespace ZentriExerciseNumbers::CountingSceneKit {

// Paints a sprite by asking inside and fill about each pixel. Pixels that inside rejects stay
// transparent, and fill is not called for them.
std::shared_ptr<Engine::Sprite> Drawn(int w, int h, const Inside& inside, const Fill& fill, float ppu) {
  auto texture = Engine::Texture2D::Create(w, h, Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color32> pixels(static_cast<size_t>(w * h), Engine::Color32(0, 0, 0, 0));
  // Clamping comes before the cast because a float outside the byte range cannot be converted
  // reliably. The fraction is dropped: 0.45 becomes 114.
  auto byte = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Maps pixel centres to -1..1 on both axes whatever the size, so shapes stay symmetric: with
      // w = 4, u runs -0.75, -0.25, 0.25, 0.75.
      float u = (x + 0.5f) / w * 2 - 1, v = (y + 0.5f) / h * 2 - 1;
      if (!inside(u, v)) continue;
      Engine::Color c = fill(u, v);
      pixels[static_cast<size_t>(y * w + x)] = Engine::Color32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    }
  texture->SetPixels32(pixels);
  texture->Apply(false);
  return Engine::Sprite::Create(texture, Engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                                {0.5f, 0.5f}, ppu);
}

void UseContentRows() {
  ContentRowLookup::Use<Orvane::MasterTableZentriCounting>("MasterTableZentriCounting",
                                                           &Orvane::MasterInfoZentriCounting::CountScene);
}

std::shared_ptr<Engine::Sprite> Picture(const std::string& name) {
  return ::Resources::Load<Engine::Sprite>("Pictures_zentri_counting/" + name);
}

// Moves a perspective camera back on screens narrower than 16:9 so that the same width stays in
// view at z = 0. The zero-size test also guards the division below.
void KeepTheWideView(Engine::Camera* camera) {
  if (!camera || camera->orthographic || Engine::Screen::width() <= 0 || Engine::Screen::height() <= 0)
    return;
  constexpr float kWide = 16.0f / 9;
  const float aspect =
      static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
  if (aspect >= kWide) return;
  // The play stands around z = 0: its distance from the camera grows as the screen narrows.
  auto at = camera->transform()->position();
  // On a 4:3 screen the factor is 1.33, so z = -10 becomes about -13.3. It scales the current
  // position, so a second call would move the camera back again.
  at.z *= kWide / aspect;
  camera->transform()->SetPosition(at);
}

ZentriExerciseCommon::Cursor* HintHand(Engine::Transform* canvas) {
  auto* cursor = Activities::DragSceneKit::HintHand(canvas);
  if (auto* image = cursor->GetComponent<Engine::Image>()) {
    image->SetSprite(EngineCore::UI::Theme::PointingHandSprite());
    static_cast<Engine::RectTransform*>(image->transform())->SetSizeDelta({90, 90});
    Beside(image);
  }
  return cursor;
}

void Beside(Engine::Image* hand) {
  // The drawn fingertip lies near the picture's top left corner; the pivot beyond it keeps the
  // fingertip a little off the point, the hand's body further off.
  static_cast<Engine::RectTransform*>(hand->transform())->SetPivot({-0.2f, 1.3f});
}

Engine::SpriteRenderer* Backdrop(Engine::Color tint) {
  auto* object = Engine::GameObject::Create("Backdrop");
  // Far behind the play (the camera looks along +z) and wide enough to fill the view there, on the
  // widest phone (19.5:9) too.
  object->transform()->SetPosition({0, 0, 12});
  auto* renderer = Show(object, EngineCore::UI::Theme::DaySceneSprite(tint), {66, 30});
  // Lower than the lawn's -50, so the backdrop is drawn first.
  renderer->sortingOrder = -100;
  return renderer;
}

// Resizes and moves the backdrop so that it covers the camera's view at its own depth, keeping its
// z. Depth is a plain difference in z, which fits a camera looking straight along +z.
void FitTheDay(Engine::SpriteRenderer* backdrop, const Engine::Camera* camera) {
  if (!backdrop || !camera) return;
  const auto at = backdrop->transform()->position();
  const float depth = at.z - camera->transform()->position().z;
  if (depth <= 0) return;
  const auto lo = camera->ViewportToWorldPoint({0, 0, depth}),
             hi = camera->ViewportToWorldPoint({1, 1, depth});
  const float viewWidth = hi.x - lo.x, viewHeight = hi.y - lo.y;
  if (viewWidth <= 0 || viewHeight <= 0) return;
  // The picture keeps one shape at every screen; it reaches a little past the view's top and
  // right, less than the sun stands in from the picture's edges.
  constexpr float kShape = 2.2f, kPast = 0.02f;
  // Takes whichever height covers both directions, plus 2% at each end. A 16 by 9 view needs 9 (16
  // / 2.2 is only 7.3), giving 20.6 by 9.36; a 22 by 9 view needs 10, giving 22.9 by 10.4.
  const float height = std::max(viewHeight, viewWidth / kShape) * (1 + 2 * kPast), width = height * kShape;
  backdrop->size = {width, height};
  // Anchors the picture by its top right corner, 2% beyond the view's. Any surplus falls off the
  // left and bottom, where the margin is never below 2%.
  backdrop->transform()->SetPosition(
      {hi.x + viewWidth * kPast - width / 2, hi.y + viewHeight * kPast - height / 2, at.z});
}

// Reuses a renderer the object already has, so calling it again swaps the picture. Sliced mode
// makes size, not the sprite's pixels, decide how large it appears.
Engine::SpriteRenderer* Show(Engine::GameObject* object, std::shared_ptr<Engine::Sprite> sprite,
                             Engine::Vector2 size) {
  auto* renderer = object->GetComponent<Engine::SpriteRenderer>();
  if (!renderer) renderer = object->AddComponent<Engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->drawMode = Engine::SpriteDrawMode::Sliced;
  renderer->size = size;
  return renderer;
}

Engine::SpriteRenderer* Lawn(float top) {
  auto* lawn = Engine::GameObject::Create("Lawn");
  // The sprite is 12 high with its pivot in the centre, so 6 below top puts the upper edge exactly
  // at top.
  lawn->transform()->SetPosition({0, top - 6, 2});
  auto* renderer =
      Show(lawn,
           Drawn(
               256, 64, [](float, float) { return true; },
               [](float u, float v) {
                 // The parity of the whole part alternates two greens. The u term spans 24
                 // stripes, each about 2.9 units wide on the 70-unit lawn, and the v term slants
                 // them by four stripes from bottom to top.
                 const bool stripe = static_cast<int>((u + 1) * 12 + v * 2) % 2 == 0;
                 return stripe ? Engine::Color(0.45f, 0.76f, 0.35f, 1) : Engine::Color(0.5f, 0.8f, 0.4f, 1);
               }),
           {70, 12});
  renderer->sortingOrder = -50;
  return renderer;
}

namespace {

// A model whose picture is made when the model is.
std::shared_ptr<Engine::TemplateAsset> ModelOf(std::string name,
                                               std::function<std::shared_ptr<Engine::Sprite>()> picture,
                                               std::vector<std::string> bones, Engine::Vector2 size) {
  // The lambda captures copies because the template outlives this call. The picture is fetched
  // anew for each instance.
  return std::make_shared<Engine::TemplateAsset>(name,
                                                 [name, picture, bones, size](Engine::Transform* parent) {
                                                   auto* model = Engine::GameObject::Create(name);
                                                   model->transform()->SetParent(parent, false);
                                                   model->AddComponent<Engine::Animator>();
                                                   Show(model, picture(), size);
                                                   model->AddComponent<FacingCamera>();
                                                   // The bones are empty named children, all directly
                                                   // under the model with no hierarchy among them.
                                                   for (const auto& bone : bones) {
                                                     auto* child = Engine::GameObject::Create(bone);
                                                     child->transform()->SetParent(model->transform(), false);
                                                   }
                                                   return model;
                                                 });
}

}  // namespace

// Takes a resource name, so the picture is loaded when the model is instantiated, not here.
std::shared_ptr<Engine::TemplateAsset> Model(std::string name, std::string picture,
                                             std::vector<std::string> bones, Engine::Vector2 size) {
  return ModelOf(
      std::move(name), [picture] { return Picture(picture); }, std::move(bones), size);
}

// Takes a finished sprite, which all instances of the template share.
std::shared_ptr<Engine::TemplateAsset> Model(std::string name, std::shared_ptr<Engine::Sprite> picture,
                                             std::vector<std::string> bones, Engine::Vector2 size) {
  return ModelOf(
      std::move(name), [picture] { return picture; }, std::move(bones), size);
}

// Sets up only the collider and loader. The model and controller are assigned after the loader is
// added, so it cannot read them while being added.
LessonCharacterLoader* Character(const std::string& name, Engine::Vector3 position, Engine::Vector3 size,
                                 std::shared_ptr<Engine::TemplateAsset> model,
                                 std::shared_ptr<Engine::AnimatorController> controller) {
  auto* object = Engine::GameObject::Create(name);
  object->transform()->SetPosition(position);
  object->AddComponent<Engine::BoxCollider>()->size = size;
  auto* loader = object->AddComponent<LessonCharacterLoader>();
  loader->characterPrefab = std::move(model);
  loader->animatorController = std::move(controller);
  return loader;
}

CharacterTouchable* Touchable(Engine::GameObject* object, bool draggable) {
  // CharacterReferenceFinder::Awake looks for a direct child with exactly this name and takes its
  // renderer, so the name, the parent and the MeshRenderer must stay in step with it.
  auto* shadow = Engine::GameObject::Create("ShadowPlane");
  shadow->transform()->SetParent(object->transform(), false);
  shadow->transform()->SetLocalPosition({0, -0.5f, 0.2f});
  shadow->AddComponent<Engine::MeshRenderer>();
  auto* touchable = object->AddComponent<CharacterTouchable>();
  touchable->layerMask = Engine::LayerMask::GetMask({"Touch"});
  touchable->isDraggable = draggable;
  return touchable;
}

// Makes a bare box collider with nothing to draw. An empty tag leaves the object's tag as created.
Engine::BoxCollider* Target(const std::string& name, Engine::Vector3 position, Engine::Vector3 size,
                            const std::string& tag) {
  auto* object = Engine::GameObject::Create(name);
  object->transform()->SetPosition(position);
  if (!tag.empty()) object->SetTag(tag);
  auto* collider = object->AddComponent<Engine::BoxCollider>();
  collider->size = size;
  return collider;
}

}  // namespace ZentriExerciseNumbers::CountingSceneKit
