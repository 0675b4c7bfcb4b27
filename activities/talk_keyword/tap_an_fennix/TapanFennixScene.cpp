#include "activities/talk_keyword/tap_an_fennix/TapanFennixScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/talk_keyword/tap_an_fennix/TapanFennixManager.h"
#include "lessons/launch/ContentRowLookup.h"
#include "masterdata/read/ReadContentTables.h"
#include "masterdata/sound/SoundContentTables.h"
#include "platform/scene/SceneManager.h"

namespace TapanFennix {

namespace Kit = Activities::SceneKit;

namespace {
const std::vector<std::pair<std::string, float>> kAnimations = {
    {"tapanfennix_apper", 0.5f},  {"tapanfennix_idle_01", 1.0f}, {"tapanfennix_idle_02", 1.2f},
    {"tapanfennix_exit", 0.4f},   {"tapanfennix_happy", 0.8f},   {"tapanfennix_wrong", 0.8f}};
const char* const kHairs[] = {"hair_brown", "hair_red", "hair_blond", "hair_black"};
const Engine::Color kFurs[] = {{0.93f, 0.55f, 0.25f}, {0.85f, 0.40f, 0.30f}, {0.95f, 0.75f, 0.35f},
                               {0.60f, 0.45f, 0.35f}};

void Build(ProjectType type) {
  auto* canvasObject = Kit::Canvas("Canvas");
  auto* root = canvasObject->transform();
  auto* background = Kit::Image("Background", root, {}, {1000, 500});
  background->SetColor({0.80f, 0.92f, 0.75f});
  background->raycastTarget = false;

  auto* holes = Kit::Rect("Holes", root, {0, -30}, {960, 360});
  for (int h = 0; h < 4; ++h) {
    auto* hole = Kit::Rect("Hole_" + std::to_string(h), holes, {(h - 1.5f) * 225, 0}, {210, 340});
    auto* pit = Kit::Image("Pit", hole, {0, -130}, {180, 50});
    pit->SetColor({0.35f, 0.25f, 0.18f});
    pit->raycastTarget = false;
    auto* fennix = Kit::Button("Fennix", hole, {0, -30}, {130, 160});
    fennix->GetComponent<Engine::Image>()->SetColor(kFurs[h]);
    auto* figure = Kit::Figure("FennixFigure", fennix->transform(), kAnimations);
    for (const char* hair : kHairs) figure->skeletonDataAsset->AddSkin(hair);
    figure->SetColor(kFurs[h]);
    fennix->gameObject()->AddComponent<TapanFennixClickObject>();
    auto* panelParent = Kit::Rect("word_panel", hole, {0, 100}, {200, 70});
    auto* panel = Kit::Button("Panel", panelParent, {}, {200, 70});
    auto* word = Kit::Text("Word", panel->transform(), {}, {190, 64});
    word->alignment = Engine::TextAnchor::MiddleCenter;
    panel->gameObject()->AddComponent<TapanFennixClickObject>();
    Kit::Effect("panel_good", panelParent);
    Kit::Effect("panel_wrong", panelParent);
    Kit::Effect("fennix_apear", hole);
    Kit::Effect("fennix_good", hole);
    Kit::Effect("fennix_wrong", hole);
    hole->gameObject()->AddComponent<TapanFennixObjectParent>();
  }

  auto* clockRect = Kit::Image("TimerCount", root, {380, 200}, {160, 60});
  clockRect->raycastTarget = false;
  auto* clock = clockRect->gameObject()->AddComponent<TimerCountCountingUI>();
  auto* count = Kit::Text("CountText", clockRect->transform(), {}, {150, 56});
  count->alignment = Engine::TextAnchor::MiddleCenter;
  clock->CountText = count;

  auto* hand = Kit::Image("TutorialHand", root, {}, {70, 70});
  hand->raycastTarget = false;
  Kit::Image("HandImage", hand->transform(), {}, {70, 70})->raycastTarget = false;
  Kit::TriggerAnimator(hand->gameObject(), "TutorialHand", {{"fadein", 0.5f, ""}, {"fadeout", 0.5f, ""}});
  hand->gameObject()->SetActive(false);

  auto* back = Kit::BackButton(root);
  auto* managerObject = Engine::GameObject::Create("GameManager");
  auto* manager = managerObject->AddComponent<TapanFennixManagerRenewal>();
  manager->projectType = type;
  manager->timerCountUI = clock;
  manager->canvas = holes;
  manager->backButton = back;
  manager->tutoHand = hand->gameObject();
}
}  // namespace

void BuildSoundScene(Engine::Scene) { Build(ProjectType::SOUND); }
void BuildReadScene(Engine::Scene) { Build(ProjectType::READ); }

void RegisterScene() {
  Engine::SceneManager::RegisterScene("Sound_TapanFennix", &BuildSoundScene);
  Engine::SceneManager::RegisterScene("Read_TapanFennix", &BuildReadScene);
  ContentRowLookup::Use<Orvane::MasterTableSoundTapAnFennix>("MasterTableSoundTapAnFennix");
  ContentRowLookup::Use<Orvane::MasterTableReadTapAnFennix>("MasterTableReadTapAnFennix");
}

}  // namespace TapanFennix
