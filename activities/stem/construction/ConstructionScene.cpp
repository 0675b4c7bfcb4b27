#include "activities/stem/construction/ConstructionScene.h"

#include "activities/common/SceneKit.h"
#include "activities/stem/construction/ConstructionManager.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"

namespace Construction {

namespace Kit = Activities::SceneKit;
using Engine::GameObject;

void BuildScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* commonBg = Kit::Image("CommonBg", root, {}, {1000, 500});
  commonBg->SetColor({0.85f, 0.93f, 0.85f, 1});
  commonBg->raycastTarget = false;
  auto* cycleBg = Kit::Image("CycleBg", root, {}, {1000, 500});
  cycleBg->SetColor({0.85f, 0.88f, 0.97f, 1});
  cycleBg->raycastTarget = false;
  auto* questArea = Kit::Rect("QuestArea", root, {0, 0}, {1000, 500});
  auto* boom = Kit::Effect("Boom", root, 0.5f);
  auto* keywordButton = Kit::Button("KeywordButton", root, {0, -190}, {260, 70});
  auto* keywordText = Kit::Text("Text", keywordButton->transform(), {}, {240, 60});
  auto* complete = Kit::Button("CompleteButton", root, {380, -190}, {150, 70});
  Kit::Text("Text", complete->transform(), {}, {140, 60})->SetText("\u2714");
  auto* hand = Kit::Image("HandParent", root, {}, {60, 60});
  hand->raycastTarget = false;
  auto* back = Kit::BackButton(root);

  auto* managerObject = GameObject::Create("GameManager");
  managerObject->SetActive(false);
  auto* line = managerObject->AddComponent<LineDataCollection>();
  line->SetCanvasRect(canvas->GetComponent<Engine::RectTransform>()->rect());
  auto* m = managerObject->AddComponent<ConstructionManager>();
  m->questArea = questArea;
  m->keywordButton = keywordButton;
  m->keywordText = keywordText;
  m->completeButton = complete;
  m->handParent = hand->transform();
  m->boomEffect = boom;
  m->commonBg = commonBg->gameObject();
  m->cycleBg = cycleBg->gameObject();
  m->lineDataCollection = line;
  m->backButton = back;
  managerObject->SetActive(true);
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(ConstructionManager::kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableCommonConstruction>("MasterTableCommonConstruction");
}

}  // namespace Construction
