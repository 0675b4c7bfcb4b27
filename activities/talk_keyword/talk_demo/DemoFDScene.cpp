#include "activities/talk_keyword/talk_demo/DemoFDScene.h"

#include <memory>
#include <string>
#include <utility>

#include "activities/common/SceneKit.h"
#include "activities/talk_keyword/talk_demo/DemoFDLook.h"
#include "activities/talk_keyword/talk_demo/DemoFDManager.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "masterdata/talk/TalkContentTables.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"

using Lessons::ContentRowLookup;

namespace TalkDemo {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;

namespace {
constexpr float kSectionGap = 1600;  // canvas pixels, 16 world units

Engine::Image* Part(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                    Engine::Vector2 size, Engine::Color color) {
  auto* image = Kit::Image(name, parent, at, size);
  image->SetColor(color);
  image->raycastTarget = false;
  return image;
}

// Drawn as it is: the image's colour white, only its alpha kept.
Engine::Image* Drawn(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                     Engine::Vector2 size, std::shared_ptr<Engine::Sprite> sprite, float alpha = 1) {
  auto* image = Part(name, parent, at, size, {1, 1, 1, alpha});
  image->SetSprite(std::move(sprite));
  return image;
}

// While its window is dirty, its sill shows a sponge in soap bubbles where the word will be: a
// window to wipe. It goes once the window is clean.
class SillSponge : public Engine::MonoBehaviour {
 public:
  Engine::Ref<DemoFDWindow> window;
  Engine::Ref<Engine::GameObject> sponge;

 protected:
  void LateUpdate() override {
    bool dirty = window && !window->IsClean();
    if (!sponge || sponge->activeSelf() == dirty) return Engine::DrawActivity::Quiet();
    sponge->SetActive(dirty);
  }
};

// A wooden window: the keyword's picture on the pane, the curtains drawn back once it opens, the
// pane's shine, its mud and bars, the word on the sill and the two hint rims.
void Window(Engine::Transform* layout, int i, Engine::Vector2 at) {
  auto* button = Kit::Button("Window_" + std::to_string(i), layout, at, {240, 240});
  auto* body = button->GetComponent<Engine::Image>();
  body->SetSprite(Art::Window());
  body->SetColor({1, 1, 1, 1});
  auto* t = button->transform();
  constexpr Engine::Vector2 pane{0, 20}, paneSize{190, 160};
  auto* picture = Part("main_img", t, pane, {180, 150}, {1, 1, 1, 1});
  picture->preserveAspect = true;
  Drawn("door", t, pane, paneSize, Art::Curtains());
  Drawn("clean", t, pane, paneSize, Art::Shine());
  Drawn("dirty", t, pane, paneSize, Art::Dirt());
  Drawn("frame_in", t, pane, paneSize, Art::Bars());
  auto* word = Kit::Text("KeywordText", t, {0, -89}, {220, 64});
  word->alignment = Engine::TextAnchor::MiddleCenter;
  word->verticalOverflow = Engine::VerticalWrapMode::Overflow;
  Theme::SetProp(Part("aff_0", t, {0, 0}, {264, 264}, {1, 1, 1, 1}), Theme::Prop::Outline,
                 {1, 0.82f, 0.1f, 1});
  Theme::SetProp(Part("aff_1", t, {0, 0}, {264, 264}, {1, 1, 1, 1}), Theme::Prop::Outline,
                 {0.25f, 0.85f, 0.35f, 1});
  auto* window = button->gameObject()->AddComponent<DemoFDWindow>();
  // The cue's check sits on the sill, so that it goes on while the sponge is hidden.
  auto* sill = Kit::Rect("SillCue", t, {0, -89}, {220, 64});
  auto* sponge = Drawn("SillSponge", sill, {}, {80, 54}, Art::Sponge());
  for (float x : {-56.0f, 52.0f, 70.0f})
    Theme::SetProp(Part("Bubble", sponge->transform(), {x, x > 60 ? 18.0f : 4.0f}, {22, 22}, {1, 1, 1, 0.9f}),
                   Theme::Prop::Ring, {0.55f, 0.75f, 0.95f, 1});
  auto* cue = sill->gameObject()->AddComponent<SillSponge>();
  cue->window = window;
  cue->sponge = sponge->gameObject();
}

// Up to three windows a row; two rows from four windows.
void Layout(Engine::Transform* section, int count) {
  auto* layout = Kit::Rect("Windows_" + std::to_string(count), section, {}, {1500, 700});
  int top = count > 3 ? (count + 1) / 2 : count;
  for (int i = 0; i < count; ++i) {
    bool first = i < top;
    int inRow = first ? top : count - top;
    int k = first ? i : i - top;
    float x = (k - (inRow - 1) / 2.0f) * 300;
    float y = count > 3 ? (first ? 110.0f : -180.0f) : -40.0f;
    Window(layout, i, {x, y});
  }
}
}  // namespace

namespace {

// The world canvas the walls stand on, seen by `camera`: a wall of two sections of window layouts.
Engine::Transform* BuildWall(Engine::Camera* camera, DemoFDManager* m) {
  auto* world = Kit::Canvas("WorldCanvas");
  world->renderMode = Engine::RenderMode::WorldSpace;
  world->worldCamera = camera;
  auto* root = world->transform();
  root->SetLocalScale({0.01f, 0.01f, 0.01f});
  root->SetPosition({0, 0, 0});
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(root))
    rect->SetSizeDelta({kSectionGap * 2 + 1600, 1100});
  // Taller than the view of a 4:3 screen (the camera's widest), so no edge of it shows.
  Theme::SetDayScene(
      Part("Wall", root, {kSectionGap / 2, 0}, {kSectionGap * 2 + 1600, 1100}, {0.96f, 0.87f, 0.7f, 1}));
  for (int s = 0; s < 2; ++s) {
    auto* section = Kit::Rect(s == 0 ? "First" : "Second", root, {s * kSectionGap, 0}, {1500, 760});
    for (int n = 1; n <= 6; ++n) Layout(section, n);
    m->WindowsSection.emplace_back(section);
  }
  return root;
}

// Fennix stands on the windows' top and, brought down to a window, on its sill: it is placed
// by its feet. Its sponge shows while it wipes (DemoFDFennix).
void BuildFennix(Engine::Transform* root, DemoFDManager* m) {
  auto* fennix = Drawn("Fennix", root, {0, 226}, {110, 146}, Theme::CharacterSprite("fennix"));
  fennix->rectTransform()->SetPivot({0.5f, 0});
  fennix->rectTransform()->SetAnchoredPosition({0, 226});
  fennix->preserveAspect = true;
  auto* sponge = Drawn("Sponge", fennix->transform(), {0, -12}, {62, 42}, Art::Sponge());
  sponge->gameObject()->SetActive(false);
  m->fennix = Kit::TriggerAnimator(
      fennix->gameObject(), "Fennix",
      {{"DownStart", 0.6f, ""}, {"Down", 0.5f, ""}, {"Wipe", 1.2f, "CheckWipeAniEnd"}, {"End", 0.5f, ""}});
  fennix->gameObject()->AddComponent<DemoFDFennix>();
}

Engine::Animator* BuildHand(Engine::Transform* root) {
  auto* hand = Kit::HandImage("TutorialHand", root, {}, {90, 90});
  auto handController = Kit::TriggerController("TutorialHand", {{"fadein", 0.5f, ""}, {"fadeout", 0.5f, ""}});
  handController->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  auto* handAnimator = hand->gameObject()->AddComponent<Engine::Animator>();
  handAnimator->set_runtimeAnimatorController(handController);
  hand->gameObject()->SetActive(false);
  return handAnimator;
}

}  // namespace

void BuildScene(Engine::Scene) {
  auto* camera = Kit::OrthographicCamera({0, 0, -10}, 3.8f);
  auto* managerObject = GameObject::Create("DemoFDManager");
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<DemoFDManager>();
  auto* root = BuildWall(camera, m);
  BuildFennix(root, m);
  m->washingFX = Kit::Effect("washingFX", root);
  m->doneFX = Kit::Effect("doneFX", root);
  m->washingFX->Stop();
  m->doneFX->Stop();
  m->tutorialHand = BuildHand(root);
  auto* canvas = Kit::Canvas("Canvas");
  m->backButton = Kit::BackButton(canvas->transform());
  managerObject->SetActive(true);
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene("Exercise_Talk1_Demo", &BuildScene);
  Engine::SceneManager::RegisterScene("Exercise_Talk2_Demo", &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableTalkDemo>("MasterTableTalkDemo");
}

}  // namespace TalkDemo
