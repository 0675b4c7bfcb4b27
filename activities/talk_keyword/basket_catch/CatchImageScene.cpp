#include "activities/talk_keyword/basket_catch/CatchImageScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "activities/common/SceneKit.h"
#include "activities/talk_keyword/basket_catch/CatchImageManager.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "masterdata/sound/SoundContentTables.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace SoundBasketCatch {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;

namespace {
using Engine::Color;
using Engine::Vector2;
using EngineCore::UI::PixelPainter;

// The world the pictures fall through: 22 by 11 units, wider than any screen it is shown on.
constexpr float kWorldWidth = 22, kWorldHeight = 11;
constexpr int kPixelsPerUnit = 32;

// The meadow's grass and its rolling top edge, in pixels of the world's bottom edge (both the sky
// and the meadow hold it, so the meadow's soft edge lies on the same green).
void PaintGrass(PixelPainter& p, float width) {
  const Color grass{0.45f, 0.75f, 0.32f, 1};
  p.RoundedBox({0, 0, width, 58}, 0, grass);
  for (float x = -40; x < width + 80; x += 120) p.Ellipse({x, 56}, {78, 18}, grass);
}

// The sky: a clear day with a sun, soft clouds and far hills, one picture from edge to edge.
std::shared_ptr<Engine::Sprite> SkySprite() {
  constexpr int w = static_cast<int>(kWorldWidth * kPixelsPerUnit),
                h = static_cast<int>(kWorldHeight * kPixelsPerUnit);
  return Theme::DrawnSprite("basket_catch/sky", w, h, [](PixelPainter& p) {
    p.VerticalGradient({0.86f, 0.95f, 1.0f, 1}, {0.46f, 0.74f, 0.96f, 1});
    // The sun, away from the counter and the back button.
    p.Circle({250, 300}, 30, {1, 1, 0.85f, 0.3f});
    p.Circle({250, 300}, 22, {1, 0.93f, 0.55f, 1});
    for (auto [x, y, r] : {std::tuple{110.0f, 255.0f, 26.0f},
                           {430.0f, 290.0f, 30.0f},
                           {600.0f, 235.0f, 22.0f},
                           {330.0f, 215.0f, 18.0f}}) {
      p.Ellipse({x, y}, {r * 1.9f, r * 0.55f}, {1, 1, 1, 0.85f});
      p.Circle({x - r * 0.5f, y + r * 0.35f}, r * 0.6f, {1, 1, 1, 0.85f});
      p.Circle({x + r * 0.35f, y + r * 0.45f}, r * 0.75f, {1, 1, 1, 0.85f});
    }
    // Far hills, the nearer ones greener.
    p.Ellipse({140, 60}, {220, 75}, {0.66f, 0.84f, 0.72f, 1});
    p.Ellipse({560, 55}, {240, 85}, {0.66f, 0.84f, 0.72f, 1});
    p.Ellipse({350, 40}, {260, 70}, {0.56f, 0.8f, 0.55f, 1});
    PaintGrass(p, w);
  });
}

// The meadow at the bottom: grass with a soft, rolling top edge, tufts and flowers.
std::shared_ptr<Engine::Sprite> MeadowSprite() {
  constexpr int w = static_cast<int>(kWorldWidth * kPixelsPerUnit), h = 3 * kPixelsPerUnit;
  return Theme::DrawnSprite("basket_catch/meadow", w, h, [](PixelPainter& p) {
    const Color light{0.56f, 0.83f, 0.4f, 1}, dark{0.33f, 0.6f, 0.24f, 1};
    PaintGrass(p, w);
    for (float x = 20; x < w + 80; x += 150) p.Ellipse({x, 36}, {70, 10}, light);
    for (float x = 0; x < w; x += 37) {
      float y = 12 + static_cast<float>((static_cast<int>(x) * 7) % 30);
      p.Line({x, y}, {x - 4, y + 9}, 2.5f, dark);
      p.Line({x + 4, y}, {x + 6, y + 10}, 2.5f, dark);
    }
    const Color petals[] = {{1, 1, 1, 1}, {1, 0.75f, 0.85f, 1}, {1, 0.88f, 0.35f, 1}};
    int i = 0;
    for (float x = 55; x < w; x += 91, ++i) {
      Vector2 at{x, 14 + static_cast<float>((i * 13) % 34)};
      for (int k = 0; k < 5; ++k) {
        float a = 1.2566f * static_cast<float>(k);
        p.Circle({at.x + 4 * std::cos(a), at.y + 4 * std::sin(a)}, 3.2f, petals[i % 3]);
      }
      p.Circle(at, 2.6f, {0.98f, 0.7f, 0.2f, 1});
    }
  });
}

// The touch band: a faint light that fades out at its top and its bottom, so it has no edge.
std::shared_ptr<Engine::Sprite> BandSprite() {
  return Theme::DrawnSprite("basket_catch/band", 8, 64, [](PixelPainter& p) {
    for (int y = 0; y < 64; ++y) {
      float edge = std::min(static_cast<float>(y) + 0.5f, 63.5f - static_cast<float>(y)) / 20;
      float alpha = 0.16f * std::min(1.0f, edge) * std::min(1.0f, edge);
      p.RoundedBox({0, static_cast<float>(y), 8, 1}, 0, {1, 1, 1, alpha});
    }
  });
}

// A woven basket seen from the front: a rim on top, ribs and weave rows on a body that narrows
// toward its foot.
std::shared_ptr<Engine::Sprite> BasketSprite() {
  return Theme::DrawnSprite("basket_catch/basket", 256, 128, [](PixelPainter& p) {
    const Color wicker{0.86f, 0.63f, 0.34f, 1}, weave{0.69f, 0.46f, 0.22f, 1}, rim{0.58f, 0.36f, 0.17f, 1};
    const float top = 96, bottom = 10, topLeft = 18, topRight = 238, footLeft = 52, footRight = 204;
    auto left = [&](float y) { return footLeft + (topLeft - footLeft) * (y - bottom) / (top - bottom); };
    auto right = [&](float y) { return footRight + (topRight - footRight) * (y - bottom) / (top - bottom); };
    p.Ellipse({128, 8}, {92, 7}, {0, 0, 0, 0.18f});
    const Vector2 body[] = {{topLeft, top}, {topRight, top}, {footRight, bottom}, {footLeft, bottom}};
    p.Polygon(body, wicker);
    for (int i = 1; i < 8; ++i) {
      float t = static_cast<float>(i) / 8;
      p.Line({topLeft + (topRight - topLeft) * t, top}, {footLeft + (footRight - footLeft) * t, bottom + 2},
             3, weave);
    }
    for (float y = 24; y < top - 6; y += 16) {
      p.Line({left(y) + 3, y}, {right(y) - 3, y}, 5, weave);
      p.Line({left(y) + 4, y + 3}, {right(y) - 4, y + 3}, 2, {1, 0.85f, 0.6f, 0.5f});
    }
    p.RoundedBox({footLeft - 2, bottom - 4, footRight - footLeft + 4, 12}, 6, rim);
    p.RoundedBox({8, top - 8, 240, 24}, 12, rim);
    p.RoundedBox({16, top + 6, 224, 5}, 2.5f, {0.82f, 0.58f, 0.3f, 1});
  });
}

Engine::SpriteRenderer* Drawn(const std::string& name, Engine::Transform* parent, Engine::Vector3 at,
                              Engine::Vector2 size, std::shared_ptr<Engine::Sprite> sprite, int order) {
  auto* object = GameObject::Create(name, parent);
  object->transform()->SetPosition(at);
  auto* render = object->AddComponent<Engine::SpriteRenderer>();
  render->sprite = std::move(sprite);
  render->drawMode = Engine::SpriteDrawMode::Sliced;
  render->size = size;
  render->sortingOrder = order;
  return render;
}

// The tutorial hand is seen only while its animator plays "show": it fades in, taps twice over the
// tutorial picture and fades out again.
class HandWhileShown : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<Engine::Image> image;
  Engine::Vector2 rest;

 protected:
  void Update() override {
    if (!anim || !image) return;
    auto state = anim->GetCurrentAnimatorStateInfo(0);
    bool shown = state.IsName("show");
    Color color{1, 1, 1, image->color().a};
    float target = shown ? 1.0f : 0.0f;
    color.a += (target - color.a) * std::min(1.0f, 8 * Engine::Time::deltaTime());
    if (!shown && color.a < 0.02f) color.a = 0;
    image->SetColor(color);
    float tap = shown ? std::fabs(std::sin(state.normalizedTime * 6.2832f * 2)) * 12 : 0;
    if (auto* rect = image->rectTransform()) rect->SetAnchoredPosition({rest.x, rest.y - tap});
  }
};

GameObject* Marker(const std::string& name, Engine::Transform* parent, float y) {
  auto* marker = GameObject::Create(name, parent);
  marker->transform()->SetPosition({0, y, 0});
  return marker;
}

Engine::ParticleSystem* WorldEffect(const std::string& name, Engine::Transform* parent) {
  auto* object = GameObject::Create(name, parent);
  auto* effect = object->AddComponent<Engine::ParticleSystem>();
  effect->Stop();
  return effect;
}
}  // namespace

namespace {

// The pictures' lines (where touches start and end, the basket, the end and the stop) and the
// spots each of the three layouts drops five pictures from.
CatchImageQuestions* BuildQuestions() {
  auto* questions = GameObject::Create("Questions")->AddComponent<CatchImageQuestions>();
  auto* lines = GameObject::Create("Lines")->transform();
  Marker("touchstart", lines, 3.2f);
  Marker("touchend", lines, -1.2f);
  Marker("basket", lines, -3.1f);
  Marker("end", lines, -3.9f);
  Marker("stop", lines, -7.0f);
  auto* spawns = GameObject::Create("Spawns", lines)->transform();
  const float heights[3][5] = {{6, 6, 6, 6, 6}, {6, 7.2f, 6, 7.2f, 6}, {6, 6.8f, 7.6f, 8.4f, 9.2f}};
  for (int l = 0; l < 3; ++l) {
    auto* layout = GameObject::Create("Layout_" + std::to_string(l), spawns)->transform();
    for (int i = 0; i < 5; ++i) {
      auto* spot = GameObject::Create(std::to_string(i), layout);
      spot->transform()->SetPosition({-7.2f + 3.6f * static_cast<float>(i), heights[l][i], -1});
    }
  }
  questions->spawnParent = spawns;
  questions->standardPosTr = lines;
  return questions;
}

// The falling picture the questions copy, hidden.
GameObject* BuildCatchImage() {
  auto* picture = GameObject::Create("CatchImage");
  picture->SetActive(false);
  auto* render = picture->AddComponent<Engine::SpriteRenderer>();
  render->sortingOrder = 2;
  picture->AddComponent<Engine::BoxCollider2D>()->size = {2.56f, 2.56f};
  Kit::TriggerAnimator(picture, "CatchImage", {{"hint", 0.6f, ""}});
  picture->AddComponent<CatchImageExample>();
  return picture;
}

// The basket and its effects, and the effect of a picture missed.
void BuildBasket(CatchImageManager* m) {
  auto* basketRender = Drawn("Basket", nullptr, {0, -3.4f, 0}, {2.8f, 1.4f}, BasketSprite(), 3);
  auto* basket = basketRender->gameObject()->AddComponent<CatchImageBasket>();
  basket->moveSpeed = 4;
  basket->basketAnim =
      Kit::TriggerAnimator(basket->gameObject(), "Basket", {{"right", 0.5f, ""}, {"wrong", 0.5f, ""}});
  m->basket = basket;
  m->correctEffect = WorldEffect("CorrectEffect", basket->transform());
  m->wrongEffect = WorldEffect("WrongEffect", basket->transform());
  m->failEffect = WorldEffect("FailEffect", nullptr);
}

// The rounds' counter on a plate.
Common::NumberCounter* BuildCounter(Engine::Transform* root) {
  auto* counterRect = Kit::Image("NumberCount", root, {400, 200}, {140, 70});
  counterRect->raycastTarget = false;
  Theme::SetProp(counterRect, Theme::Prop::Plate, {1, 0.8f, 0.35f, 1});
  auto* counterText = Kit::Text("CountText", counterRect->transform(), {}, {130, 64});
  counterText->alignment = Engine::TextAnchor::MiddleCenter;
  counterText->SetFontSize(32);
  auto* counter = counterRect->gameObject()->AddComponent<Common::NumberCounter>();
  counter->text = counterText;
  return counter;
}

// The keyword shown as it is heard.
Engine::Animator* BuildKeywordText(Engine::Transform* root) {
  auto* keyword = Kit::Text("KeywordText", root, {0, -90}, {300, 70});
  keyword->alignment = Engine::TextAnchor::MiddleCenter;
  keyword->raycastTarget = false;
  keyword->SetFontSize(40);
  return Kit::TriggerAnimator(keyword->gameObject(), "KeywordText", {{"show", 1.0f, ""}});
}

// The tutorial hand, beside the tutorial picture's middle.
void BuildHand(Engine::Transform* root, CatchImageManager* m) {
  auto* hand = Kit::HandImage("TutorialHand", root, {30, 20}, {80, 80});
  hand->SetColor({1, 1, 1, 0});
  m->tutorialHand = Kit::TriggerAnimator(hand->gameObject(), "TutorialHand", {{"show", 2.5f, ""}});
  auto* handShow = hand->gameObject()->AddComponent<HandWhileShown>();
  handShow->anim = m->tutorialHand;
  handShow->image = hand;
  handShow->rest = hand->rectTransform()->anchoredPosition();
}

}  // namespace

void BuildScene(Engine::Scene) {
  Kit::OrthographicCamera({0, 0, -10}, 5);
  // A drawn day over a meadow; the touch band a faint light between its markers.
  Drawn("Sky", nullptr, {0, 0, 5}, {kWorldWidth, kWorldHeight}, SkySprite(), -10);
  Drawn("Ground", nullptr, {0, -4.0f, 4}, {kWorldWidth, 3}, MeadowSprite(), -9);
  Drawn("TouchBand", nullptr, {0, 1.0f, 4}, {kWorldWidth, 4.4f}, BandSprite(), -8);

  auto* managerObject = GameObject::Create("CatchImageManager");
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<CatchImageManager>();
  auto* questions = BuildQuestions();
  questions->catchImagePrefab = BuildCatchImage();
  m->questions = questions;
  BuildBasket(m);

  auto* root = Kit::Canvas("Canvas")->transform();
  m->numberCount = BuildCounter(root);
  m->textAnim = BuildKeywordText(root);
  BuildHand(root, m);
  m->backButton = Kit::BackButton(root);
  managerObject->SetActive(true);
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene("Sound_catch_scene", &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableSoundBasketCatchImage>("MasterTableSoundBasketCatchImage");
}

}  // namespace SoundBasketCatch
