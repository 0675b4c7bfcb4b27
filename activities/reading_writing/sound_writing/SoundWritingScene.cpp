#include "activities/reading_writing/sound_writing/SoundWritingScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/reading_writing/sound_writing/SoundWritingManager.h"
#include "activities/reading_writing/writing_frame/FreeWritingBoard.h"
#include "activities/reading_writing/writing_frame/SpellingKeyboard.h"
#include "activities/reading_writing/writing_frame/WritingCursor.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

using Lessons::ContentRowLookup;

namespace SoundWriting {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using EngineCore::UI::PixelPainter;

namespace {

constexpr int kBoardLayer = 8;
constexpr Engine::Color kSky{0.55f, 0.78f, 0.95f, 1};
constexpr Engine::Color kCream{1, 0.97f, 0.86f, 1};
constexpr Engine::Color kOutline{0.25f, 0.16f, 0.1f, 1};
// The keyboard's and the writing's signboard, and the keys' caps.
constexpr Engine::Color kBoard{0.55f, 0.37f, 0.22f, 1};
constexpr Engine::Color kKeyCap{1, 0.8f, 0.3f, 1};
// The island panel is laid out on a full-HD screen, its climb one island step a time.
constexpr float kLandStep = 250;
constexpr float kLandX = 460;
constexpr Engine::Vector2 kIslandSize{440, 170};
// Where things stand on an island: its grass, from the island's centre.
constexpr float kSurface = 64;
constexpr Engine::Vector2 kKivoSize{150, 200};

Engine::Image* Panel(std::string name, Transform* parent, Vector2 at, Vector2 size, Engine::Color fill) {
  auto* image = Kit::Image(std::move(name), parent, at, size);
  Theme::StylePanel(image, fill);
  image->raycastTarget = false;
  return image;
}

// An image showing a drawn picture, taking no taps.
Engine::Image* Picture(std::string name, Transform* parent, Vector2 at, Vector2 size,
                       std::shared_ptr<Engine::Sprite> sprite) {
  auto* image = Kit::Image(std::move(name), parent, at, size);
  image->SetSprite(std::move(sprite));
  image->SetColor(Engine::Color::white());
  image->raycastTarget = false;
  return image;
}

Engine::Text* Label(std::string name, Transform* parent, Vector2 at, Vector2 size, int fontSize) {
  auto* text = Kit::Text(std::move(name), parent, at, size);
  text->SetFontSize(fontSize);
  text->alignment = Engine::TextAnchor::MiddleCenter;
  return text;
}

Transform* Point(std::string name, Transform* parent, Vector2 at) {
  return Kit::Rect(std::move(name), parent, at, {10, 10});
}

// ---- the pictures of the island panel ----

// A floating island: a grass top over a clod of earth that narrows to a point.
std::shared_ptr<Engine::Sprite> IslandSprite() {
  return Theme::DrawnSprite(
      "sound_writing/island", 440, 170,
      [](PixelPainter& p) {
        const Color earth{0.6f, 0.4f, 0.23f, 1}, deep{0.45f, 0.29f, 0.16f, 1};
        const Vector2 rim[] = {{8, 124}, {432, 124}, {392, 74}, {310, 30}, {222, 2}, {140, 34}, {52, 76}};
        p.Polygon(rim, kOutline);
        const Vector2 clod[] = {{18, 120}, {422, 120}, {384, 78}, {306, 38}, {222, 12}, {144, 42}, {60, 80}};
        p.Polygon(clod, earth);
        // Layers of earth and a few stones.
        p.Line({70, 92}, {200, 96}, 6, deep);
        p.Line({240, 88}, {370, 94}, 6, deep);
        p.Line({150, 62}, {290, 58}, 6, deep);
        for (auto [x, y, r] :
             {std::tuple{110.0f, 104.0f, 9.0f}, {330.0f, 72.0f, 8.0f}, {226.0f, 36.0f, 7.0f}}) {
          p.Circle({x, y}, r + 2, deep);
          p.Circle({x, y}, r, {0.78f, 0.74f, 0.68f, 1});
        }
        // The grass, a lighter band on top and tufts hanging over the edge.
        p.RoundedBox({2, 104, 436, 64}, 30, kOutline);
        p.RoundedBox({7, 109, 426, 55}, 26, {0.33f, 0.66f, 0.27f, 1});
        p.RoundedBox({18, 140, 404, 18}, 9, {0.52f, 0.82f, 0.38f, 1});
        for (float x = 40; x < 410; x += 46) p.Ellipse({x, 110}, {14, 10}, {0.27f, 0.55f, 0.22f, 1});
      },
      {}, Color{0.33f, 0.66f, 0.27f, 1});
}

// A closed wooden crate with a light window on its front for the keyword's picture.
std::shared_ptr<Engine::Sprite> CrateSprite() {
  return Theme::DrawnSprite(
      "sound_writing/crate", 180, 170,
      [](PixelPainter& p) {
        const Color wood{0.78f, 0.53f, 0.28f, 1}, dark{0.56f, 0.36f, 0.18f, 1};
        p.RoundedBox({2, 2, 176, 150}, 16, kOutline);
        p.RoundedBox({8, 8, 164, 138}, 12, wood);
        for (float y : {40.0f, 76.0f, 112.0f}) p.Line({14, y}, {166, y}, 4, dark);
        // The lid, a little wider than the crate.
        p.RoundedBox({0, 130, 180, 38}, 12, kOutline);
        p.RoundedBox({5, 135, 170, 28}, 9, dark);
        p.RoundedBox({10, 152, 160, 7}, 3, {0.9f, 0.68f, 0.42f, 1});
        p.RoundedBox({28, 16, 124, 108}, 14, kOutline);
        p.RoundedBox({33, 21, 114, 98}, 11, kCream);
      },
      {}, kCream);
}

// The crate opened: its lid thrown back and a light board on its front for the word.
std::shared_ptr<Engine::Sprite> OpenCrateSprite() {
  return Theme::DrawnSprite(
      "sound_writing/crate_open", 240, 180,
      [](PixelPainter& p) {
        const Color wood{0.78f, 0.53f, 0.28f, 1}, dark{0.56f, 0.36f, 0.18f, 1};
        const Vector2 lid[] = {{30, 116}, {210, 116}, {226, 176}, {46, 176}};
        p.Polygon(lid, kOutline);
        const Vector2 lidFace[] = {{38, 120}, {204, 120}, {218, 170}, {52, 170}};
        p.Polygon(lidFace, dark);
        // Light pours out of the open crate.
        p.Ellipse({120, 126}, {92, 26}, {1, 0.92f, 0.55f, 1});
        p.Ellipse({120, 126}, {70, 16}, {1, 0.98f, 0.8f, 1});
        p.RoundedBox({22, 2, 196, 124}, 14, kOutline);
        p.RoundedBox({28, 8, 184, 112}, 10, wood);
        p.RoundedBox({6, 20, 228, 80}, 18, kOutline);
        p.RoundedBox({12, 26, 216, 68}, 14, kCream);
      },
      {}, kCream);
}

// The word's blank: a light plate with a dashed rim.
std::shared_ptr<Engine::Sprite> BlankSprite() {
  return Theme::DrawnSprite(
      "sound_writing/blank", 180, 84,
      [](PixelPainter& p) {
        p.RoundedBox({2, 2, 176, 80}, 20, kOutline);
        p.RoundedBox({7, 7, 166, 70}, 16, kCream);
        const Color dash{0.55f, 0.45f, 0.35f, 1};
        for (float x = 26; x < 150; x += 26) {
          p.Line({x, 16}, {x + 12, 16}, 5, dash);
          p.Line({x, 68}, {x + 12, 68}, 5, dash);
        }
      },
      {}, kCream);
}

// The goal's flag on its pole.
std::shared_ptr<Engine::Sprite> FlagSprite() {
  return Theme::DrawnSprite("sound_writing/flag", 120, 200, [](PixelPainter& p) {
    p.RoundedBox({14, 0, 14, 196}, 6, kOutline);
    p.RoundedBox({17, 3, 8, 190}, 4, {0.92f, 0.9f, 0.86f, 1});
    p.Circle({21, 192}, 9, {1, 0.8f, 0.25f, 1});
    const Vector2 cloth[] = {{25, 186}, {116, 156}, {25, 118}};
    p.Polygon(cloth, kOutline);
    const Vector2 inner[] = {{29, 180}, {104, 156}, {29, 126}};
    p.Polygon(inner, {0.92f, 0.27f, 0.25f, 1});
    p.Circle({52, 154}, 9, {1, 0.85f, 0.3f, 1});
  });
}

Engine::Image* Island(std::string name, Transform* parent, Vector2 at, Vector2 size = kIslandSize) {
  return Picture(std::move(name), parent, at, size, IslandSprite());
}

// An island's side: +1 right of the column, -1 left of it.
float SideOf(int i) { return i % 2 == 0 ? -1.0f : 1.0f; }
Vector2 LandAt(int i) { return {kLandX * SideOf(i), -220 + kLandStep * static_cast<float>(i)}; }
// Where Kivo stands on island i: on its grass, the column's side of its crate.
Vector2 KivoOnLand(int i) {
  const Vector2 land = LandAt(i);
  return {land.x - 110 * SideOf(i), land.y + kSurface + kKivoSize.y / 2};
}

SoundWritingWordLand* Land(int i, Transform* parent) {
  auto* button = Kit::Button("Land" + std::to_string(i), parent, LandAt(i), kIslandSize);
  auto* island = button->GetComponent<Engine::Image>();
  island->SetSprite(IslandSprite());
  island->type = Engine::Image::Type::Simple;
  island->SetColor(Engine::Color::white());
  // Islands not yet reached look the same; the pulse shows which one to tap.
  auto colors = button->colors;
  colors.disabledColor = Engine::Color::white();
  button->colors = colors;
  auto* land = button->gameObject()->AddComponent<SoundWritingWordLand>();
  const float side = SideOf(i);
  const Vector2 crateAt{90 * side, kSurface + 78};
  auto* closed = Picture("closeBox", button->transform(), crateAt, {180, 170}, CrateSprite());
  land->boxKeywordImg = Kit::Image("boxKeywordImg", closed->transform(), {0, -16}, {104, 94});
  land->boxKeywordImg->preserveAspect = true;
  land->boxKeywordImg->raycastTarget = false;
  // Hidden until the island gets its keyword's picture.
  land->boxKeywordImg->SetEnabled(false);
  auto* open =
      Picture("openBox", button->transform(), crateAt + Vector2{0, 4}, {240, 180}, OpenCrateSprite());
  land->solve_keyword = Label("solve_keyword", open->transform(), {0, -30}, {210, 64}, 52);
  open->gameObject()->SetActive(false);
  auto* blank = Picture("unsolve_problem", button->transform(), {0, -4}, {180, 84}, BlankSprite());
  Label("Text", blank->transform(), {}, {170, 80}, 60)->SetText("?");
  land->openBox = open->gameObject();
  land->closeBox = closed->gameObject();
  land->unsolve_problem = blank->gameObject();
  land->clickButton = button;
  auto* tween = button->gameObject()->AddComponent<TweenAnimation::ScaleTween>();
  tween->from = {1, 1, 1};
  tween->to = {1.12f, 1.12f, 1};
  tween->playType = TweenAnimation::PlayType::PingPong;
  tween->loopCount = 1;
  tween->duration = 0.4f;
  tween->SetEnabled(false);
  land->scaleTween = tween;
  return land;
}

Engine::Animator* Figure(GameObject* object, const char* name) {
  object->AddComponent<SoundWritingKivoEvents>();
  return Kit::TriggerAnimator(object, name,
                              {{"IDLE", 0.1f},
                               {"HI", 1.0f, "KivoHiFinish"},
                               {"JUMP_START", 0.2f, "Jumping"},
                               {"JUMP_END", 0.2f},
                               {"WONDER", 1.0f, "KivoWonderFinish"},
                               {"HAPPY", 1.0f}});
}

Engine::Image* KivoPicture(std::string name, Transform* parent, Theme::CharacterPose pose) {
  auto* image = Picture(std::move(name), parent, {}, kKivoSize, Theme::CharacterSprite("kivo", pose));
  image->preserveAspect = true;
  return image;
}

// Kivo at the column's foot, in its greeting and its cheering pictures, on its shadow.
SoundWritingKivo* BuildKivo(Transform* rect, Vector2 start) {
  auto* kivoRect = Kit::Rect("Kivo", rect, start, kKivoSize);
  auto* kivo = kivoRect->gameObject()->AddComponent<SoundWritingKivo>();
  auto* shadow = Kit::Image("shadow", kivoRect, {0, -kKivoSize.y / 2 + 4}, {130, 26});
  Theme::SetProp(shadow, Theme::Prop::Shadow, {0, 0, 0, 1});
  shadow->raycastTarget = false;
  auto* main = KivoPicture("kivo_main", kivoRect, Theme::CharacterPose::Greeting);
  Figure(main->gameObject(), "kivo_main");
  auto* happy = KivoPicture("kivo_happy", kivoRect, Theme::CharacterPose::Cheering);
  Figure(happy->gameObject(), "kivo_happy");
  happy->gameObject()->SetActive(false);
  kivo->kivo_main = main->gameObject();
  kivo->kivo_happy = happy->gameObject();
  kivo->shadow = shadow->gameObject();
  kivo->mainAnimator = main->GetComponent<Engine::Animator>();
  kivo->happyAnimator = happy->GetComponent<Engine::Animator>();
  return kivo;
}

// `visibleTop`: the panel's height that the screen's top edge shows at the start.
void BuildIslands(SoundWritingManager* manager, Transform* root, float visibleTop) {
  auto* rect = Kit::Rect("Depth01", root, {}, {1920, 1080});
  auto* depth = rect->gameObject()->AddComponent<SoundWritingDepth01>();
  // Kivo's ground at the foot of the column, whole above the screen's foot, and the goal above the
  // last island, wholly beyond the screen's top until the climbs bring it down.
  const Vector2 start{0, -260};
  const Vector2 ground{560, 200};
  Island("StartLand", rect, {start.x, start.y - kKivoSize.y / 2 - kSurface * ground.y / kIslandSize.y},
         ground);
  const Vector2 goal{kLandX * SideOf(3), std::max(LandAt(3).y + 120, visibleTop + kIslandSize.y / 2 + 10)};
  auto* goalLand = Island("GoalLand", rect, goal);
  Picture("Flag", goalLand->transform(), {110 * SideOf(3), kSurface + 90}, {120, 200}, FlagSprite());
  for (int i = 0; i < 3; ++i) depth->wordLands.push_back(Land(i, rect));
  depth->kivo = BuildKivo(rect, start);
  // One jump onto each island, then the final jump from the last one to the goal.
  Vector2 from = start;
  for (int i = 0; i <= 3; ++i) {
    Vector2 to =
        i < 3 ? KivoOnLand(i) : Vector2{goal.x - 110 * SideOf(3), goal.y + kSurface + kKivoSize.y / 2};
    const std::string n = std::to_string(i);
    depth->jumpPathList.push_back(
        {Point("JumpStart" + n, rect, from),
         Point("JumpHigh" + n, rect, {(from.x + to.x) / 2, std::max(from.y, to.y) + 160}),
         Point("JumpEnd" + n, rect, to)});
    from = to;
  }
  // Height markers: the panel moves to a marker's height less its own, one island step a climb.
  for (int k = 0; k < 3; ++k)
    depth->nextDepth01Pos.push_back(
        Point("Next" + std::to_string(k), rect, {0, -kLandStep * static_cast<float>(2 * k + 1)}));
  auto* end = Kit::Effect("EndEffect", goalLand->transform(), 2);
  end->transform()->SetLocalPosition({0, kSurface + 120, 0});
  end->gameObject()->SetActive(false);
  depth->endEventEffect = end->gameObject();
  depth->guageCountCountingUI = manager->countingUI;
  manager->soundWritingDepth01 = depth;
}

// A button that keeps its look while it takes no taps (a picture or a slot, not a key).
void KeepLookWhenOff(Engine::Button* button) {
  auto colors = button->colors;
  colors.disabledColor = Engine::Color::white();
  button->colors = colors;
}

// The keyboard panel's measures: the word sign's row above, the keys' row below, both as wide as
// the panel less its rims.
constexpr Engine::Vector2 kKeyboardPanel{1500, 640};
constexpr float kRowWidth = 1400;
constexpr float kSignY = 150, kKeysY = -150;
constexpr Engine::Vector2 kPictureSize{240, 240};
constexpr Engine::Vector2 kSlotSize{134, 160};
constexpr float kSlotStep = 150, kPictureGap = 60;
constexpr float kKeyGapAtLeast = 30;

SoundWritingAlphabet* Slot(int k, Transform* parent) {
  auto* slot = WritingFrame::SpellingKeyboard::MakeSlot<SoundWritingAlphabet>(
      "Alphabet" + std::to_string(k), parent, {kSlotStep * static_cast<float>(k), kSignY},
      {.size = kSlotSize, .textSize = kSlotSize - Engine::Vector2{0, 10}, .controller = "Alphabet"});
  if (slot->txt) slot->txt->SetFontSize(92);
  slot->AlphabetButton = slot->gameObject()->AddComponent<Engine::Button>();
  KeepLookWhenOff(slot->AlphabetButton.Get());
  return slot;
}

SoundWritingKeyboardElement* Key(int i, Transform* parent) {
  // The key takes the taps over its whole size; what shows is its shadow, its cap and its face.
  auto* button = Kit::Button("Key" + std::to_string(i), parent, {}, {208, 200});
  button->GetComponent<Engine::Image>()->SetColor({1, 1, 1, 0});
  auto* key = button->gameObject()->AddComponent<SoundWritingKeyboardElement>();
  // A soft square shadow a little below the key, sized by its unit's letters.
  auto* shadow = Kit::Image("Shadow", button->transform(), {0, -18}, {207, 207});
  Theme::SetProp(shadow, Theme::Prop::Shadow, {0, 0, 0, 1});
  shadow->raycastTarget = false;
  key->shadowAnim = Kit::TriggerAnimator(shadow->gameObject(), "KeyShadow", {{"affordance", 0.5f}});
  auto* cap = Kit::Image("Cap", button->transform(), {}, {});
  Theme::SetProp(cap, Theme::Prop::Tile, kKeyCap);
  cap->raycastTarget = false;
  auto* capRect = cap->rectTransform();
  capRect->SetAnchorMin({0, 0});
  capRect->SetAnchorMax({1, 1});
  capRect->SetSizeDelta({});
  button->targetGraphic = cap;
  key->blockAnim = Kit::TriggerAnimator(button->gameObject(), "KeyBlock", {{"affordance", 0.5f}});
  // The unit's face, as large as the key.
  auto* picture = Kit::Image("Picture", button->transform(), {}, {208, 200});
  picture->raycastTarget = false;
  key->keyboardImage = picture;
  key->keyboardButton = button;
  // The unit's text stays with the key; its picture shows it.
  key->label = Label("Text", button->transform(), {}, {180, 110}, 80);
  key->label->SetEnabled(false);
  button->gameObject()->SetActive(false);
  return key;
}

// Lays out the keyboard panel for the keyword it shows: the picture and the slots in use centred
// in the sign's row, the keys in use spread evenly over the keys' row (smaller only when they
// would not fit). Runs again whenever the slots or keys in use change.
class KeyboardLayout : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::RectTransform> picture;
  std::vector<Engine::Ref<Engine::RectTransform>> slots, keys;

 protected:
  void LateUpdate() override {
    std::vector<Engine::RectTransform*> shownSlots, shownKeys;
    std::vector<float> widths;
    for (auto& slot : slots)
      if (slot && slot->gameObject()->activeSelf()) shownSlots.push_back(slot.Get());
    for (auto& key : keys)
      if (key && key->gameObject()->activeSelf()) {
        shownKeys.push_back(key.Get());
        widths.push_back(key->sizeDelta().x);
      }
    if (shownSlots == laidSlots_ && widths == laidWidths_ && shownKeys == laidKeys_)
      return Engine::DrawActivity::Quiet();
    laidSlots_ = shownSlots;
    laidKeys_ = shownKeys;
    laidWidths_ = widths;
    LaySign(shownSlots);
    LayKeys(shownKeys);
  }

 private:
  void LaySign(const std::vector<Engine::RectTransform*>& shown) const {
    const float n = static_cast<float>(shown.size());
    const float slotsWidth = n > 0 ? kSlotStep * (n - 1) + kSlotSize.x : 0;
    const float width = kPictureSize.x + (n > 0 ? kPictureGap + slotsWidth : 0);
    const float scale = std::min(1.0f, kRowWidth / width);
    float x = -width * scale / 2;
    if (picture) {
      picture->SetAnchoredPosition({x + kPictureSize.x * scale / 2, kSignY});
      picture->SetLocalScale({scale, scale, 1});
    }
    x += (kPictureSize.x + kPictureGap) * scale;
    for (auto* slot : shown) {
      slot->SetAnchoredPosition({x + kSlotSize.x * scale / 2, kSignY});
      slot->SetLocalScale({scale, scale, 1});
      x += kSlotStep * scale;
    }
  }

  static void LayKeys(const std::vector<Engine::RectTransform*>& shown) {
    if (shown.empty()) return;
    float sum = 0;
    for (auto* key : shown) sum += key->sizeDelta().x;
    const float n = static_cast<float>(shown.size());
    // Even gaps, the rims' too; keys that cannot stand apart so shrink to fit.
    float gap = (kRowWidth - sum) / (n + 1);
    float scale = 1;
    if (gap < kKeyGapAtLeast) {
      gap = kKeyGapAtLeast;
      scale = (kRowWidth - gap * (n + 1)) / sum;
    }
    float x = -kRowWidth / 2 + gap;
    for (auto* key : shown) {
      const float w = key->sizeDelta().x * scale;
      key->SetAnchoredPosition({x + w / 2, 0});
      key->SetLocalScale({scale, scale, 1});
      x += w + gap;
    }
  }

  std::vector<Engine::RectTransform*> laidSlots_, laidKeys_;
  std::vector<float> laidWidths_;
};

void BuildKeyboard(SoundWritingManager* manager, Transform* root, Common::Cursor* cursor) {
  auto* panel = Panel("Depth02", root, {0, -40}, kKeyboardPanel, kBoard);
  auto* depth = panel->gameObject()->AddComponent<SoundWritingDepth02>();
  auto* layout = panel->gameObject()->AddComponent<KeyboardLayout>();
  auto* picture = Kit::Button("KeywordImage", panel->transform(), {0, kSignY}, kPictureSize);
  Theme::StyleButton(picture, Theme::kLightPanel);
  KeepLookWhenOff(picture);
  depth->keywordImg = picture->GetComponent<Engine::Image>();
  depth->keywordButton = picture;
  layout->picture = picture->GetComponent<Engine::RectTransform>();
  for (int k = 0; k < 8; ++k) {
    depth->alphabets.push_back(Slot(k, panel->transform()));
    layout->slots.push_back(depth->alphabets.back()->GetComponent<Engine::RectTransform>());
  }
  auto* keys = Kit::Rect("Keys", panel->transform(), {0, kKeysY}, {kRowWidth, 240});
  for (int i = 0; i < 6; ++i) {
    depth->keyboardElements.push_back(Key(i, keys));
    layout->keys.push_back(depth->keyboardElements.back()->GetComponent<Engine::RectTransform>());
  }
  depth->tutorialHand = cursor;
  panel->gameObject()->SetActive(false);
  manager->soundWritingDepth02 = depth;
}

void BuildBoard(SoundWritingManager* manager, Transform* root, Common::Cursor* cursor) {
  // In the canvas's own units: the board's drawing takes the canvas's points as they are.
  auto* panel = Panel("Depth03", root, {0, -20}, {780, 340}, kBoard);
  auto* depth = panel->gameObject()->AddComponent<SoundWritingDepth03>();
  auto* picture = Kit::Button("KeywordImage", panel->transform(), {-300, 86}, {110, 110});
  Theme::StyleButton(picture, Theme::kLightPanel);
  KeepLookWhenOff(picture);
  depth->keywordImg = picture->GetComponent<Engine::Image>();
  depth->keywordButton = picture;
  auto* boardRoot = Kit::Rect("Board", panel->transform(), {50, 0}, {540, 300});
  const WritingFrame::FreeWritingBoardLayout layout{.boardAt = {0, -30},
                                                    .boardSize = {380, 180},
                                                    .buttonsApart = 250,
                                                    .cardAt = {0, 100},
                                                    .cardSize = {220, 56},
                                                    .penWidth = 6,
                                                    .layer = kBoardLayer};
  auto* pen = WritingFrame::MakeFreeWritingBoard(boardRoot, layout);
  auto* board = pen->writingBoard.Get();
  depth->freeWriting = pen;
  depth->tutorialPos = Point("TutorialPos", board->transform(), {});
  depth->tutorialHand = cursor;
  panel->gameObject()->SetActive(false);
  manager->soundWritingDepth03 = depth;
}

Common::Cursor* Hand(Transform* root) {
  auto* cursor = WritingFrame::HintCursor(root);
  cursor->image->SetSprite(Theme::PointingHandSprite());
  cursor->image->preserveAspect = true;
  cursor->image->rectTransform()->SetPivot(Theme::kHandPivot);
  return cursor;
}

void Build(Engine::Scene) {
  // One world unit a canvas pixel, so the board's drawing sees the overlay canvas's points. The
  // islands and the keyboard are laid out on a full-HD screen fitted to the canvas, so that no
  // island reaches the corners.
  auto stage = Kit::BuildStage<SoundWritingManager>(
      {.manager = "SoundWritingManager", .camera = Kit::StageCamera::Pixel, .sky = kSky, .fit = true});
  auto* manager = stage.manager;
  manager->exerciseID = 10001;  // the row it plays when started on its own
  manager->backButton = stage.backButton;
  manager->countingUI = stage.gauge;
  BuildIslands(manager, stage.fit, Kit::ScreenInUnits().y / 2 / stage.share);
  auto* cursor = Hand(stage.root);
  BuildKeyboard(manager, stage.fit, cursor);
  BuildBoard(manager, stage.root, cursor);
  // The back button and the gauge stay above the climbing islands, the hand above them.
  stage.Activate({cursor->transform()});
}

}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene("Sound_Writing", &Build);
  ContentRowLookup::Use<Orvane::MasterTableSoundWritingActivity>("MasterTableSoundWritingActivity");
}

}  // namespace SoundWriting
