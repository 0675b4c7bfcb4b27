// Every registered scene, opened headless on the embedded default as the binary registers the
// scenes, checked for what a child would find unreadable: a label too close in colour to what is
// drawn beneath it, a button hidden under another one, a UI text key missing from the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/binary/SubsystemWiring.h"
#include "app/root/AppTest.h"
#include "app/scenes/AppScenes.h"
#include "engine/widgets/Theme.h"
#include "lessons/flow/LessonFlow.h"
#include "lessons/launch/GoToExercise.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/device/Reachability.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "records/collection/LessonEventsBridge.h"

namespace {

using EngineCore::UI::Theme::ContrastRatio;

constexpr float kMinContrast = 4.5f;
// A label fails when more of its drawn pixels than this lie on a background it does not stand out from.
constexpr float kMostPixelsUnreadable = 0.2f;

struct ScreenBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, exclusive at the top and right
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

ScreenBox BoxOf(const Engine::RectTransform* rect) {
  Engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (auto corner : corners) {
    auto p = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, corner);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  ScreenBox box{static_cast<int>(minX), static_cast<int>(minY), static_cast<int>(maxX),
                static_cast<int>(maxY)};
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
  for (const auto& hit : hits) {
    auto* rect = hit.gameObject->GetComponent<Engine::RectTransform>();
    if (!rect || SortingOrderOf(rect) <= order) continue;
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
    });
  }
  void TearDown() override {
    Engine::Log::RemoveSink(sink);
    AppTest::TearDown();
  }

  void StartEmbeddedDefault() {
    LessonFlow::Install();
    LessonEventsBridge::Connect();
    SubsystemWiring::WireSubsystems({});
    SubsystemWiring::RegisterActivityScenes();
    Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    AppScenes::Root().forceOffline = true;
    StartApp(/*useWebServer=*/false);
  }

  // Labels whose ink does not stand out from the pixels drawn beneath them.
  void CheckLabels(const std::string& scene) {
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
      int inked = 0, unreadable = 0;
      Engine::Color32 sample;
      for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
          Engine::Color32 under = beneath.GetPixel(x, y), mark = marked.GetPixel(x, y);
          int change = std::abs(under.r - mark.r) + std::abs(under.g - mark.g) + std::abs(under.b - mark.b);
          if (change < 96) continue;
          ++inked;
          Engine::Color bg(under);
          Engine::Color ink{colors[i].r * alpha + bg.r * (1 - alpha),
                            colors[i].g * alpha + bg.g * (1 - alpha),
                            colors[i].b * alpha + bg.b * (1 - alpha), 1};
          if (ContrastRatio(ink, bg) < kMinContrast) ++unreadable, sample = under;
        }
      if (inked > 0 && unreadable > kMostPixelsUnreadable * inked)
        failures.push_back(scene + ": label " + PathOf(text->gameObject()) + " \"" + text->text() +
                           "\" does not stand out from what is beneath it (ink " +
                           Hex(Engine::Color32(colors[i])) + " on " + Hex(sample) + ")");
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

  // The screen as drawn, as a PNG in the build folder's screens/, for people to look at.
  static void WriteScreen(const std::string& name) {
    std::filesystem::path folder = LUMENO_SCREENS_DIR;
    std::filesystem::create_directories(folder);
    auto png = Engine::ScreenCapture::CaptureScreenshotAsTexture()->EncodeToPNG();
    std::ofstream(folder / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }

  std::vector<std::string> missingKeys;
  std::vector<std::string> failures;
  int sink = 0;
};

TEST_F(SceneWalkTest, EveryScenesLabelsStandOutItsButtonsShowAndItsTextKeysExist) {
  StartEmbeddedDefault();
  ASSERT_TRUE(WaitForScene("ModeSelectScene"));
  auto check = [this](const std::string& scene) {
    StepSeconds(2.0f, 0.05f);
    CheckLabels(scene);
    CheckButtons(scene);
    for (const auto& key : missingKeys) failures.push_back(scene + ": " + key);
    missingKeys.clear();
  };
  // An activity as a child meets it: opened from its lesson page, on that page's row.
  std::set<std::string> walked;
  for (const auto& [id, page] : *Orvane::MasterTableVazLessonPage::GetDic()) {
    Engine::SceneManager::LoadScene("ModeSelectScene");
    Step();
    OfflineGoToExercise launcher;
    launcher.GoExercise(id);
    // A page that does not open stays on the mode screen.
    int frames = 0;
    StepUntil([&frames] {
      std::string active = Engine::SceneManager::GetActiveScene().name();
      bool opened = active != "ModeSelectScene" && active != "LoadingScene" && App() && !App()->isSceneChange;
      return opened || ++frames > 200;
    });
    std::string scene = Engine::SceneManager::GetActiveScene().name();
    if (scene.empty() || scene == "ModeSelectScene" || scene == "LoadingScene") continue;
    if (walked.count(scene)) {
      StepSeconds(2.0f, 0.05f);
    } else {
      check(scene + " (page " + id + ")");
      walked.insert(scene);
    }
    WriteScreen("page_" + id + "_" + scene);
  }
  // Every other scene opened on its own.
  for (int index = 1; index < Engine::SceneManager::sceneCountInBuildSettings(); ++index) {
    std::string scene = Engine::SceneManager::GetSceneNameByBuildIndex(index);
    if (walked.count(scene)) continue;
    Engine::SceneManager::LoadScene(scene);
    check(scene);
    walked.insert(scene);
    WriteScreen("scene_" + scene);
  }
  EXPECT_GT(walked.size(), 1u);
  std::string all;
  for (const auto& failure : failures) all += failure + "\n";
  EXPECT_TRUE(failures.empty()) << failures.size() << " problems:\n" << all;
}

}  // namespace
