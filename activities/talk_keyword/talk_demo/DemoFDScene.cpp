#include "activities/talk_keyword/talk_demo/DemoFDScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/talk_keyword/talk_demo/DemoFDManager.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "lessons/launch/ContentRowLookup.h"
#include "masterdata/talk/TalkContentTables.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"

namespace TalkDemo {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;

namespace {
constexpr float kSectionGap = 1600;  // canvas pixels, 16 world units

Engine::Image* Part(const std::string& name, Engine::Transform* parent, Engine::Vector2 at, Engine::Vector2 size,
                    Engine::Color color) {
  auto* image = Kit::Image(name, parent, at, size);
  image->SetColor(color);
  image->raycastTarget = false;
  return image;
}

void Window(Engine::Transform* layout, int i, Engine::Vector2 at) {
  auto* button = Kit::Button("Window_" + std::to_string(i), layout, at, {240, 240});
  button->GetComponent<Engine::Image>()->SetColor({0.55f, 0.36f, 0.22f, 1});
  auto* t = button->transform();
  Part("main_img", t, {0, 20}, {190, 160}, {1, 1, 1, 1});
  Part("door", t, {0, 0}, {220, 220}, {0.95f, 0.9f, 0.75f, 0.25f});
  Part("clean", t, {0, 20}, {190, 160}, {0.8f, 0.93f, 1, 0.6f});
  Part("dirty", t, {0, 20}, {190, 160}, {0.52f, 0.46f, 0.36f, 1});
  Part("frame_in", t, {0, 0}, {230, 230}, {1, 1, 1, 0.1f});
  auto* word = Kit::Text("KeywordText", t, {0, -85}, {230, 60});
  word->alignment = Engine::TextAnchor::MiddleCenter;
  Part("aff_0", t, {0, 0}, {250, 250}, {1, 0.9f, 0.2f, 0.5f});
  Part("aff_1", t, {0, 0}, {250, 250}, {0.3f, 1, 0.4f, 0.5f});
  button->gameObject()->AddComponent<DemoFDWindow>();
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

void BuildScene(Engine::Scene) {
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  cameraObject->AddComponent<Engine::AudioListener>();
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 3.8f;

  auto* managerObject = GameObject::Create("DemoFDManager");
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<DemoFDManager>();

  auto* world = Kit::Canvas("WorldCanvas");
  world->renderMode = Engine::RenderMode::WorldSpace;
  world->worldCamera = camera;
  auto* root = world->transform();
  root->SetLocalScale({0.01f, 0.01f, 0.01f});
  root->SetPosition({0, 0, 0});
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(root)) rect->SetSizeDelta({kSectionGap * 2 + 1600, 900});
  Theme::SetDayScene(Part("Wall", root, {kSectionGap / 2, 0}, {kSectionGap * 2 + 1600, 900}, {0.96f, 0.87f, 0.7f, 1}));
  for (int s = 0; s < 2; ++s) {
    auto* section = Kit::Rect(s == 0 ? "First" : "Second", root, {s * kSectionGap, 0}, {1500, 760});
    for (int n = 1; n <= 6; ++n) Layout(section, n);
    m->WindowsSection.emplace_back(section);
  }

  auto* fennix = Part("Fennix", root, {0, 292}, {120, 120}, {0.93f, 0.55f, 0.25f, 1});
  auto* face = Kit::Text("FennixName", fennix->transform(), {}, {120, 60});
  face->alignment = Engine::TextAnchor::MiddleCenter;
  face->SetText("Fennix");
  m->fennix = Kit::TriggerAnimator(fennix->gameObject(), "Fennix",
                                   {{"DownStart", 0.6f, ""}, {"Down", 0.5f, ""}, {"Wipe", 1.2f, "CheckWipeAniEnd"}, {"End", 0.5f, ""}});
  fennix->gameObject()->AddComponent<DemoFDFennix>();
  m->washingFX = Kit::Effect("washingFX", root);
  m->doneFX = Kit::Effect("doneFX", root);
  m->washingFX->Stop();
  m->doneFX->Stop();

  auto* hand = Part("TutorialHand", root, {}, {90, 90}, {1, 1, 1, 0.9f});
  auto handController = Kit::TriggerController("TutorialHand", {{"fadein", 0.5f, ""}, {"fadeout", 0.5f, ""}});
  handController->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  auto* handAnimator = hand->gameObject()->AddComponent<Engine::Animator>();
  handAnimator->set_runtimeAnimatorController(handController);
  hand->gameObject()->SetActive(false);
  m->tutorialHand = handAnimator;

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
