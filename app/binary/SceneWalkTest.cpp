// Every registered scene, opened headless on the embedded default as the binary registers the
// scenes, checked for what a child would find unreadable: a label too close in colour to what is
// drawn beneath it, a button hidden under another one, a UI text key missing from the table.
// It also looks for what a child would find empty or unfinished: a screen drawn mostly in one
// colour, an image shown without a picture (the theme's plain panels aside), a text that is a raw
// key or placeholder. Those are listed (printed and written to screens/problems.txt) for every
// scene, and fail the test for the scenes and frame parts held to them (kHeldScenes, kHeldRoots).
// Each lesson page's activity is looked at twice: as it opens, and once its intro has played, when
// the labels of the board in play are listed in the same way.
// A second walk goes as a child does: from the map, through every curriculum tab, every lesson's
// card and every icon of its page into the activity, and back to the map by the activity's back
// button, with no error logged on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/binary/SubsystemWiring.h"
#include "app/root/AppTest.h"
#include "app/scenes/AppScenes.h"
#include "appbase/state/GlobalStateData.h"
#include "books/reader/BookScene.h"
#include "content/offline/DownloadWholeAssetbundles.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/flow/LessonFlow.h"
#include "lessons/launch/GoToExercise.h"
#include "lessons/map/MainManager.h"
#include "lessons/map/MoreLessonPageManager.h"
#include "lessons/state/LessonRoot.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/device/Reachability.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "profiles_ui/settings/Setting_Options.h"
#include "records/collection/LessonEventsBridge.h"

using Lessons::LessonRoot;
using Lessons::OfflineGoToExercise;

namespace {

using EngineCore::UI::Theme::ContrastRatio;

constexpr float kMinContrast = EngineCore::UI::Theme::kReadableContrast;
// A label fails when more of its drawn pixels than this lie on a background it does not stand out from.
constexpr float kMostPixelsUnreadable = 0.2f;
// A screen is mostly one colour when more of its pixels than this share one (to 16 levels a channel).
constexpr float kMostPixelsOneColour = 0.8f;

// The scenes held to the checks of pictures and words (the ones above only list them for the
// others): the kit's popups, the app's own screens and popups, and the lesson map. Grow it as
// scenes get their pictures and words.
const std::set<std::string> kHeldScenes = {
    "AllRewardsPopupScene",
    "AppIconNewPopup",
    "BluetoothPopup",
    "CountryCodePopupScene",
    "DailySystemPopupScene",
    "Hoplark_LearnMorePopupScene",
    "InformationPopupScene",
    "InputPopupScene",
    "KeywordPopup",
    "KidsLockPopupScene",
    "LearningGuidePopup",
    "LessonInfoPopup",
    "LoadingPopupScene",
    "MainScene",
    "MessagePopupScene",
    "ModeSelectScene",
    "MoreAppsPopup",
    "NewKidsLockPopup",
    "OfflineMainScene",
    "OurCurriculumPopup",
    "ProductIntroductionScene",
    "ResourceManagementPopup",
    "RewardPopupScene",
    "SlideShowPopupScene",
};
// Root objects held to them in every scene: the activity frame.
const std::set<std::string> kHeldRoots = {"Sequence"};

// A raw key or a placeholder: lower-case words and a number joined by "_" ("question_text_10001",
// "type1_answer_text_2"), or a UI text key in capitals ("RHYME_LAUNCHER_TITLE").
bool IsRawKey(const std::string& text) {
  static const std::regex lower("^[a-z][a-z0-9]*(_[a-z0-9]+)*_[0-9]+$");
  static const std::regex upper("^[A-Z][A-Z0-9]+(_[A-Z0-9]+)+$");
  return std::regex_match(text, lower) || std::regex_match(text, upper);
}

struct ScreenBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, exclusive at the top and right
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Where a rectangle lies on the screen, in pixels, whether or not the screen shows all of it.
ScreenBox DrawnBoxOf(const Engine::RectTransform* rect) {
  Engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (auto corner : corners) {
    auto p = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, corner);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  return {static_cast<int>(minX), static_cast<int>(minY), static_cast<int>(maxX), static_cast<int>(maxY)};
}

// The part of a rectangle the screen shows.
ScreenBox BoxOf(const Engine::RectTransform* rect) {
  ScreenBox box = DrawnBoxOf(rect);
  box.x0 = std::max(box.x0, 0), box.y0 = std::max(box.y0, 0);
  box.x1 = std::min(box.x1, Engine::Screen::width()), box.y1 = std::min(box.y1, Engine::Screen::height());
  return box;
}

std::string Hex(Engine::Color32 c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

float ShownAlpha(const Engine::Graphic* graphic) {
  return graphic->color().a * Engine::CanvasGroupsAbove(graphic).alpha;
}

bool Shown(const Engine::Graphic* graphic) {
  return graphic && graphic->isActiveAndEnabled() && ShownAlpha(graphic) > 0.05f;
}

std::string PathOf(const Engine::GameObject* object) {
  std::string path = object->name();
  for (auto* t = object->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

std::string RootNameOf(const Engine::GameObject* object) {
  const Engine::Transform* t = object->transform();
  while (t->parent()) t = t->parent();
  return t->gameObject()->name();
}

bool IsUnder(const Engine::GameObject* object, const Engine::GameObject* ancestor) {
  for (auto* t = object->transform(); t; t = t->parent())
    if (t->gameObject() == ancestor) return true;
  return false;
}

// The sorting order a graphic is drawn at: its nearest canvas that sorts itself, else its root canvas.
int SortingOrderOf(const Engine::Component* component) {
  for (auto* t = component->transform(); t; t = t->parent())
    if (auto* canvas = t->gameObject()->GetComponent<Engine::Canvas>())
      if (canvas->overrideSorting || !t->parent()) return canvas->sortingOrder;
  return 0;
}

// A label under a popup's full-screen backdrop is not meant to be read.
bool BehindBackdrop(const Engine::Text* text, Engine::Vector2 point) {
  auto* events = Engine::EventSystem::current();
  if (!events) return false;
  Engine::PointerEventData pointer(events);
  pointer.position = point;
  std::vector<Engine::RaycastResult> hits;
  events->RaycastAll(pointer, hits);
  int order = SortingOrderOf(text);
  auto* holder = text->transform()->parent() ? text->transform()->parent()->gameObject() : nullptr;
  bool reachedLabel = false;
  for (const auto& hit : hits) {
    auto* rect = hit.gameObject->GetComponent<Engine::RectTransform>();
    // On its own canvas a backdrop counts when it is drawn over the label's holder (a menu's dim).
    reachedLabel = reachedLabel || (holder && IsUnder(hit.gameObject, holder));
    if (!rect || (SortingOrderOf(rect) <= order && reachedLabel)) continue;
    auto cover = BoxOf(rect);
    if (cover.x1 - cover.x0 >= 0.9f * Engine::Screen::width() &&
        cover.y1 - cover.y0 >= 0.9f * Engine::Screen::height())
      return true;
  }
  return false;
}

class SceneWalkTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    sink = Engine::Log::AddSink([this](const Engine::LogEntry& e) {
      // An empty key is no key: a popup opened bare asks for its unset title.
      if (e.message.find("not found UiText key") != std::string::npos &&
          e.message.find_last_not_of(' ') > e.message.find(':'))
        missingKeys.push_back(e.message);
      if (e.type == Engine::LogType::Error || e.type == Engine::LogType::Exception ||
          e.type == Engine::LogType::Assert)
        loggedErrors.push_back(e.message);
    });
  }
  void TearDown() override {
    Engine::Log::RemoveSink(sink);
    AppTest::TearDown();
  }

  void StartEmbeddedDefault() {
    Lessons::LessonFlow::Install();
    LessonEventsBridge::Connect();
    SubsystemWiring::WireSubsystems({});
    SubsystemWiring::RegisterActivityScenes();
    Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    AppScenes::Root().forceOffline = true;
    StartApp(/*useWebServer=*/false);
  }

  // Labels whose ink does not stand out from the pixels drawn beneath them.
  // On a second look at a scene in play (`inPlay`) they are listed as problems, failing the test
  // for the scenes and frame parts held to them.
  void CheckLabels(const std::string& scene, bool inPlay = false) {
    auto texts = Engine::FindObjectsOfType<Engine::Text>();
    std::vector<Engine::Text*> shown;
    for (auto* text : texts)
      if (Shown(text) && !text->text().empty()) shown.push_back(text);
    if (shown.empty()) return;
    int w = Engine::Screen::width(), h = Engine::Screen::height();
    // Beneath: the screen without any label. Ink: each label in a marker colour, to find its pixels.
    for (auto* text : shown) text->SetEnabled(false);
    Engine::Compositor beneath(w, h);
    beneath.RenderScreen();
    std::vector<Engine::Color> colors;
    for (auto* text : shown) {
      colors.push_back(text->color());
      text->SetEnabled(true);
      text->SetColor({1, 0, 1, 1});
    }
    Engine::Compositor marked(w, h);
    marked.RenderScreen();
    for (size_t i = 0; i < shown.size(); ++i) shown[i]->SetColor(colors[i]);

    for (size_t i = 0; i < shown.size(); ++i) {
      auto* text = shown[i];
      auto box = BoxOf(text->rectTransform());
      if (box.empty() || BehindBackdrop(text, {(box.x0 + box.x1) / 2.0f, (box.y0 + box.y1) / 2.0f})) continue;
      float alpha = std::clamp(ShownAlpha(text), 0.0f, 1.0f);
      // A label ringed by an opaque halo is read against the halo, whatever lies beyond it.
      std::optional<Engine::Color> halo;
      if (auto* outline = text->GetComponent<Engine::Outline>();
          outline && outline->isActiveAndEnabled() && outline->effectColor.a >= 0.9f)
        halo = outline->effectColor;
      int inked = 0, unreadable = 0;
      Engine::Color32 sample;
      for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
          Engine::Color32 under = beneath.GetPixel(x, y), mark = marked.GetPixel(x, y);
          int change = std::abs(under.r - mark.r) + std::abs(under.g - mark.g) + std::abs(under.b - mark.b);
          if (change < 96) continue;
          ++inked;
          Engine::Color bg = halo ? *halo : Engine::Color(under);
          Engine::Color ink{colors[i].r * alpha + bg.r * (1 - alpha),
                            colors[i].g * alpha + bg.g * (1 - alpha),
                            colors[i].b * alpha + bg.b * (1 - alpha), 1};
          if (ContrastRatio(ink, bg) < kMinContrast) ++unreadable, sample = Engine::Color32(bg);
        }
      if (inked == 0 || unreadable <= kMostPixelsUnreadable * inked) continue;
      std::string what = "label " + PathOf(text->gameObject()) + " \"" + text->text() +
                         "\" does not stand out from what is beneath it (ink " +
                         Hex(Engine::Color32(colors[i])) + " on " + Hex(sample) + ")";
      if (inPlay)
        Problem(scene, RootNameOf(text->gameObject()), what);
      else
        failures.push_back(scene + ": " + what);
    }
  }

  // Buttons under another (not full-screen) button drawn over their centre.
  void CheckButtons(const std::string& scene) {
    auto* events = Engine::EventSystem::current();
    if (!events) return;
    int w = Engine::Screen::width(), h = Engine::Screen::height();
    for (auto* button : Engine::FindObjectsOfType<Engine::Button>()) {
      if (!button->isActiveAndEnabled() || !Shown(button->targetGraphic.Get())) continue;
      auto* rect = button->GetComponent<Engine::RectTransform>();
      if (!rect) continue;
      auto box = BoxOf(rect);
      if (box.empty()) continue;
      Engine::PointerEventData pointer(events);
      pointer.position = {(box.x0 + box.x1) / 2.0f, (box.y0 + box.y1) / 2.0f};
      std::vector<Engine::RaycastResult> hits;
      events->RaycastAll(pointer, hits);
      // Only a button the pointer reaches beneath the others counts (a masked one is not shown).
      auto self = std::find_if(hits.begin(), hits.end(), [&](const auto& hit) {
        return IsUnder(hit.gameObject, button->gameObject());
      });
      if (self == hits.end()) continue;
      for (auto hit = hits.begin(); hit != self; ++hit) {
        // A label that takes taps is part of the button it sits on, not a button drawn over it.
        auto* other = hit->gameObject->GetComponent<Engine::Button>();
        if (!other || !dynamic_cast<Engine::Image*>(other->targetGraphic.Get()) ||
            !Shown(other->targetGraphic.Get()))
          continue;
        auto* otherRect = other->GetComponent<Engine::RectTransform>();
        auto cover = otherRect ? BoxOf(otherRect) : ScreenBox{};
        bool backdrop = cover.x1 - cover.x0 >= 0.9f * w && cover.y1 - cover.y0 >= 0.9f * h;
        // Wholly under another one, a button is hidden (a cover over its slot), not shown.
        bool hidden = cover.x0 <= box.x0 && cover.y0 <= box.y0 && cover.x1 >= box.x1 && cover.y1 >= box.y1;
        if (backdrop || hidden) continue;
        failures.push_back(scene + ": button " + PathOf(button->gameObject()) + " is covered by " +
                           PathOf(other->gameObject()));
        break;
      }
    }
  }

  // A finding of the checks of pictures and words: it fails the test when its scene or the root
  // object it was found under is held to them.
  void Problem(const std::string& scene, const std::string& root, const std::string& what) {
    std::string line = scene + ": " + what;
    if (kHeldScenes.count(SceneNameOf(scene)) || kHeldRoots.count(root)) failures.push_back(line);
    problems.push_back(line);
  }
  // "Name (page id)" -> "Name".
  static std::string SceneNameOf(const std::string& scene) { return scene.substr(0, scene.find(" (")); }

  // A screen drawn mostly in one colour.
  void CheckScreenColours(const std::string& scene, const Engine::Texture2D& screen) {
    auto pixels = screen.GetPixels32();
    if (pixels.empty()) return;
    std::vector<int> counts(4096);
    for (auto p : pixels) ++counts[(p.r >> 4) << 8 | (p.g >> 4) << 4 | (p.b >> 4)];
    auto most = std::max_element(counts.begin(), counts.end());
    float share = static_cast<float>(*most) / static_cast<float>(pixels.size());
    if (share <= kMostPixelsOneColour) return;
    int bin = static_cast<int>(most - counts.begin());
    Engine::Color32 colour(static_cast<uint8_t>((bin >> 8) * 17), static_cast<uint8_t>((bin >> 4 & 15) * 17),
                           static_cast<uint8_t>((bin & 15) * 17), 255);
    Problem(scene, "",
            "the screen is mostly one colour (" + std::to_string(static_cast<int>(share * 100)) + "% " +
                Hex(colour) + ")");
  }

  // Images shown with no picture (not meant as the theme's plain panels), and texts that are raw
  // keys or placeholders.
  void CheckPicturesAndWords(const std::string& scene) {
    for (auto* image : Engine::FindObjectsOfType<Engine::Image>()) {
      if (!Shown(image) || image->sprite() || image->overrideSprite()) continue;
      if (auto material = image->GetMaterial(); material && material->mainTexture()) continue;
      if (auto* mask = image->GetComponent<Engine::Mask>(); mask && mask->enabled() && !mask->showMaskGraphic)
        continue;
      auto box = BoxOf(image->rectTransform());
      if (box.x1 - box.x0 < 4 || box.y1 - box.y0 < 4) continue;
      Problem(scene, RootNameOf(image->gameObject()),
              "image " + PathOf(image->gameObject()) + " shows no picture (" +
                  std::to_string(box.x1 - box.x0) + " x " + std::to_string(box.y1 - box.y0) + " px)");
    }
    for (auto* text : Engine::FindObjectsOfType<Engine::Text>()) {
      if (!Shown(text)) continue;
      std::string shown = text->text();
      shown.erase(0, shown.find_first_not_of(" \t\n"));
      shown.erase(shown.find_last_not_of(" \t\n") + 1);
      if (!IsRawKey(shown) || BoxOf(text->rectTransform()).empty()) continue;
      Problem(scene, RootNameOf(text->gameObject()),
              "text " + PathOf(text->gameObject()) + " shows the raw key \"" + shown + "\"");
    }
  }

  // The screen as drawn, as a PNG in the build folder's screens/, for people to look at, and
  // checked for its colours when `scene` is given.
  void WriteScreen(const std::string& name, const std::string& scene = {}) {
    std::filesystem::path folder = LUMENO_SCREENS_DIR;
    std::filesystem::create_directories(folder);
    auto screen = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    if (!scene.empty()) CheckScreenColours(scene, *screen);
    auto png = screen->EncodeToPNG();
    std::ofstream(folder / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }

  // The first shown, interactable button of that name in the loaded scenes.
  static Engine::Button* ShownButton(const std::string& name) {
    for (auto* button : Engine::FindObjectsOfType<Engine::Button>())
      if (button->gameObject()->name() == name && button->isActiveAndEnabled() && button->interactable())
        return button;
    return nullptr;
  }
  // The same, of a button named `name` on an object named `parent`.
  static Engine::Button* ShownButton(const std::string& parent, const std::string& name) {
    for (auto* button : Engine::FindObjectsOfType<Engine::Button>())
      if (button->gameObject()->name() == name && button->transform()->parent() &&
          button->transform()->parent()->gameObject()->name() == parent && button->isActiveAndEnabled() &&
          button->interactable())
        return button;
    return nullptr;
  }

  // The yes (or only) button of the message box showing; nullptr when none shows.
  static Engine::Button* ShownYesButton() {
    if (!MessageBoxPopup::IsShowing()) return nullptr;
    for (const auto& group : (*MessageBoxPopup::instance)->buttonGroups)
      if (group && group->activeInHierarchy())
        if (auto* yes = group->transform()->Find("YesButton")) return yes->GetComponent<Engine::Button>();
    return nullptr;
  }

  // A back button: named so, or showing the back arrow.
  static bool IsBackButton(Engine::Button* button) {
    if (button->gameObject()->name() == "BackButton") return true;
    auto* icon = button->transform()->Find("Icon");
    auto* image = icon ? icon->GetComponent<Engine::Image>() : nullptr;
    return image && image->sprite() == EngineCore::UI::Theme::IconSprite(EngineCore::UI::Theme::Icon::Back);
  }

  // Why a tap at the centre of where the button is drawn would not press it: off the screen,
  // clipped away, or covered by what takes the tap there; empty when the tap presses it.
  static std::string WhyNotTappable(Engine::Button* button, Engine::Vector2& centre) {
    if (!button || !button->isActiveAndEnabled() || !button->interactable() ||
        !Shown(button->targetGraphic.Get()))
      return "is not shown or takes no taps";
    auto* rect = button->GetComponent<Engine::RectTransform>();
    auto* events = Engine::EventSystem::current();
    if (!rect || !events) return "has no place on the screen";
    auto box = DrawnBoxOf(rect);
    centre = {(box.x0 + box.x1) / 2.0f, (box.y0 + box.y1) / 2.0f};
    std::string at = " (its centre at " + std::to_string(static_cast<int>(centre.x)) + ", " +
                     std::to_string(static_cast<int>(centre.y)) + " on a screen of " +
                     std::to_string(Engine::Screen::width()) + " x " +
                     std::to_string(Engine::Screen::height()) + ")";
    if (centre.x < 0 || centre.y < 0 || centre.x >= Engine::Screen::width() ||
        centre.y >= Engine::Screen::height())
      return "is off the screen" + at;
    Engine::PointerEventData pointer(events);
    pointer.position = centre;
    std::vector<Engine::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    if (hits.empty()) return "is clipped away where it lies" + at;
    auto* taker =
        Engine::ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(hits.front().gameObject);
    if (taker != button->gameObject()) return "is covered by " + PathOf(hits.front().gameObject) + at;
    return {};
  }
  static bool Tappable(Engine::Button* button) {
    Engine::Vector2 centre;
    return WhyNotTappable(button, centre).empty();
  }

  // A finger's tap at the centre of where the button is drawn, through the event system; a button
  // that the tap cannot reach is a failure that names it.
  bool Tap(Engine::Button* button, const std::string& what) {
    Engine::Vector2 centre;
    std::string why = WhyNotTappable(button, centre);
    if (!why.empty()) {
      failures.push_back(what + ": " + (button ? PathOf(button->gameObject()) : std::string("its button")) +
                         " " + why);
      return false;
    }
    Engine::Input::TouchDown(0, centre);
    Engine::Input::TouchUp(0);
    StepFrames(2, 0.05f);
    return true;
  }

  // Steps frames of simulated time until `done` holds or `seconds` have passed.
  template <class Pred>
  bool StepWhile(Pred done, float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) {
      if (done()) return true;
      Step(0.05f);
    }
    return done();
  }

  // One finger dragged `dy` pixels up the screen (down when negative) from `from`, held still
  // before it lifts so the list keeps no speed; then the list is left to come to rest.
  void Drag(Engine::ScrollRect* scroll, Engine::Vector2 from, float dy) {
    constexpr int kSteps = 8;
    Engine::Input::TouchDown(0, from);
    Step(0.05f);
    for (int i = 1; i <= kSteps; ++i) {
      Engine::Input::TouchMove(0, {from.x, from.y + dy * static_cast<float>(i) / kSteps});
      Step(0.05f);
    }
    StepFrames(3, 0.05f);
    Engine::Input::TouchUp(0);
    Step(0.05f);
    auto* content = scroll->content.Get();
    Engine::Vector2 last{1e9f, 1e9f};
    StepWhile(
        [&] {
          Engine::Vector2 now = content ? content->anchoredPosition() : Engine::Vector2{};
          bool still = std::abs(now.x - last.x) < 0.5f && std::abs(now.y - last.y) < 0.5f;
          last = now;
          return still;
        },
        3.0f);
  }

  // Scrolls the scroll view by drags, as a child does, until the button lies wholly inside it;
  // false when the list does not bring it there.
  bool ScrollIntoView(Engine::Button* button, Engine::ScrollRect* scroll) {
    if (!button || !scroll) return false;
    auto* rect = button->GetComponent<Engine::RectTransform>();
    auto* view = scroll->viewport ? scroll->viewport.Get() : scroll->GetComponent<Engine::RectTransform>();
    if (!rect || !view) return false;
    for (int attempt = 0; attempt < 24; ++attempt) {
      auto v = DrawnBoxOf(view), b = DrawnBoxOf(rect);
      float height = static_cast<float>(v.y1 - v.y0), margin = 0.05f * height;
      float dy = 0;
      if (b.y0 < v.y0)
        dy = static_cast<float>(v.y0 - b.y0) + margin;
      else if (b.y1 > v.y1)
        dy = static_cast<float>(v.y1 - b.y1) - margin;
      else
        return true;
      dy = std::clamp(dy, -0.6f * height, 0.6f * height);
      float x = (v.x0 + v.x1) / 2.0f, y = dy > 0 ? v.y0 + 0.2f * height : v.y1 - 0.2f * height;
      Engine::Vector2 before = scroll->content ? scroll->content->anchoredPosition() : Engine::Vector2{};
      Drag(scroll, {x, y}, dy);
      Engine::Vector2 after = scroll->content ? scroll->content->anchoredPosition() : Engine::Vector2{};
      if (std::abs(after.y - before.y) < 0.5f) return false;
    }
    return false;
  }

  // A shown back button that a tap on its centre reaches (nothing drawn over it takes the tap).
  static Engine::Button* ReachableBackButton() {
    for (auto* button : Engine::FindObjectsOfType<Engine::Button>())
      if (IsBackButton(button) && Tappable(button)) return button;
    return nullptr;
  }

  // What is shown but cut off at the screen's edge (a picture filling the screen, what a list or a
  // mask clips, and a canvas drawn into a picture aside).
  static std::vector<std::string> CutOffAtTheEdges() {
    std::vector<std::string> cuts;
    int w = Engine::Screen::width(), h = Engine::Screen::height();
    for (auto* graphic : Engine::FindObjectsOfType<Engine::Graphic>()) {
      if (!Shown(graphic)) continue;
      if (auto* text = dynamic_cast<Engine::Text*>(graphic); text && text->text().empty()) continue;
      bool clipped = false;
      for (auto* t = graphic->transform()->parent(); t && !clipped; t = t->parent())
        clipped = t->gameObject()->GetComponent<Engine::RectMask2D>() ||
                  t->gameObject()->GetComponent<Engine::Mask>();
      // A canvas drawn into a picture (a book's page) is not on the screen as it lies.
      auto* canvas = graphic->canvas() ? graphic->canvas()->rootCanvas() : nullptr;
      if (clipped || (canvas && canvas->renderMode == Engine::RenderMode::ScreenSpaceCamera &&
                      canvas->worldCamera && canvas->worldCamera->targetTexture))
        continue;
      auto box = DrawnBoxOf(graphic->rectTransform());
      if (box.empty() || (box.x1 - box.x0 >= 0.9f * w && box.y1 - box.y0 >= 0.9f * h)) continue;
      // A pixel of rounding at the edge is not a cut.
      if (box.x0 >= -1 && box.y0 >= -1 && box.x1 <= w + 1 && box.y1 <= h + 1) continue;
      cuts.push_back(PathOf(graphic->gameObject()) + " is cut off at the screen's edge (" +
                     std::to_string(box.x0) + ", " + std::to_string(box.y0) + " to " +
                     std::to_string(box.x1) + ", " + std::to_string(box.y1) + " on " + std::to_string(w) +
                     " x " + std::to_string(h) + ")");
    }
    return cuts;
  }

  // What is drawn where the back button stands, over it or hidden under it: a picture or a word
  // whose box meets the button's (pictures over most of the screen, the button's own parts and
  // what is not shown aside).
  static std::vector<std::string> DrawnAtTheBackButton() {
    std::vector<std::string> found;
    Engine::Button* back = nullptr;
    for (auto* button : Engine::FindObjectsOfType<Engine::Button>())
      if (IsBackButton(button) && button->isActiveAndEnabled() && Shown(button->targetGraphic.Get()))
        back = button;
    if (!back) return found;
    auto at = BoxOf(back->GetComponent<Engine::RectTransform>());
    if (at.empty()) return found;
    int w = Engine::Screen::width(), h = Engine::Screen::height();
    for (auto* graphic : Engine::FindObjectsOfType<Engine::Graphic>()) {
      if (!Shown(graphic) || IsUnder(graphic->gameObject(), back->gameObject())) continue;
      if (auto* text = dynamic_cast<Engine::Text*>(graphic); text && text->text().empty()) continue;
      auto* canvas = graphic->canvas() ? graphic->canvas()->rootCanvas() : nullptr;
      if (canvas && canvas->renderMode == Engine::RenderMode::ScreenSpaceCamera && canvas->worldCamera &&
          canvas->worldCamera->targetTexture)
        continue;
      auto box = BoxOf(graphic->rectTransform());
      // A picture over most of the screen is the scene's ground (a sky, a board's backdrop).
      if (box.empty() || (box.x1 - box.x0) * (box.y1 - box.y0) >= 0.8f * w * h) continue;
      // A pixel or two of rounding where edges meet is no overlap.
      if (box.x1 <= at.x0 + 2 || box.x0 >= at.x1 - 2 || box.y1 <= at.y0 + 2 || box.y0 >= at.y1 - 2) continue;
      found.push_back(PathOf(graphic->gameObject()) + " is drawn where the back button " +
                      PathOf(back->gameObject()) + " stands");
    }
    return found;
  }

  // Every picture, word and button shown lies wholly on the screen (a picture filling the screen,
  // and what a list or mask clips, aside); each that does not is a failure naming it.
  void CheckCutOff(const std::string& where) {
    for (const auto& cut : CutOffAtTheEdges()) failures.push_back(where + ": " + cut);
  }

  // The list of problems, printed and in screens/problems.txt.
  void WriteProblems(const std::string& file = "problems.txt") const {
    std::string all;
    for (const auto& problem : problems) all += problem + "\n";
    std::filesystem::path folder = LUMENO_SCREENS_DIR;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / file) << all;
    std::printf("%zu problems of pictures and words (screens/%s):\n%s", problems.size(), file.c_str(),
                all.c_str());
  }

  std::vector<std::string> missingKeys;
  std::vector<std::string> loggedErrors;
  std::vector<std::string> failures;
  std::vector<std::string> problems;
  int sink = 0;
};

TEST_F(SceneWalkTest, EveryScenesLabelsStandOutItsButtonsShowAndItsTextKeysExist) {
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  auto check = [this](const std::string& scene, float seconds = 2.0f, float frameTime = 0.05f,
                      bool inPlay = false) {
    StepSeconds(seconds, frameTime);
    CheckLabels(scene, inPlay);
    CheckButtons(scene);
    CheckPicturesAndWords(scene);
    for (const auto& key : missingKeys) failures.push_back(scene + ": " + key);
    missingKeys.clear();
    for (const auto& error : loggedErrors) problems.push_back(scene + ": logged \"" + error + "\"");
    loggedErrors.clear();
  };
  // An activity as a child meets it: opened from its lesson page, on that page's row.
  std::set<std::string> walked;
  for (const auto& [id, page] : *Orvane::MasterTableVazLessonPage::GetDic()) {
    // A closed page is part of no lesson: nothing opens it.
    if (page.ContentOpen != 1) continue;
    // A page that does not open stays on the mode screen.
    std::string scene = OpenPageFromTheModeScreen(id);
    if (scene.empty()) continue;
    std::string checked;
    if (walked.count(scene)) {
      StepSeconds(2.0f, 0.05f);
    } else {
      checked = scene + " (page " + id + ")";
      check(checked);
      walked.insert(scene);
    }
    WriteScreen("page_" + id + "_" + scene, checked);
    if (!checked.empty()) {
      // A second look once the character's intro has played: the board as the child plays it.
      std::string later = scene + " (page " + id + ", in play)";
      check(later, 8.0f, 0.1f, /*inPlay=*/true);
      WriteScreen("page_" + id + "_" + scene + "_play", later);
    }
  }
  // The lesson map as a child meets it: the list, its menu and a lesson's page.
  Engine::SceneManager::LoadScene("ModeSelectScene");
  Step();
  App()->GoToSceneByMode(PlayMode::Learn);
  if (WaitForScene("MainScene")) {
    StepSeconds(2.0f, 0.05f);
    // What the map opens over itself on arrival (the free reward, the daily popup) is closed.
    for (const auto& name : Engine::SceneManager::LoadedSceneNames())
      if (name.find("Popup") != std::string::npos) Engine::SceneManager::UnloadSceneAsync(name);
    check("MainScene (lesson list)");
    WriteScreen("map_list", "MainScene (lesson list)");
    if (auto* menu = ShownButton("MenuButton"); menu && Tap(menu, "MainScene (the menu button)")) {
      check("MainScene (menu)");
      WriteScreen("map_menu", "MainScene (menu)");
      if (auto* close = ShownButton("MenuBackground")) Tap(close, "MainScene (the menu's background)");
    }
    if (auto* card = ShownButton("playButton")) {
      std::string lesson = card->transform()->parent()->gameObject()->name();
      if (Tap(card, "MainScene (the card of " + lesson + ")")) {
        check("MainScene (lesson page " + lesson + ")");
        WriteScreen("map_page_" + lesson, "MainScene (lesson page " + lesson + ")");
      }
    }
  } else {
    failures.push_back("MainScene: the lesson map does not open from the mode choice");
  }
  // Every other scene opened on its own.
  for (int index = 1; index < Engine::SceneManager::sceneCountInBuildSettings(); ++index) {
    std::string scene = Engine::SceneManager::GetSceneNameByBuildIndex(index);
    if (walked.count(scene)) continue;
    Engine::SceneManager::LoadScene(scene);
    check(scene);
    walked.insert(scene);
    WriteScreen("scene_" + scene, scene);
  }
  WriteProblems();
  EXPECT_GT(walked.size(), 1u);
  std::string all;
  for (const auto& failure : failures) all += failure + "\n";
  EXPECT_TRUE(failures.empty()) << failures.size() << " problems:\n" << all;
}

// The screens around the lessons, at the shapes of the phones and tablets a child holds: every
// picture, word and button they show lies wholly on the screen (a picture filling the screen, and
// what a list clips, aside); each is written as a PNG.
TEST_F(SceneWalkTest, TheMapTownModeChoiceAndBookFitEveryScreenShape) {
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  struct Shape {
    const char* name;
    int width, height;
  };
  auto cutOff = [this](const std::string& where) {
    for (const auto& cut : CutOffAtTheEdges()) failures.push_back(where + ": " + cut);
  };
  for (auto [shape, width, height] :
       {Shape{"16x9", 1920, 1080}, Shape{"4x3", 1440, 1080}, Shape{"19.5x9", 2340, 1080}}) {
    Engine::Screen::SetResolution(width, height);
    auto look = [&](const std::string& name) {
      StepSeconds(2.0f, 0.05f);
      for (const auto& popup : Engine::SceneManager::LoadedSceneNames())
        if (popup.find("Popup") != std::string::npos) Engine::SceneManager::UnloadSceneAsync(popup);
      StepSeconds(0.5f, 0.05f);
      cutOff(name + " at " + shape);
      WriteScreen("shape_" + name + "_" + shape);
    };
    Engine::SceneManager::LoadScene("ModeSelectScene");
    look("mode_choice");
    App()->GoToSceneByMode(PlayMode::Learn);
    if (WaitForScene("MainScene")) look("lesson_list");
    App()->GoToSceneByMode(PlayMode::Play);
    if (WaitForScene("TownIntro")) look("town");
    App()->NextSceneChange(SceneLevel::TownCurriculum);
    if (WaitForScene("TownCurriculum")) look("town_curriculum");
    App()->NextSceneChange(SceneLevel::Exercise_QA);
    if (WaitForScene("Exercise_QA")) look("exercise_test_list");
    OfflineGoToExercise launcher;
    launcher.GoExercise("vaz_rhyme_l02_p01");
    if (WaitForScene(VeskBook2::Books::kBookScene)) look("book");
  }
  Engine::Screen::SetResolution(1920, 1080);
  std::string all;
  for (const auto& failure : failures) all += failure + "\n";
  EXPECT_TRUE(failures.empty()) << failures.size() << " problems:\n" << all;
}

// The offline home after the settings' switch (the embedded default has every bundle, so the
// offline button switches at once) at the shapes of the phones and tablets a child holds: a tab's
// list and a lesson page opened from its card, every picture, word and button on the screen, each
// written as a PNG.
TEST_F(SceneWalkTest, TheOfflineHomeAndALessonPageFitEveryScreenShape) {
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  (*ProfilesUi::Setting_Options::DownloadAllAssets)(AssetBundleManager::DownloadType::checkoffline, nullptr);
  ASSERT_TRUE(WaitForScene("OfflineMainScene"));
  struct Shape {
    const char* name;
    int width, height;
  };
  for (auto [shape, width, height] :
       {Shape{"16x9", 1920, 1080}, Shape{"4x3", 1440, 1080}, Shape{"19.5x9", 2340, 1080}}) {
    Engine::Screen::SetResolution(width, height);
    auto look = [&](const std::string& name) {
      StepSeconds(1.5f, 0.05f);
      for (const auto& cut : CutOffAtTheEdges()) failures.push_back(name + " at " + shape + ": " + cut);
      WriteScreen("shape_" + name + "_" + shape);
    };
    // The canvases take the new shape in the frames after it.
    StepSeconds(0.5f, 0.05f);
    Tap(ShownButton("NaviTab", "Tab0"), std::string("the Rhyme tab at ") + shape);
    EXPECT_EQ(*GlobalStateData::currentLessonState, LessonState::MORELESSON) << shape;
    look("offline_home");
    // The top bar stands at the top edge of every shape, no band of the backdrop above it.
    if (auto* bar = Engine::GameObject::Find("OfflineMainCanvas/TopBar")) {
      auto box = DrawnBoxOf(bar->GetComponent<Engine::RectTransform>());
      EXPECT_LE(Engine::Screen::height() - box.y1, Engine::Screen::height() / 50) << shape;
    } else {
      ADD_FAILURE() << "no top bar at " << shape;
    }
    Tap(ShownButton("vaz_rhyme_sampler_lesson_01", "playButton"), std::string("a lesson card at ") + shape);
    EXPECT_EQ(*GlobalStateData::currentLessonState, LessonState::MOREPAGE) << shape;
    look("offline_lesson_page");
    // The page's activity icons are the lesson's pages.
    EXPECT_NE(ShownButton("vaz_rhyme_sampler_lesson_01_rhyme_count_syllables_10001"), nullptr) << shape;
    // The keyword box of "Count to Five": each of its five words on a card of its own.
    Tap(ShownButton("NaviTab", "Tab1"), std::string("the Zentri tab at ") + shape);
    StepSeconds(1.0f, 0.05f);
    // Its card lies further down the list: the list is moved until the card is on the screen.
    if (auto* card = ShownButton("vaz_zentri_lesson_01", "playButton"))
      if (auto* list = Engine::GameObject::Find("OfflineMainCanvas/LessonList/Content"))
        for (int i = 0; i < 40 && DrawnBoxOf(card->GetComponent<Engine::RectTransform>()).y0 <
                                      Engine::Screen::height() / 3;
             ++i) {
          auto p = list->transform()->localPosition();
          list->transform()->SetLocalPosition({p.x, p.y + 100, p.z});
          StepFrames(2, 0.05f);
        }
    Tap(ShownButton("vaz_zentri_lesson_01", "playButton"), std::string("the Zentri card at ") + shape);
    StepSeconds(1.0f, 0.05f);
    Tap(ShownButton("Header", "KeywordButton"), std::string("the Words button at ") + shape);
    look("offline_keywords");
    std::vector<std::string> shown;
    if (auto* group = Engine::GameObject::Find("KeywordPopup/Frame/KeywordGroup4"))
      for (auto* card : group->transform()->children()) {
        auto* label = card->GetChild(1)->GetComponent<Engine::Text>();
        shown.push_back(label->text());
        EXPECT_EQ(label->truncatedFrom(), 0) << shape << " " << label->text();
      }
    EXPECT_EQ(shown, (std::vector<std::string>{"one", "two", "three", "four", "five"})) << shape;
    Tap(ShownButton("Frame", "CloseButton"), std::string("the keyword box's close at ") + shape);
    StepSeconds(0.5f, 0.05f);
  }
  Engine::Screen::SetResolution(1920, 1080);
  std::string all;
  for (const auto& failure : failures) all += failure + "\n";
  EXPECT_TRUE(failures.empty()) << failures.size() << " problems:\n" << all;
}

// A new child made through the profile screens at the shapes of the phones and tablets a parent
// holds: + Add, the character, the name typed, the birthday's wheels, the interests. Every step
// lies wholly on the screen, shows every word of its labels (the wheels' chosen row included), and
// its back arrow and its buttons take a tap where they are drawn; each step is written as a PNG.
TEST_F(SceneWalkTest, TheProfileScreensAreWholeAndReadableAtEveryScreenShape) {
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  struct Shape {
    const char* name;
    int width, height;
  };
  // The words of every shown label fit its box, and the step's own back arrow takes a tap.
  auto look = [&](const std::string& step, const std::string& panel, const std::string& where) {
    StepSeconds(1.0f, 0.05f);
    CheckCutOff(step + " at " + where);
    for (auto* text : Engine::FindObjectsOfType<Engine::Text>())
      if (Shown(text) && !text->text().empty() && text->truncatedFrom() > 0)
        failures.push_back(step + " at " + where + ": " + PathOf(text->gameObject()) + " shows \"" +
                           text->text() + "\" only in part");
    if (!Tappable(ShownButton(panel, "BackButton")))
      failures.push_back(step + " at " + where + ": the back arrow of " + panel +
                         " takes no tap where it lies");
    WriteScreen("profile_" + step + "_" + where);
  };
  for (auto [shape, width, height] :
       {Shape{"16x9", 1920, 1080}, Shape{"4x3", 1440, 1080}, Shape{"19.5x9", 2340, 1080}}) {
    SCOPED_TRACE(shape);
    Engine::Screen::SetResolution(width, height);
    Engine::SceneManager::LoadScene("CreateProfileVAZPopup");
    StepSeconds(1.0f, 0.05f);
    if (auto* add = ShownButton("AddButton"); add && !ShownButton("VAZChooseProfileImgPopup", "Confirm_btn"))
      Tap(add, std::string("+ Add at ") + shape);
    look("character", "VAZChooseProfileImgPopup", shape);
    Tap(ShownButton("VAZChooseProfileImgPopup", "Profile_2"), "a character");
    Tap(ShownButton("VAZChooseProfileImgPopup", "Confirm_btn"), "the character's Next");
    // The field is a box before it is touched; a tap on it and the keyboard give the name.
    auto* field = Engine::GameObject::Find("NameInputField");
    ASSERT_NE(field, nullptr);
    auto box = DrawnBoxOf(field->GetComponent<Engine::RectTransform>());
    auto* fieldImage = field->GetComponent<Engine::Image>();
    ASSERT_NE(fieldImage, nullptr);
    EXPECT_TRUE(Shown(fieldImage) && fieldImage->sprite()) << "the name field has no box";
    look("name", "VAZCreateProfilePopupName", shape);
    Engine::Input::TouchDown(0, {(box.x0 + box.x1) / 2.0f, (box.y0 + box.y1) / 2.0f});
    Engine::Input::TouchUp(0);
    StepFrames(2, 0.05f);
    Engine::Input::TypeText("Mia");
    StepFrames(2, 0.05f);
    EXPECT_EQ(field->GetComponent<Engine::InputField>()->text(), "Mia");
    Tap(ShownButton("VAZCreateProfilePopupName", "NextButton"), "the name's Next");
    look("birthday", "BirthYear_Popup_new", shape);
    Tap(ShownButton("BirthYear_Popup_new", "ContinueButton"), "the birthday's Continue");
    look("interests", "VAZChooseInterestPopup", shape);
    // The cards lie side by side inside their row, the first from its left edge, none cut.
    auto* row = Engine::GameObject::Find("VAZChooseInterestPopup/ScrollView");
    ASSERT_NE(row, nullptr);
    auto rowBox = DrawnBoxOf(row->GetComponent<Engine::RectTransform>());
    int cards = 0;
    for (auto* button : Engine::FindObjectsOfType<Engine::Button>()) {
      if (button->gameObject()->name().rfind("InterestItem_", 0) != 0 || !button->isActiveAndEnabled())
        continue;
      ++cards;
      auto card = DrawnBoxOf(button->GetComponent<Engine::RectTransform>());
      EXPECT_TRUE(card.x0 >= rowBox.x0 - 1 && card.x1 <= rowBox.x1 + 1)
          << button->gameObject()->name() << " runs out of its row";
    }
    EXPECT_EQ(cards, 3);
    Tap(ShownButton("Content", "InterestItem_0"), "the first interest");
    look("interest_chosen", "VAZChooseInterestPopup", shape);
    EXPECT_NE(ShownButton("VAZChooseInterestPopup", "ContinueButton"), nullptr);
  }
  Engine::Screen::SetResolution(1920, 1080);
  std::string all;
  for (const auto& failure : failures) all += failure + "\n";
  EXPECT_TRUE(failures.empty()) << failures.size() << " problems:\n" << all;
}

// The shapes of the phones and tablets a child holds.
struct ScreenShape {
  const char* name;
  int width, height;
};
class PageShapeWalkTest : public SceneWalkTest, public ::testing::WithParamInterface<ScreenShape> {};

// Every open page of the sample at one shape of screen, once its intro has played, looked at for
// what is drawn where the back button stands and what is cut off at the screen's edge. The
// findings are listed (printed and in screens/problems_<shape>.txt) and each page is written as a
// PNG (screens/shape_page_<page>_<shape>.png); a cut fails the test for the activity frame's parts
// (kHeldRoots), as in the walk above.
TEST_P(PageShapeWalkTest, EveryPageKeepsItsBackButtonClearAndShowsAllOfItself) {
  auto [shape, width, height] = GetParam();
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  Engine::Screen::SetResolution(width, height);
  // LUMENO_WALK_PAGES="p025,p026" walks only the pages whose id ends with one of those.
  std::vector<std::string> only;
  if (const char* pages = std::getenv("LUMENO_WALK_PAGES"))
    for (std::string rest = pages; !rest.empty();) {
      auto comma = rest.find(',');
      only.push_back(rest.substr(0, comma));
      rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
    }
  auto walked = [&only](const std::string& id) {
    return only.empty() || std::any_of(only.begin(), only.end(), [&id](const std::string& end) {
             return id.size() >= end.size() && id.compare(id.size() - end.size(), end.size(), end) == 0;
           });
  };
  for (const auto& [id, page] : *Orvane::MasterTableVazLessonPage::GetDic()) {
    if (page.ContentOpen != 1 || !walked(id)) continue;
    // A page that does not open stays on the mode screen.
    std::string scene = OpenPageFromTheModeScreen(id);
    if (scene.empty()) continue;
    // As the child plays it: the character's intro over, a message the page opens with answered.
    // LUMENO_WALK_SECONDS="3" looks earlier (or later) than that.
    // The message is answered as soon as it shows, as a child does, so that the intro it holds back
    // has played by then too.
    const char* seconds = std::getenv("LUMENO_WALK_SECONDS");
    for (float left = seconds ? std::stof(seconds) : 8.0f; left > 0; left -= 0.5f) {
      StepSeconds(std::min(left, 0.5f), 0.1f);
      if (MessageBoxPopup::IsShowing()) MessageBoxPopup::ClickYesButton();
    }
    if (MessageBoxPopup::IsShowing()) {
      MessageBoxPopup::ClickYesButton();
      StepSeconds(2.0f, 0.1f);
    }
    std::string where = scene + " (page " + id + ", " + shape + ")";
    for (const auto& cut : CutOffAtTheEdges()) Problem(where, "", cut);
    for (const auto& drawn : DrawnAtTheBackButton()) problems.push_back(where + ": " + drawn);
    WriteScreen("shape_page_" + id + "_" + shape);
    loggedErrors.clear();
  }
  WriteProblems(std::string("problems_") + shape + ".txt");
  std::string all;
  for (const auto& failure : failures) all += failure + "\n";
  EXPECT_TRUE(failures.empty()) << failures.size() << " problems:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(Shapes, PageShapeWalkTest,
                         ::testing::Values(ScreenShape{"16x9", 1920, 1080}, ScreenShape{"4x3", 1440, 1080},
                                           ScreenShape{"19.5x9", 2340, 1080}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

// Every open page of the sample, reached from the map by its tab, its lesson's card and its icon,
// opens its activity, and the activity's back button brings the child back to the map; nothing on
// the way logs an error. Every tab, card, icon and back button is tapped where it is drawn, the
// lists dragged to bring a card or icon into sight: one that is covered or off the screen fails.
TEST_F(SceneWalkTest, EveryOpenPageOpensFromItsIconOnTheMapAndItsBackButtonReturnsToTheMap) {
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  App()->GoToSceneByMode(PlayMode::Learn);
  ASSERT_TRUE(WaitForScene("MainScene"));
  StepSeconds(2.0f, 0.05f);
  auto closePopups = [] {
    for (const auto& name : Engine::SceneManager::LoadedSceneNames())
      if (name.find("Popup") != std::string::npos) Engine::SceneManager::UnloadSceneAsync(name);
    Step();
  };
  closePopups();
  auto onTheMap = [] {
    return Engine::SceneManager::GetActiveScene().name() == "MainScene" && App() && !App()->isSceneChange;
  };
  auto errorsOf = [this](const std::string& where) {
    for (const auto& error : loggedErrors) failures.push_back(where + ": logged \"" + error + "\"");
    loggedErrors.clear();
  };
  auto shownIcons = [] {
    std::vector<std::pair<std::string, std::string>> icons;  // object name, page
    for (auto* icon : Engine::FindObjectsOfType<Lessons::MoreLessonPageExerciseInfo>())
      if (icon->isActiveAndEnabled() && icon->exerciseButton && icon->exerciseButton->interactable())
        icons.emplace_back(icon->gameObject()->name(), icon->exercisePageMid);
    return icons;
  };
  // A tab, tapped where it is drawn: the bar slides away while a list is scrolled down, and the
  // list's back-to-top button, or a drag back to the top, brings it back.
  auto tapTab = [&](std::size_t tab) {
    auto* map = Lessons::MainManager::Instance();
    if (!map || tab >= map->naviButtonList.size()) return false;
    Engine::Button* button = map->naviButtonList[tab].Get();
    for (int attempt = 0; attempt < 8 && !Tappable(button); ++attempt) {
      // The back-to-top button once; then a drag towards the top, which shows the bar again.
      if (auto* top = ShownButton("GoToTopButton"); attempt == 0 && top && Tappable(top)) {
        Tap(top, "the list's back-to-top button");
      } else {
        auto* scroll = map->pageScrollRect && map->pageScrollRect->gameObject()->activeInHierarchy()
                           ? map->pageScrollRect.Get()
                           : map->listScrollRect.Get();
        auto view = DrawnBoxOf(scroll->GetComponent<Engine::RectTransform>());
        float height = static_cast<float>(view.y1 - view.y0);
        Drag(scroll, {(view.x0 + view.x1) / 2.0f, view.y1 - 0.2f * height}, -0.6f * height);
      }
      StepWhile([&] { return Tappable(button); }, 2.0f);
    }
    if (!Tap(button, "tab " + std::to_string(tab))) return false;
    StepSeconds(0.5f, 0.05f);
    return true;
  };
  // A lesson's card of the tab's list, dragged into sight and tapped: its page of icons opens.
  auto openLesson = [&](std::size_t tab, const std::string& lesson) {
    if (!tapTab(tab)) return false;
    auto* card = ShownButton(lesson, "playButton");
    if (!card) {
      failures.push_back(lesson + ": its card is not on its tab's list");
      return false;
    }
    ScrollIntoView(card, Lessons::MainManager::Instance()->listScrollRect.Get());
    if (!Tap(card, lesson + " (its card)")) return false;
    return StepWhile([&] { return !shownIcons().empty(); }, 3.0f);
  };

  std::set<std::string> reached;
  // The map is built anew each time the child comes back to it.
  ASSERT_NE(Lessons::MainManager::Instance(), nullptr);
  const std::size_t tabs = Lessons::MainManager::Instance()->naviButtonList.size();
  for (std::size_t tab = 0; tab < tabs; ++tab) {
    if (!tapTab(tab)) continue;
    std::vector<std::string> lessons;
    for (auto* button : Engine::FindObjectsOfType<Engine::Button>())
      if (button->gameObject()->name() == "playButton" && button->isActiveAndEnabled())
        lessons.push_back(button->transform()->parent()->gameObject()->name());
    for (const auto& lesson : lessons) {
      if (!openLesson(tab, lesson)) {
        failures.push_back(lesson + ": its card opens no page of icons");
        continue;
      }
      errorsOf(lesson + " (its page)");
      for (const auto& [iconName, page] : shownIcons()) {
        auto iconNamed = [&iconName] {
          for (auto* icon : Engine::FindObjectsOfType<Lessons::MoreLessonPageExerciseInfo>())
            if (icon->isActiveAndEnabled() && icon->gameObject()->name() == iconName) return icon;
          return static_cast<Lessons::MoreLessonPageExerciseInfo*>(nullptr);
        };
        // Back from an activity, the map shows the lesson's page again, or its list.
        auto* icon = iconNamed();
        if (!icon && openLesson(tab, lesson)) icon = iconNamed();
        if (!icon) {
          failures.push_back(page + ": its icon " + iconName + " is gone from its lesson's page");
          continue;
        }
        ScrollIntoView(icon->exerciseButton.Get(), Lessons::MainManager::Instance()->pageScrollRect.Get());
        if (!Tap(icon->exerciseButton.Get(), page + " (its icon on the page of " + lesson + ")")) continue;
        // Each wait below ends on what it waits for, however long a busy machine takes to load
        // (StepUntil gives up after a minute).
        StepUntil([&] {
          std::string active = Engine::SceneManager::GetActiveScene().name();
          bool opened = active != "MainScene" && active != "LoadingScene" && App() && !App()->isSceneChange;
          return opened || MessageBoxPopup::IsShowing();
        });
        std::string scene = Engine::SceneManager::GetActiveScene().name();
        // Offline, a song's video is not played: its icon says so and the child stays on the map.
        auto row = Orvane::MasterTableVazLessonPage::GetInfo(page);
        if (row && row->ContentTypeMid == 10 && MessageBoxPopup::IsShowing() &&
            (BoxText() == CommonExtension::ToLocalizedText("KIDSAPP_DASHBOARD_ONLINE_REQUIRED") ||
             BoxText() == CommonExtension::ToLocalizedText("POPUP_OFFLINE_STREAMING_CONTENT"))) {
          reached.insert(page);
          MessageBoxPopup::ClickYesButton();
          StepSeconds(0.5f, 0.05f);
          if (!onTheMap()) failures.push_back(page + ": closing its message leaves the map");
          errorsOf(page + " (its message)");
          continue;
        }
        if (MessageBoxPopup::IsShowing() || scene == "MainScene" || scene == "LoadingScene") {
          failures.push_back(page + ": its icon opens no activity (" + scene +
                             (MessageBoxPopup::IsShowing() ? ", a message: " + BoxText() : std::string()) +
                             ")");
          if (MessageBoxPopup::IsShowing()) MessageBoxPopup::ClickYesButton();
          StepUntil(onTheMap);
          continue;
        }
        reached.insert(page);
        StepSeconds(3.0f, 0.05f);
        errorsOf(page + " (" + scene + ")");
        // A back button the child can tap, once the intro lets one through.
        Engine::Button* back = nullptr;
        StepUntil(
            [&] {
              // A message the page opens with ("Please turn the sound up.") is answered first, by a
              // tap on its button; what the page shows next comes before the back button is sought.
              if (MessageBoxPopup::IsShowing()) {
                if (!Tap(ShownYesButton(), page + " (" + scene + ", its message's button)"))
                  MessageBoxPopup::ClickYesButton();
                return false;
              }
              return (back = ReachableBackButton()) != nullptr;
            },
            0.05f);
        if (!back || !Tap(back, page + " (" + scene + ", its back button)")) {
          if (!back) failures.push_back(page + " (" + scene + "): no back button can be tapped");
          LessonRoot::BeforeSceneChange();
        }
        StepUntil(onTheMap);
        if (!onTheMap()) {
          failures.push_back(page + " (" + scene + "): its back button leads to " +
                             Engine::SceneManager::GetActiveScene().name() + ", not to the map");
          LessonRoot::BeforeSceneChange();
          StepUntil(onTheMap);
        }
        StepSeconds(1.0f, 0.05f);
        closePopups();
        errorsOf(page + " (back on the map)");
      }
    }
  }
  for (const auto& [id, page] : *Orvane::MasterTableVazLessonPage::GetDic())
    if (page.ContentOpen == 1 && !reached.count(Engine::Strings::ToLower(id)))
      failures.push_back(id + ": open, but not reached from the map");
  std::string all;
  for (const auto& failure : failures) all += failure + "\n";
  EXPECT_TRUE(failures.empty()) << failures.size() << " problems:\n" << all;
}

}  // namespace
