#include "activities/reading_writing/talk_writing/TalkWritingScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/reading_writing/talk_writing/TalkWritingGameManager.h"
#include "activities/reading_writing/writing_frame/SpellingKeyboard.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

using Lessons::ContentRowLookup;

namespace TalkWriting {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using EngineCore::UI::PixelPainter;

namespace {

constexpr Engine::Color kWood{0.55f, 0.35f, 0.18f, 1};
constexpr Engine::Color kSky{0.55f, 0.78f, 0.95f, 1};
constexpr Engine::Color kStar{1, 0.85f, 0.2f, 1};
constexpr Engine::Color kCream{1, 0.97f, 0.86f, 1};
constexpr Engine::Color kOutline{0.25f, 0.16f, 0.1f, 1};
constexpr Engine::Color kGrass{0.33f, 0.66f, 0.27f, 1};
constexpr Engine::Color kKeyCap{1, 0.8f, 0.3f, 1};
// The stage is one bridge's width of world; the ground the character walks on is this high.
constexpr float kStageWidth = 1883;
constexpr float kGround = -115;
// The bridge spans the middle of a stage, the banks the rest of it and a little past its edges,
// where the next stage's near bank lies over this one's far bank. The far bank, and the first
// stage's near bank, reach on to the sides of a screen as wide as 20:9, yet stop short of the next
// stage's bridge and its cliff.
constexpr float kBridgeHalf = 544;
constexpr float kBankOuter = 990;
constexpr float kWideBankOuter = 1250;
// The water's and the banks' pictures are this high, so that they reach past the foot of a 4:3
// screen (whose stage, fitted by width, shows 720 units either side of the middle).
constexpr float kWaterPixels = 420;
constexpr float kBankPixels = 680;
constexpr float kWaterTop = -200;

// An image showing a drawn picture, taking no taps.
Engine::Image* Picture(std::string name, Transform* parent, Vector2 at, Vector2 size,
                       std::shared_ptr<Engine::Sprite> sprite) {
  auto* image = Kit::Image(std::move(name), parent, at, size);
  image->SetSprite(std::move(sprite));
  image->SetColor(Engine::Color::white());
  image->raycastTarget = false;
  return image;
}

// ---- the pictures of the bridge ----

// Water with a row of waves along its top; the waves fit the width a whole number of times, so
// the water of one stage runs on into the next one's. Drawn at about the size it is shown (a
// stage's width, 1.7 units a pixel of its design high), so that its waves stay sharp.
std::shared_ptr<Engine::Sprite> WaterSprite() {
  constexpr float kFine = 2;
  return Theme::DrawnSprite(
      "talk_writing/water", static_cast<int>(1024 * kFine), static_cast<int>(kWaterPixels * kFine),
      [](PixelPainter& p) {
        constexpr float kTwoPi = 6.2831853f;
        constexpr int kWaves = 8;
        const float s = kFine, w = 1024 * s, top = (kWaterPixels - 16) * s, height = 10 * s;
        p.VerticalGradient({0.1f, 0.3f, 0.6f, 1}, {0.3f, 0.62f, 0.9f, 1});
        // The sky above the waves is cut away.
        std::vector<Vector2> above{{w, kWaterPixels * s}, {0, kWaterPixels * s}};
        for (int i = 0; i <= 128; ++i) {
          const float x = w * static_cast<float>(i) / 128;
          above.push_back({x, top - height + height * std::cos(kTwoPi * kWaves * x / w)});
        }
        p.SetCutting(true);
        p.Polygon(above, {});
        p.SetCutting(false);
        // Foam under each crest (the one at each edge halved, its other half on the next stage's).
        for (int i = 0; i <= kWaves; ++i) {
          const float x = static_cast<float>(i) * w / kWaves;
          p.Arc({x, top - 44 * s}, 30 * s, 6 * s, 30, 150, {1, 1, 1, 0.7f});
          p.Arc({x + 50 * s, top - 80 * s}, 22 * s, 4 * s, 30, 150, {1, 1, 1, 0.3f});
          p.Arc({x + 10 * s, top - 132 * s}, 18 * s, 4 * s, 30, 150, {1, 1, 1, 0.22f});
        }
      },
      {}, Color{0.2f, 0.5f, 0.82f, 1});
}

// A bank of grass and earth `width` pixels wide, the water on its right: its left part is level,
// so that the banks of two stages meeting there join without a seam.
std::shared_ptr<Engine::Sprite> BankSprite(int width) {
  return Theme::DrawnSprite(
      "talk_writing/bank_" + std::to_string(width), width, kBankPixels,
      [width](PixelPainter& p) {
        const Color earth{0.6f, 0.4f, 0.23f, 1}, deep{0.47f, 0.3f, 0.17f, 1};
        // Heights from the grass's top down; the cliff's corners from the water's side.
        const float g = kBankPixels, w = static_cast<float>(width), d = w - 448;
        const Vector2 rim[] = {
            {0, 0}, {0, g - 16}, {d + 404, g - 16}, {d + 436, g - 44}, {d + 448, g - 110}, {d + 440, 0}};
        p.Polygon(rim, kOutline);
        const Vector2 clod[] = {
            {0, 0}, {0, g - 22}, {d + 400, g - 22}, {d + 430, g - 48}, {d + 441, g - 110}, {d + 433, 0}};
        p.Polygon(clod, earth);
        // Level seams, so that the banks of two stages join without a step.
        for (float y = g - 140; y > 0; y -= 100) p.Line({-10, y}, {d + 420, y}, 7, deep);
        // The pebbles, repeated every 448 pixels towards the land's side.
        for (float shift = d; shift > -448; shift -= 448)
          for (auto [x, y, r] : {std::tuple{250.0f, g - 190, 10.0f},
                                 {360.0f, g - 290, 12.0f},
                                 {200.0f, g - 380, 9.0f},
                                 {320.0f, g - 500, 11.0f},
                                 {150.0f, g - 590, 9.0f}}) {
            if (shift + x - r < 0) continue;
            p.Circle({shift + x, y}, r + 2, deep);
            p.Circle({shift + x, y}, r, {0.78f, 0.74f, 0.68f, 1});
          }
        p.RoundedBox({-40, g - 70, d + 470, 70}, 30, kOutline);
        p.RoundedBox({-40, g - 65, d + 464, 60}, 26, kGrass);
        p.RoundedBox({-40, g - 28, d + 452, 16}, 8, {0.52f, 0.82f, 0.38f, 1});
        for (float x = 24; x < d + 420; x += 44) p.Ellipse({x, g - 64}, {14, 10}, {0.27f, 0.55f, 0.22f, 1});
      },
      {}, kGrass);
}

// A wooden plank with its grain and a nail at each end, sliced so its ends keep their size.
std::shared_ptr<Engine::Sprite> PlankSprite() {
  return Theme::DrawnSprite(
      "talk_writing/plank", 256, 96,
      [](PixelPainter& p) {
        const Color grain{0.44f, 0.27f, 0.13f, 1};
        p.RoundedBox({2, 2, 252, 92}, 22, kOutline);
        p.RoundedBox({7, 7, 242, 82}, 18, kWood);
        p.RoundedBox({12, 70, 232, 12}, 6, {0.66f, 0.45f, 0.25f, 1});
        p.Line({40, 56}, {216, 58}, 3, grain);
        p.Line({40, 34}, {216, 30}, 3, grain);
        p.Line({48, 20}, {208, 20}, 2, grain);
        p.Ellipse({60, 46}, {12, 5}, grain);
        for (float x : {20.0f, 236.0f}) {
          p.Circle({x, 48}, 7, grain);
          p.Circle({x - 1, 49}, 4, {0.82f, 0.78f, 0.72f, 1});
        }
      },
      {40, 30, 40, 30}, kWood);
}

// The empty place of the missing plank: a light board with a dashed rim.
std::shared_ptr<Engine::Sprite> GapSprite() {
  return Theme::DrawnSprite(
      "talk_writing/gap", 256, 96,
      [](PixelPainter& p) {
        const Color dash{0.55f, 0.42f, 0.3f, 1};
        p.RoundedBox({2, 2, 252, 92}, 22, {1, 1, 1, 0.9f});
        p.RoundedBox({8, 8, 240, 80}, 17, kCream);
        for (float x : {14.0f, 230.0f}) p.Line({x, 32}, {x, 64}, 6, dash);
        for (float x = 40; x < 220; x += 30) {
          p.Line({x, 14}, {x + 14, 14}, 6, dash);
          p.Line({x, 82}, {x + 14, 82}, 6, dash);
        }
      },
      {40, 30, 40, 30}, kCream);
}

// The far bank's hill, with a flag at its top: the goal of the bridge.
std::shared_ptr<Engine::Sprite> HillSprite() {
  return Theme::DrawnSprite("talk_writing/hill", 300, 240, [](PixelPainter& p) {
    p.Ellipse({150, 20}, {150, 130}, kOutline);
    p.Ellipse({150, 20}, {144, 124}, {0.4f, 0.72f, 0.32f, 1});
    p.Ellipse({118, 96}, {60, 20}, {0.55f, 0.84f, 0.42f, 1}, 12);
    p.RoundedBox({146, 136, 10, 100}, 4, kOutline);
    const Vector2 cloth[] = {{156, 232}, {230, 208}, {156, 182}};
    p.Polygon(cloth, kOutline);
    const Vector2 inner[] = {{160, 226}, {218, 208}, {160, 189}};
    p.Polygon(inner, {0.92f, 0.27f, 0.25f, 1});
  });
}

Engine::Text* Label(std::string name, Transform* parent, Vector2 size, int fontSize) {
  auto* text = Kit::Text(std::move(name), parent, {}, size);
  text->SetFontSize(fontSize);
  text->alignment = Engine::TextAnchor::MiddleCenter;
  return text;
}

// Kivo in one pose, drawn as it is.
Engine::Image* Figure(std::string name, Transform* parent, Theme::CharacterPose pose) {
  auto* image = Kit::Image(std::move(name), parent, {}, {160, 200});
  image->SetSprite(Theme::CharacterSprite("kivo", pose));
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

// What the character meets, as a child of `parent` (whose name says what it is).
void Contact(Transform* parent, Vector2 size) {
  Kit::Rect("Trigger", parent, {}, size)->gameObject()->AddComponent<TalkWritingContact>();
}

TalkWritingLog* MakeLog(Transform* parent) {
  auto* image = Kit::Image("Log", parent, {}, {200, 90});
  image->SetSprite(PlankSprite());
  image->type = Engine::Image::Type::Sliced;
  image->SetColor(Engine::Color::white());
  auto* log = image->gameObject()->AddComponent<TalkWritingLog>();
  log->img = image;
  auto* box = Picture("box", image->transform(), {}, {200, 90}, GapSprite());
  box->type = Engine::Image::Type::Sliced;
  box->gameObject()->SetActive(false);
  log->questionBox = box->gameObject();
  log->textObject = Label("Text", image->transform(), {200, 80}, 44);
  log->textObject->SetColor(Theme::kLightInk);
  Kit::Rect("effectPosition", image->transform(), {0, 50}, {10, 10});
  Contact(image->transform(), {20, 90});
  log->anim = Kit::TriggerAnimator(image->gameObject(), "Log", {{"affordance", 0.5f}});
  return log;
}

TalkWritingStage* MakeStage(Transform* parent) {
  // Only the first stage has no stage on its left whose far bank runs on beyond the screen's side.
  const bool first = parent->childCount() == 0;
  auto* root = Kit::Rect("Stage", parent, {}, {kStageWidth, 1080});
  auto* stage = root->gameObject()->AddComponent<TalkWritingStage>();
  // The water, its top at the waves, 1.7 units a pixel high.
  const float waterHeight = kWaterPixels * 340 / 200;
  Picture("water", root, {0, kWaterTop - waterHeight / 2}, {kStageWidth, waterHeight}, WaterSprite());
  // The near bank and the far one, a mirror of it.
  const float bankY = kGround + 15 - kBankPixels / 2;
  // `side` -1 for the near bank, 1 for the far one.
  auto bank = [&](float outer, float side) {
    const float width = outer - kBridgeHalf;
    auto* image = Picture("bank", root, {side * (kBridgeHalf + outer) / 2, bankY}, {width, kBankPixels},
                          BankSprite(static_cast<int>(width) + 2));
    image->transform()->SetLocalScale({-side, 1, 1});
  };
  bank(first ? kWideBankOuter : kBankOuter, -1);
  bank(kWideBankOuter, 1);
  auto* hills = Picture("hills", root, {660, kGround + 88}, {210, 168}, HillSprite());
  Contact(hills->transform(), {100, 200});
  stage->bottom = Kit::Rect("bottom", root, {0, -160}, {1088, 90});
  stage->frontwater = Kit::Rect("frontwater", root, {}, {kStageWidth, 1080});
  stage->top = Kit::Rect("top", root, {0, 160}, {1300, 90});
  auto* stars = Kit::Rect("star", root, {0, 0}, {900, 80});
  for (int i = 0; i < 3; ++i) {
    auto* s = Kit::Image("Star" + std::to_string(i), stars, {-300.0f + 300.0f * static_cast<float>(i), 0},
                         {70, 70});
    s->SetSprite(Theme::IconSprite(Theme::Icon::Star));
    s->SetColor(kStar);
    s->raycastTarget = false;
    s->gameObject()->AddComponent<TalkWritingContact>();
    s->gameObject()->SetActive(false);
  }
  stars->gameObject()->SetActive(false);
  stage->star = stars;
  stage->logTemplate = &MakeLog;
  return stage;
}

TalkWritingAlphabet* MakeSlot(Transform* parent) {
  auto* slot = WritingFrame::SpellingKeyboard::MakeSlot<TalkWritingAlphabet>(
      "Slot", parent, {}, {.size = {90, 110}, .textSize = {90, 100}, .controller = "Slot"});
  slot->GetComponent<Engine::Image>()->raycastTarget = false;
  return slot;
}

TalkWritingKeyboard* MakeKeyboard(Transform* parent) {
  auto* root = Kit::Rect("Keyboard", parent, {0, 1200}, {1400, 700});
  auto* keyboard = root->gameObject()->AddComponent<TalkWritingKeyboard>();
  auto* panel = Kit::Image("AnswerPanel", root, {0, 220}, {700, 140});
  Theme::StylePanel(panel, kWood);
  keyboard->answerPanel = panel->GetComponent<Engine::RectTransform>();
  keyboard->answerPanelAnimator =
      Kit::TriggerAnimator(panel->gameObject(), "AnswerPanel", {{"motion", 0.5f}});
  keyboard->slotTemplate = &MakeSlot;
  for (int i = 0; i < 13; ++i) {
    const int row = i < 7 ? 0 : 1;
    const int col = row == 0 ? i : i - 7;
    const float x = (static_cast<float>(col) - (row == 0 ? 3.0f : 2.5f)) * 140;
    const Vector2 at{x, -20.0f - 150.0f * static_cast<float>(row)};
    // The key's cap lies beneath it; the key shows its letter's picture.
    auto* cap = Kit::Image("KeyCap", root, at, {120, 120});
    Theme::SetProp(cap, Theme::Prop::Tile, kKeyCap);
    cap->raycastTarget = false;
    auto* key = Kit::Button("Key" + std::to_string(i), root, at, {100, 100});
    Theme::StyleButton(key, Theme::kButton);
    key->GetComponent<Engine::Image>()->preserveAspect = true;
    // The letter stays with the key as a text too; its picture shows it.
    Label("Text", key->transform(), {110, 110}, 60)->SetEnabled(false);
    Kit::TriggerAnimator(key->gameObject(), "Key", {{"alphabet_affordance", 0.5f}});
    keyboard->keyboardImages.push_back(key->GetComponent<Engine::Image>());
  }
  return keyboard;
}

TalkWritingCharacter* MakeCharacter(Transform* parent) {
  auto* root = Kit::Rect("Character", parent, {-700, kGround + 100}, {160, 200});
  auto* character = root->gameObject()->AddComponent<TalkWritingCharacter>();
  auto aniController = [](const char* name) {
    auto controller = Kit::TriggerController(name, {});
    controller->AddParameter("ani", Engine::AnimatorControllerParameterType::Int);
    return controller;
  };
  auto* main = Figure("kivo_main", root, Theme::CharacterPose::Greeting);
  main->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(
      aniController("kivo_main"));
  auto* happy = Figure("kivo_happy", root, Theme::CharacterPose::Cheering);
  happy->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(
      aniController("kivo_happy"));
  happy->gameObject()->SetActive(false);
  character->kivo_main = main->gameObject();
  character->kivo_happy = happy->gameObject();
  return character;
}

Engine::ParticleSystem* MakeEffect(Transform* parent) { return Kit::Effect("Effect", parent, 1); }

// The pointing hand that shows the drag, hidden until the tutorial plays it.
Engine::Animator* HandAnim(Transform* root) {
  auto* hand = Kit::Image("Hand", root, {}, {90, 90});
  hand->SetSprite(Theme::PointingHandSprite());
  hand->preserveAspect = true;
  hand->rectTransform()->SetPivot(Theme::kHandPivot);
  hand->raycastTarget = false;
  hand->SetEnabled(false);
  return Kit::TriggerAnimator(hand->gameObject(), "Hand", {{"drag", 1.5f}, {"hide", 0.3f}});
}

void Build(Engine::Scene) {
  // The stage is laid out on a full-HD screen, fitted so that both banks and the character stay in
  // sight.
  auto stage = Kit::BuildStage<TalkWritingGameManager>({.manager = "TalkWritingGameManager",
                                                        .camera = Kit::StageCamera::Perspective,
                                                        .sky = kSky,
                                                        .fit = true});
  auto* manager = stage.manager;
  auto* standard = Kit::Rect("Standard", stage.fit, {}, Kit::kFullHD);
  manager->standardTransform = standard;
  manager->stageParentTransform = Kit::Rect("Stages", standard, {}, Kit::kFullHD);
  manager->stageTemplate = &MakeStage;
  manager->Keyboard = MakeKeyboard(standard);
  manager->Character = MakeCharacter(standard);
  manager->effects = {&MakeEffect, &MakeEffect, &MakeEffect};
  manager->backButton = stage.backButton;
  manager->countingUI = stage.gauge;
  manager->HandAnim = HandAnim(stage.root);
  stage.Activate({manager->HandAnim->transform()});
}

}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene("Exercise_Talk_writing", &Build);
  ContentRowLookup::Use<Orvane::MasterTableTalkWritingActivity>("MasterTableTalkWritingActivity");
}

}  // namespace TalkWriting
