/*
 * Builds the balloon scene in code: the camera with its backdrop, the lanes, the templates for
 * balloons and hand, and the texts on the canvas. The lanes are turned so that a balloon's
 * negative local z points up the screen, and the balloon template turns the body back to face the
 * camera. An item's index ties its model, tint and burst colour together, so the lists from Models
 * and Colors belong together and need the same count. Templates hold builder functions that own
 * what they capture, so they can be used after the function that made them returns.
 */
#include "activities/counting/balloon/BalloonSceneKit.h"

#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeIcons.h"

#include <algorithm>
#include <cmath>

#include "activities/counting/counting_frame/CountingSceneKit.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/anim/Material.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Compositor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"

using Lessons::ExerciseTimer;

namespace BalloonSceneKit {

namespace Kit = Activities::SceneKit;
namespace Counting = ZentriExerciseNumbers::CountingSceneKit;

namespace {

// The texts' colour, dark on the sky.
const Engine::Color kInk(0.12f, 0.22f, 0.5f, 1);

// A white balloon with a knot and a string, shaded a little so that a tint keeps its form.
std::shared_ptr<Engine::Sprite> BalloonSprite() {
  // Rows count from the bottom: the string fills y below 34, the knot 34 to 43 and the body about
  // 42 to 174. Pixels that match none of the three stay transparent.
  constexpr int w = 128, h = 176;
  auto texture = Engine::Texture2D::Create(w, h, Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color32> pixels(w * h, Engine::Color32(0, 0, 0, 0));
  const float cx = 64, cy = 108, rx = 58, ry = 66;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float dx = (x - cx) / rx, dy = (y - cy) / ry;
      // The squared distance in units of the radii: 0 at the centre and 1 on the ellipse's edge.
      float d = dx * dx + dy * dy;
      auto& p = pixels[y * w + x];
      if (d <= 1) {
        // Lighter towards the upper left.
        float light =
            0.82f + 0.18f * std::max(0.0f, 1 - ((x - 40) * (x - 40) + (y - 135) * (y - 135)) / 1600.0f);
        // At (40, 135) the light is 1 and the grey 255; from 40 pixels away it stays at 0.82,
        // which gives 209.
        auto v = static_cast<uint8_t>(std::min(255.0f, 255 * light));
        p = Engine::Color32(v, v, v, 255);
      } else if (y >= 34 && y < 44 && std::abs(x - cx) <= (44 - y) * 0.8f + 2) {
        // The knot widens downwards, from 2.8 pixels either side at y = 43 to 10 at y = 34. Where
        // it meets the body, the body wins because it is tested first.
        p = Engine::Color32(230, 230, 230, 255);
      } else if (y < 34 && std::abs(x - (cx + 4 * std::sin(y * 0.2f))) < 1.5f) {
        // A line about 3 pixels wide that swings 4 pixels to either side, a little over one full
        // wave along its length.
        p = Engine::Color32(90, 90, 90, 255);
      }
    }
  texture->SetPixels32(pixels);
  texture->Apply(false);
  // At 100 pixels a unit the sprite is 1.28 by 1.76 units, with its pivot in the middle.
  return Engine::Sprite::Create(texture, Engine::Rect(0, 0, w, h), {0.5f, 0.5f}, 100);
}

// A fair on the hills, drawn soft so that the balloons stand out: a big wheel on the left, striped
// tents on the right and trees between them, 20 pixels a world unit.
std::shared_ptr<Engine::Sprite> FairSprite() {
  // Drawn on the first call and shared by later ones, since painting it is costly next to
  // returning it.
  static std::shared_ptr<Engine::Sprite> sprite;
  if (sprite) return sprite;
  // 1040 by 300 pixels at 20 a unit make the 52 by 15 units that FitTheFair works with; change the
  // two together. Later shapes cover earlier ones, so the order of drawing matters.
  EngineCore::UI::PixelPainter p(1040, 300);
  const Engine::Color trunk(0.55f, 0.42f, 0.33f, 1), leaves(0.45f, 0.72f, 0.5f, 1),
      leavesLight(0.56f, 0.8f, 0.58f, 1);
  // The parts scale with r. For r = 24 at y = 70 the trunk ends at 103.6 and the crown's centre is
  // at 113.2, so the crown hides the trunk's end.
  auto tree = [&](float x, float y, float r) {
    p.Line({x, y}, {x, y + r * 1.4f}, r * 0.35f, trunk);
    p.Circle({x, y + r * 1.8f}, r, leaves);
    p.Circle({x - r * 0.3f, y + r * 2.1f}, r * 0.55f, leavesLight);
  };
  // The big wheel: legs, rim, spokes and cabins.
  const Engine::Vector2 hub(270, 200);
  const float radius = 72;
  const Engine::Color frame(0.93f, 0.93f, 0.97f, 1);
  p.Line({hub.x - 46, 96}, hub, 7, frame);
  p.Line({hub.x + 46, 96}, hub, 7, frame);
  for (int i = 0; i < 8; ++i) {
    // Eight spokes, an eighth of a turn (45 degrees) apart.
    float a = i * 3.14159265f / 4;
    p.Line(hub, {hub.x + radius * std::cos(a), hub.y + radius * std::sin(a)}, 3, frame);
  }
  p.Arc(hub, radius, 6, 0, 360, Engine::Color(0.98f, 0.6f, 0.62f, 1));
  const Engine::Color cabins[] = {
      {1, 0.8f, 0.35f, 1}, {0.55f, 0.75f, 1, 1}, {0.7f, 0.88f, 0.5f, 1}, {0.85f, 0.65f, 0.95f, 1}};
  for (int i = 0; i < 8; ++i) {
    // 0.39 is about half the step between spokes, so the cabins sit between them. The 12 pixels
    // taken off below let them hang under the rim.
    float a = i * 3.14159265f / 4 + 0.39f;
    Engine::Vector2 at(hub.x + radius * std::cos(a), hub.y + radius * std::sin(a) - 12);
    p.RoundedBox(Engine::Rect(at.x - 11, at.y - 9, 22, 18), 5, cabins[i % 4]);
  }
  // Drawn after the spokes and legs to cover the point where they meet.
  p.Circle(hub, 9, Engine::Color(0.98f, 0.6f, 0.62f, 1));
  // Striped tents with a flag on top.
  auto tent = [&](float x, float base, float half, float height, Engine::Color stripe) {
    const Engine::Color white(0.98f, 0.97f, 0.94f, 1);
    // The wall is 1.6 times `half` wide and takes the lower 45 percent of the height; the roof,
    // twice `half` wide, overhangs it on both sides.
    p.RoundedBox(Engine::Rect(x - half * 0.8f, base, half * 1.6f, height * 0.45f), 4, white);
    for (int i = 0; i < 4; ++i) {
      // The wall is split into four parts of 0.4 times `half`, and parts 0 and 2 carry a stripe
      // half as wide. With `half` at 58 the stripes start at x - 46.4 and at x, and are 11.6 wide.
      float x0 = x - half * 0.8f + i * half * 0.4f;
      if (i % 2 == 0) p.RoundedBox(Engine::Rect(x0, base, half * 0.2f, height * 0.45f), 0, stripe);
    }
    p.RoundedBox(Engine::Rect(x - half * 0.18f, base, half * 0.36f, height * 0.3f), 6,
                 Engine::Color(0.4f, 0.3f, 0.35f, 1));
    Engine::Vector2 roof[] = {
        {x - half, base + height * 0.45f}, {x + half, base + height * 0.45f}, {x, base + height}};
    p.Polygon(roof, stripe);
    // A narrower triangle with the same tip as the roof, so the white band runs to a point at the
    // top.
    Engine::Vector2 band[] = {{x - half * 0.35f, base + height * 0.45f},
                              {x + half * 0.35f, base + height * 0.45f},
                              {x, base + height}};
    p.Polygon(band, white);
    p.Line({x, base + height}, {x, base + height + 22}, 3, trunk);
    Engine::Vector2 flag[] = {
        {x + 1, base + height + 22}, {x + 1, base + height + 10}, {x + 20, base + height + 16}};
    p.Polygon(flag, Engine::Color(1, 0.8f, 0.35f, 1));
  };
  tent(730, 92, 58, 120, Engine::Color(0.95f, 0.5f, 0.5f, 1));
  tent(850, 84, 46, 96, Engine::Color(0.5f, 0.68f, 0.95f, 1));
  tree(120, 70, 24);
  tree(420, 86, 20);
  tree(610, 80, 22);
  tree(960, 70, 26);
  sprite = Engine::Sprite::FromTexture(p.ToTexture());
  return sprite;
}

// The fair is 52 x 15 units, its foot at y = -15, where a 16:9 screen shows all but its outer
// edges. On a narrower screen it shrinks about its foot with the view's width, so that its tents
// and trees stay in sight.
void FitTheFair(Engine::SpriteRenderer* fair) {
  // On a 4:3 screen the factor is 0.75: the fair becomes 39 by 11.25 units with its centre at y =
  // -9.375, which keeps its foot at -15. Screens wider than 16:9 keep the full 52 units.
  constexpr float kWidth = 52, kHeight = 15, kFoot = -15, kWide = 16.0f / 9;
  float width = kWidth;
  // A screen without a size yet would mean a division by zero or an empty fair, so the full width
  // stands.
  if (Engine::Screen::width() > 0 && Engine::Screen::height() > 0) {
    const float aspect =
        static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    width = std::min(kWidth, kWidth * aspect / kWide);
  }
  const float height = kHeight * width / kWidth;
  fair->size = {width, height};
  auto at = fair->transform()->position();
  fair->transform()->SetPosition({at.x, kFoot + height / 2, at.z});
}

}  // namespace

// The camera looks along positive z from -10, so things with a larger z lie farther back: the sky
// at 14, the fair just before it at 13.5 and the lanes at 0. The sorting orders -100 and -99 keep
// the same order between the two pictures.
Engine::Camera* SkyCamera() {
  auto* object = Engine::GameObject::Create("Main Camera");
  object->SetTag("MainCamera");
  object->transform()->SetPosition({0, 0, -10});
  object->AddComponent<Engine::AudioListener>();
  auto* camera = object->AddComponent<Engine::Camera>();
  camera->clearFlags = Engine::CameraClearFlags::SolidColor;
  // The same colour as the one given to the sky picture, so an edge it leaves open does not stand
  // out.
  camera->backgroundColor = Engine::Color(0.62f, 0.84f, 0.97f, 1);
  // The raycaster and the event system together bring taps to the balloons' colliders; without
  // them OnPointerClick would not be called.
  object->AddComponent<Engine::PhysicsRaycaster>();
  Kit::EnsureEventSystem();
  // A daytime sky far behind the lanes, filling the view there with its sun in sight.
  auto* sky = Engine::GameObject::Create("Backdrop");
  sky->transform()->SetPosition({0, 0, 14});
  auto* backdrop = sky->AddComponent<Engine::SpriteRenderer>();
  backdrop->sprite = EngineCore::UI::Theme::DaySceneSprite({0.62f, 0.84f, 0.97f, 1});
  backdrop->drawMode = Engine::SpriteDrawMode::Sliced;
  backdrop->sortingOrder = -100;
  Counting::FitTheDay(backdrop, camera);
  auto* fairObject = Engine::GameObject::Create("Fair");
  // The y of -7.5 is the centre for a full-size fair, 15 units high with its foot at -15;
  // FitTheFair sets it again for the screen in use.
  fairObject->transform()->SetPosition({0, -7.5f, 13.5f});
  auto* fair = fairObject->AddComponent<Engine::SpriteRenderer>();
  fair->sprite = FairSprite();
  fair->drawMode = Engine::SpriteDrawMode::Sliced;
  fair->sortingOrder = -99;
  FitTheFair(fair);
  return camera;
}

std::vector<Engine::Ref<Engine::Transform>> Lanes(int count) {
  auto* root = Engine::GameObject::Create("Lanes");
  std::vector<Engine::Ref<Engine::Transform>> lanes;
  // The lanes spread evenly from x = -7.5 to 7.5: six lanes stand 3 units apart. The lower bound
  // of 1 avoids a division by zero for a single lane, which then stands at the left end.
  const float spacing = 15.0f / std::max(1, count - 1);
  for (int i = 0; i < count; ++i) {
    auto* lane = Engine::GameObject::Create("Lane" + std::to_string(i), root->transform());
    lane->transform()->SetPosition({-7.5f + spacing * i, -7.5f, 0});
    // The quarter turn about x makes local negative z point up in the world. A topZPos of -15
    // therefore ends the rise at y = 7.5.
    lane->transform()->SetRotation(Engine::Quaternion::Euler(90, 0, 0));
    lanes.emplace_back(lane->transform());
  }
  return lanes;
}

Engine::Color ItemColor(int index) {
  static const Engine::Color palette[] = {
      {1.0f, 0.55f, 0.55f, 1}, {1.0f, 0.8f, 0.4f, 1},  {1.0f, 0.95f, 0.5f, 1}, {0.6f, 0.9f, 0.55f, 1},
      {0.55f, 0.9f, 0.95f, 1}, {0.75f, 0.7f, 1.0f, 1}, {1.0f, 0.7f, 0.9f, 1},  {0.85f, 0.85f, 0.85f, 1},
  };
  // The eight colours repeat, so index 8 has the colour of index 0.
  return palette[index % (sizeof palette / sizeof palette[0])];
}

// The balloon sprite is drawn once and shared by the models. `pictureOf` is asked here, once per
// item, while the picture itself is loaded when a model is made.
std::vector<std::shared_ptr<Engine::TemplateAsset>> Models(int count, std::string (*pictureOf)(int)) {
  auto body = BalloonSprite();
  std::vector<std::shared_ptr<Engine::TemplateAsset>> models;
  for (int i = 0; i < count; ++i) {
    std::string picture = pictureOf(i);
    models.push_back(std::make_shared<Engine::TemplateAsset>(
        "Balloon_" + picture, [body, picture, i](Engine::Transform* parent) {
          auto* model = Engine::GameObject::Create("Model", parent);
          auto* shape = model->AddComponent<Engine::SpriteRenderer>();
          shape->sprite = body;
          // The tint multiplies the white sprite, so its shading stays visible.
          shape->color = ItemColor(i);
          auto* label = Engine::GameObject::Create("Label", model->transform());
          // The small step in negative z puts the label on the camera's side of the body, and its
          // sorting order of 1 draws it above the body's default order.
          label->transform()->SetLocalPosition({0, 0.25f, -0.01f});
          label->transform()->SetLocalScale({0.45f, 0.45f, 1});
          auto* text = label->AddComponent<Engine::SpriteRenderer>();
          text->sprite = EngineExtension::LoadSprite(std::string(kPictures) + "/" + picture);
          text->sortingOrder = 1;
          return model;
        }));
  }
  return models;
}

std::vector<Engine::Gradient> Colors(int count) {
  std::vector<Engine::Gradient> colors;
  for (int i = 0; i < count; ++i) {
    Engine::Gradient gradient;
    Engine::Color c = ItemColor(i);
    // From the item's tint at 0 to white at 1, opaque throughout. Balloon::Init sets the random
    // colour mode, so particles start with colours picked from this range.
    gradient.SetKeys({{c, 0}, {Engine::Color::white(), 1}}, {{1, 0}, {1, 1}});
    colors.push_back(gradient);
  }
  return colors;
}

std::shared_ptr<Engine::TemplateAsset> BalloonTemplate(
    std::vector<std::shared_ptr<Engine::TemplateAsset>> models, std::vector<Engine::Gradient> colors,
    Rise rise) {
  return std::make_shared<Engine::TemplateAsset>(
      "Balloon", [models, colors, rise](Engine::Transform* parent) {
        auto* balloon = Engine::GameObject::Create("Balloon", parent);
        // The body faces the camera from the lane's turned space.
        auto* body = Engine::GameObject::Create("Body", balloon->transform());
        body->transform()->SetLocalRotation(Engine::Quaternion::Euler(-90, 0, 0));
        // Big enough for a child's finger: the picture and its collider grow alike.
        body->transform()->SetLocalScale(Engine::Vector3::one() * 1.6f);
        // The parameter names are those Balloon sets: StartMove uses idleChange and idleState,
        // Failed uses failed. Renaming one here means renaming it there.
        auto controller = Kit::TriggerController("Balloon", {{"idleChange", 0.5f, ""}, {"failed", 0.5f, ""}});
        controller->AddParameter("idleState", Engine::AnimatorControllerParameterType::Int);
        body->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(controller);
        // With the body's scale of 1.6 the box is 2.08 by 2.4 units on the screen. Animator and
        // collider sit on the body, and Balloon::Init hangs the item's model under the animator's
        // object.
        body->AddComponent<Engine::BoxCollider>()->size = {1.3f, 1.5f, 0.4f};
        auto* burst = Kit::Effect("Burst", body->transform(), 0.6f);
        // Balloon::Init tints the particle systems whose name contains "Explosion", so this name
        // carries a meaning. Burst is its parent, so it comes first when Balloon::Awake searches
        // the children.
        Kit::Effect("Explosion", burst->transform(), 0.6f);
        // Added after the body and the burst, so that Awake finds them even if it runs at once.
        // The fields below are filled before AddBalloon calls Init, which reads them.
        auto* component = balloon->AddComponent<Balloon>();
        component->balloons = models;
        component->balloonColors = colors;
        component->topZPos = rise.topZPos;
        component->minSpeed = rise.minSpeed;
        component->maxSpeed = rise.maxSpeed;
        component->failedSpeed = rise.failedSpeed;
        return balloon;
      });
}

std::shared_ptr<Engine::TemplateAsset> HandTemplate() {
  auto sprite = EngineCore::UI::Theme::PointingHandSprite();
  return std::make_shared<Engine::TemplateAsset>("TutorialHand", [sprite](Engine::Transform* parent) {
    auto* hand = Engine::GameObject::Create("TutorialHand", parent);
    // The picture beside the hand's place, its fingertip just down and right of it: placed on a
    // balloon's number, the hand points at the number and leaves it in sight.
    constexpr float kSide = 1.8f;
    auto* picture = Engine::GameObject::Create("Picture", hand->transform());
    namespace Theme = EngineCore::UI::Theme;
    // The pivot is a fraction of the picture's side. A value of 0.5 gives no shift, while 0.3
    // would give (0.5 - 0.3) * 1.8 = 0.36 units.
    picture->transform()->SetLocalPosition(
        {(0.5f - Theme::kHandPivot.x) * kSide, (0.5f - Theme::kHandPivot.y) * kSide, 0});
    auto* renderer = picture->AddComponent<Engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->drawMode = Engine::SpriteDrawMode::Sliced;
    renderer->size = {kSide, kSide};
    // Above the body and the label, whose order is 1.
    renderer->sortingOrder = 2;
    // HideHand looks for the animator on the hand object itself and sets "fadeout", so both the
    // place and the trigger name must match.
    Kit::TriggerAnimator(hand, "TutorialHand", {{"fadein", 0.5f, ""}, {"fadeout", 0.5f, ""}});
    return hand;
  });
}

Engine::Text* Countdown(Engine::Transform* canvas) {
  auto* text = Kit::Text("StartCount", canvas, {0, 0}, {240, 240});
  text->SetFontSize(160);
  text->SetColor(kInk);
  return text;
}

// The counter component sits on the left text's object and is handed the text on the right for the
// total.
ZentriPageCounter* PageCounter(Engine::Transform* canvas) {
  auto* group = Kit::Rect("CounterGroup", canvas, {400, 200}, {180, 70});
  auto* text = Kit::Text("Counter", group, {-30, 0}, {70, 70});
  auto* total = Kit::Text("Total", group, {35, 0}, {80, 70});
  for (auto* t : {text, total}) {
    t->SetFontSize(48);
    t->SetColor(kInk);
  }
  auto* counter = text->gameObject()->AddComponent<ZentriPageCounter>();
  counter->totalText = total;
  return counter;
}

// The timer sits on the object of its own text, so hiding that object hides the time and pauses
// the component's updates.
ExerciseTimer* Timer(Engine::Transform* canvas) {
  auto* group = Kit::Rect("TimerGroup", canvas, {0, 200}, {200, 70});
  auto* text = Kit::Text("Timer", group, {}, {200, 70});
  text->SetFontSize(48);
  text->SetColor(kInk);
  auto* timer = text->gameObject()->AddComponent<ExerciseTimer>();
  timer->timeText = text;
  return timer;
}

}  // namespace BalloonSceneKit
