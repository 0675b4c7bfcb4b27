/*
 * Supplies the activity's look: sprites painted in code, a card that shows a word, and the
 * sideways motion of a train. Each Art function gives Theme::DrawnSprite a name, a pixel size and
 * a painter; y grows upwards, and later shapes cover earlier ones, so the order of calls is the
 * layering. The card loads its sprites by keyword and fits them into boxes remembered from the
 * scene. The glide follows the animator's state name, so triggers set elsewhere move the train
 * without calling it.
 */
#include "activities/phonics/rhyme_detection/DetectionLook.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace RhymeDetection {

namespace Theme = EngineCore::UI::Theme;
using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
using EngineCore::UI::PixelPainter;

namespace Art {

namespace {
const Color kOutline{0.16f, 0.12f, 0.22f, 1};
const Color kGold{1.0f, 0.78f, 0.25f, 1};
const Color kWindow{0.86f, 0.95f, 1.0f, 1};

// The dark border is a fixed 5 pixels while the hub scales with r: r = 30 gives discs of 30, 25,
// 13.5 and 5.4. A radius near 5 would leave no rim.
void Wheel(PixelPainter& p, Vector2 at, float r) {
  p.Circle(at, r, kOutline);
  p.Circle(at, r - 5, {0.35f, 0.35f, 0.42f, 1});
  p.Circle(at, r * 0.45f, {0.75f, 0.75f, 0.8f, 1});
  p.Circle(at, r * 0.18f, kOutline);
}
}  // namespace

std::shared_ptr<Engine::Sprite> Locomotive() {
  // Its front to the right: the top train is turned so that it leads to the left.
  return Theme::DrawnSprite("rhyme_detection_locomotive", 320, 240, [](PixelPainter& p) {
    const Color red{0.88f, 0.26f, 0.25f, 1}, dark{0.62f, 0.15f, 0.18f, 1};
    // Cab at the back, boiler in front, chimney and dome on top.
    p.RoundedBox({16, 60, 124, 150}, 14, kOutline);
    // Outlined shapes are painted twice, dark and then inset in colour. Here the inset is 6 a
    // side: 124 by 150 becomes 112 by 138. Change both boxes together or the border turns uneven.
    p.RoundedBox({22, 66, 112, 138}, 10, red);
    p.RoundedBox({40, 110, 76, 74}, 10, kOutline);
    p.RoundedBox({46, 116, 64, 62}, 8, kWindow);
    p.RoundedBox({8, 196, 140, 24}, 10, dark);
    p.RoundedBox({120, 60, 170, 100}, 40, kOutline);
    p.RoundedBox({126, 66, 158, 88}, 36, red);
    p.RoundedBox({150, 90, 120, 16}, 8, kGold);
    p.RoundedBox({232, 150, 36, 70}, 8, kOutline);
    p.RoundedBox({238, 156, 24, 60}, 6, dark);
    p.RoundedBox({222, 204, 56, 22}, 8, kOutline);
    p.Circle({180, 166}, 20, kOutline);
    p.Circle({180, 166}, 15, kGold);
    // Lamp and cow-catcher at the front.
    p.Circle({298, 124}, 14, kOutline);
    p.Circle({298, 124}, 9, {1, 0.95f, 0.6f, 1});
    std::vector<Vector2> catcher{{280, 62}, {316, 30}, {280, 30}};
    p.Polygon(catcher, kOutline);
    p.RoundedBox({12, 40, 280, 26}, 10, kOutline);
    p.RoundedBox({16, 44, 272, 18}, 8, dark);
    // Centre height minus radius is 4 for all three wheels (36 - 32, 30 - 26), so the large and
    // small ones stand on the same line.
    Wheel(p, {70, 36}, 32);
    Wheel(p, {160, 30}, 26);
    Wheel(p, {236, 30}, 26);
  });
}

std::shared_ptr<Engine::Sprite> QuizCar() {
  return Theme::DrawnSprite("rhyme_detection_car", 360, 200, [](PixelPainter& p) {
    const Color blue{0.27f, 0.56f, 0.9f, 1}, light{0.55f, 0.78f, 1.0f, 1};
    p.RoundedBox({8, 36, 344, 156}, 24, kOutline);
    p.RoundedBox({15, 43, 330, 142}, 19, blue);
    // The band's top is at 150 + 35 = 185, the same as the blue body's 43 + 142. The window comes
    // later because it reaches up to 174 and has to cover the band.
    p.RoundedBox({15, 150, 330, 35}, 16, light);
    // The window where the answer rides.
    p.RoundedBox({96, 50, 168, 124}, 20, kOutline);
    p.RoundedBox({102, 56, 156, 112}, 16, kWindow);
    for (float x : {40.0f, 300.0f}) p.Circle({x, 110}, 14, kGold);
    p.RoundedBox({0, 26, 360, 18}, 8, kOutline);
    Wheel(p, {70, 28}, 26);
    Wheel(p, {290, 28}, 26);
  });
}

std::shared_ptr<Engine::Sprite> Wagon() {
  return Theme::DrawnSprite("rhyme_detection_wagon", 1000, 90, [](PixelPainter& p) {
    const Color green{0.35f, 0.72f, 0.38f, 1}, light{0.6f, 0.88f, 0.55f, 1};
    p.RoundedBox({4, 8, 992, 78}, 22, kOutline);
    p.RoundedBox({11, 15, 978, 64}, 18, green);
    p.RoundedBox({11, 58, 978, 21}, 10, light);
    // Nine studs, from x = 60 to x = 940.
    for (float x = 60; x < 960; x += 110) p.Circle({x, 36}, 8, kGold);
  });
}

std::shared_ptr<Engine::Sprite> Wheels() {
  return Theme::DrawnSprite("rhyme_detection_wheels", 180, 64, [](PixelPainter& p) {
    // The axle goes first, so the wheels hide its ends.
    p.RoundedBox({30, 28, 120, 12}, 6, kOutline);
    Wheel(p, {40, 32}, 30);
    Wheel(p, {140, 32}, 30);
  });
}

std::shared_ptr<Engine::Sprite> Speaker() {
  return Theme::DrawnSprite("rhyme_detection_speaker", 128, 128, [](PixelPainter& p) {
    p.Circle({64, 64}, 62, kOutline);
    p.Circle({64, 64}, 57, {1.0f, 0.62f, 0.2f, 1});
    p.Circle({64, 70}, 50, {1.0f, 0.72f, 0.32f, 1});
    const Color white = Color::white();
    p.RoundedBox({30, 50, 20, 28}, 4, white);
    std::vector<Vector2> cone{{44, 64}, {68, 90}, {68, 38}};
    p.Polygon(cone, white);
    p.Arc({68, 64}, 16, 6, -45, 45, white);
    p.Arc({68, 64}, 28, 6, -45, 45, white);
  });
}

std::shared_ptr<Engine::Sprite> QuestionMark() {
  return Theme::DrawnSprite("rhyme_detection_question", 128, 128, [](PixelPainter& p) {
    const Color ink{0.27f, 0.4f, 0.75f, 1};
    // The hook runs from its lowest point round to the left; that point, 84 - 24 = 60, is where
    // the stem starts, so a new radius or centre must move the line too.
    p.Arc({64, 84}, 24, 14, -90, 180, ink);
    p.Line({64, 60}, {64, 46}, 14, ink);
    p.Circle({64, 24}, 9, ink);
  });
}

std::shared_ptr<Engine::Sprite> Rails() {
  return Theme::DrawnSprite("rhyme_detection_rails", 2048, 48, [](PixelPainter& p) {
    // 32 sleepers, the last from 2000 to 2028. The 20 pixels left there and the 16 at the start
    // make 36, the gap between neighbours, so copies laid end to end keep the spacing.
    for (float x = 16; x < 2048; x += 64) p.RoundedBox({x, 2, 28, 44}, 5, {0.52f, 0.36f, 0.24f, 1});
    p.RoundedBox({0, 30, 2048, 8}, 3, {0.45f, 0.47f, 0.55f, 1});
    p.RoundedBox({0, 10, 2048, 8}, 3, {0.45f, 0.47f, 0.55f, 1});
  });
}

}  // namespace Art

namespace {
// `sprite` as large as fits `box`, keeping its shape.
Vector2 Fit(const Engine::Sprite& sprite, Vector2 box) {
  Rect r = sprite.rect();
  // A sprite without area would divide by zero below; it gets the whole box.
  if (r.width <= 0 || r.height <= 0) return box;
  // The tighter side decides: 200 by 100 in a box of 2 by 2 scales by 0.01 and gives 2 by 1.
  float scale = std::min(box.x / r.width, box.y / r.height);
  return {r.width * scale, r.height * scale};
}

Engine::SpriteRenderer* Part(Engine::Transform* root, const char* name, Vector2& box) {
  auto* part = root->Find(name);
  auto* renderer = part ? part->GetComponent<Engine::SpriteRenderer>() : nullptr;
  // Must be read before Show changes the renderer's size. If the part is missing, the caller's box
  // stays as it was.
  if (renderer) box = renderer->size;
  return renderer;
}
}  // namespace

void DetectionWordSign::Awake() {
  // Found anew on every copy, with the boxes the scene gave them.
  picture_ = Part(transform(), "Picture", pictureBox_);
  word_ = Part(transform(), "Word", wordBox_);
  // An empty card is not shown.
  card_ = GetComponent<Engine::SpriteRenderer>();
  if (card_) card_->SetEnabled(false);
}

// An empty keyword clears both parts and hides the card. If a sprite fails to load, its part is
// left blank at full box size, but the card still shows.
void DetectionWordSign::Show(const std::string& keyword) {
  keyword_ = keyword;
  auto show = [&](Engine::SpriteRenderer* renderer, const char* folder, Vector2 box) {
    if (!renderer) return;
    auto sprite = keyword.empty()
                      ? nullptr
                      : Resources::Load<Engine::Sprite>(Engine::Format("{0}/{1}", folder, keyword));
    renderer->sprite = sprite;
    renderer->drawMode = Engine::SpriteDrawMode::Sliced;
    // Fitted to the remembered box, not the current size, so showing word after word does not
    // shrink the parts.
    renderer->size = sprite ? Fit(*sprite, box) : box;
  };
  show(picture_.Get(), kPictureFolder, pictureBox_);
  show(word_.Get(), kWordFolder, wordBox_);
  if (card_) card_->SetEnabled(!keyword.empty());
}

void DetectionTrainGlide::Awake() {
  animator_ = GetComponent<Engine::Animator>();
  Engine::Vector3 at = transform()->position();
  baseY_ = at.y;
  // Placed at the entry point at once, so the train is not seen at its scene position before the
  // first glide.
  transform()->SetPosition({enterX, at.y, at.z});
}

void DetectionTrainGlide::Update() {
  std::string state = animator_ ? animator_->CurrentStateName() : std::string();
  // Acts only when the state's name changes, so a state that lasts many frames starts one
  // movement.
  if (state != state_) {
    state_ = state;
    if (state == "In" || state == "Out") {
      // Starts from where the train is, so leaving before it has fully arrived causes no jump.
      from_ = transform()->position().x;
      to_ = state == "In" ? homeX : leaveX;
      elapsed_ = 0;
      gliding_ = true;
    } else if (state == "Affordance") {
      elapsed_ = 0;
      hopping_ = true;
    }
  }
  Engine::Vector3 at = transform()->position();
  if (gliding_) {
    elapsed_ += Engine::Time::deltaTime();
    // A duration of zero or less arrives in a single frame instead of dividing by zero.
    float t = glideSeconds > 0 ? std::min(1.0f, elapsed_ / glideSeconds) : 1.0f;
    // Eased: it sets off and arrives gently.
    float eased = t * t * (3 - 2 * t);
    // A quarter of the time covers about 0.16 of the way, half covers 0.5 and three quarters about
    // 0.84.
    at.x = from_ + (to_ - from_) * eased;
    if (t >= 1) gliding_ = false;
  } else if (hopping_) {
    elapsed_ += Engine::Time::deltaTime();
    float t = std::min(1.0f, elapsed_ / 1.0f);
    // Three hops in one second, each lower than the last: the peaks are near 0.21, 0.125 and 0.04
    // above baseY_.
    at.y = baseY_ + 0.25f * std::abs(std::sin(t * 3.14159265f * 3)) * (1 - t);
    if (t >= 1) {
      hopping_ = false;
      at.y = baseY_;
    }
  }
  transform()->SetPosition(at);
}

}  // namespace RhymeDetection
