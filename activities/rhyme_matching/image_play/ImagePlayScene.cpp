#include "activities/rhyme_matching/image_play/ImagePlayScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/rhyme_matching/image_play/ImagePlayAnswer.h"
#include "activities/rhyme_matching/image_play/ImagePlayManager.h"
#include "activities/rhyme_matching/image_play/ImagePlayQuestion.h"
#include "activities/rhyme_matching/image_play/ImagePlayUI.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/SceneManager.h"

namespace ImagePlay {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;

namespace {

ImagePlayQuestion* BuildQuestion(Engine::Transform* parent) {
  auto* picture = Kit::Image("Question", parent, {0, 110}, {900, 240});
  Theme::SetDayScene(picture, {0.85f, 0.93f, 1, 1});
  auto* question = picture->gameObject()->AddComponent<ImagePlayQuestion>();
  for (int i = 0; i < 6; ++i) {
    auto* slot =
        Kit::Button("Slot" + std::to_string(i), picture->transform(),
                    {-300.0f + 300.0f * static_cast<float>(i % 3), i < 3 ? 60.0f : -60.0f}, {120, 90});
    // An empty place in the picture until its keyword's picture fills it.
    Theme::SetProp(slot->GetComponent<Engine::Image>(), Theme::Prop::Slot, {0.55f, 0.7f, 0.9f, 1});
    auto* item = slot->gameObject()->AddComponent<ImagePlayQuestionItem>();
    auto* on = Kit::Image("On", slot->transform(), {0, 8}, {110, 80});
    on->raycastTarget = false;
    item->on = on->gameObject();
    auto* outline = Kit::Image("Outline", slot->transform(), {}, {130, 100});
    outline->raycastTarget = false;
    Theme::SetProp(outline, Theme::Prop::Outline, {1, 0.8f, 0.2f, 1});
    item->outline = outline->gameObject();
    auto* bubble = Kit::Button("Bubble", slot->transform(), {0, -40}, {110, 36});
    item->bubble =
        Kit::TriggerAnimator(bubble->gameObject(), "Bubble", {{"Clear", 0.5f, ""}, {"Review", 0.5f, ""}});
    item->bubbleText = Kit::Text("Word", bubble->transform(), {}, {110, 36});
    item->bubbleText->SetFontSize(24);
    Engine::Ref<ImagePlayQuestionItem> ref = item;
    slot->onClick.AddListener([ref] {
      if (ref) ref->OnClickItem();
    });
    bubble->onClick.AddListener([ref] {
      if (ref) ref->OnClickBubble();
    });
    question->items.emplace_back(item);
  }
  return question;
}

void Build(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* managerObject = GameObject::Create("GameManager");
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<ImagePlayManager>();
  m->questionRoot = Kit::Rect("QuestionRoot", root, {}, {1000, 500});
  m->question = BuildQuestion(m->questionRoot.Get());

  auto* answers = Kit::Rect("Answer", root, {0, -170}, {1000, 130});
  auto* answer = answers->gameObject()->AddComponent<ImagePlayAnswer>();
  for (int i = 0; i < 6; ++i) {
    auto* place = Kit::Rect("Answer" + std::to_string(i), answers,
                            {-375.0f + 150.0f * static_cast<float>(i), 0}, {110, 110});
    auto* affordance = Kit::Image("Affordance", place, {}, {120, 120});
    affordance->raycastTarget = false;
    affordance->gameObject()->SetActive(false);
    auto* picture = Kit::Image("Item", place, {}, {110, 110});
    place->gameObject()->SetActive(false);
    auto* item = place->gameObject()->AddComponent<ImagePlayAnswerItem>();
    item->index = i;
    item->item = picture;
    item->affordance = affordance;
    place->gameObject()->SetActive(true);
    answer->items.emplace_back(item);
  }
  m->answer = answer;

  auto* uiRect = Kit::Rect("UI", root, {}, {1000, 500});
  auto* ui = uiRect->gameObject()->AddComponent<ImagePlayUI>();
  auto* finger = Kit::HandImage("Finger", uiRect, {}, {60, 60});
  finger->preserveAspect = true;
  ui->finger = finger->gameObject();
  ui->fx = Kit::Effect("ClearFX", m->question->transform(), 1)->gameObject();
  auto* finish = Kit::Button("FinishButton", uiRect, {400, -40}, {120, 60});
  auto* finishLabel = Kit::Text("Label", finish->transform(), {}, {120, 60});
  finishLabel->SetFontSize(26);
  finishLabel->SetText("Finish");
  Engine::Ref<ImagePlayManager> self = m;
  finish->onClick.AddListener([self] {
    if (self) self->OnClickFinishButton();
  });
  ui->finishButton = finish;
  m->ui = ui;
  m->backButton = Kit::BackButton(root);
  managerObject->SetActive(true);
}

}  // namespace

void BuildScene(Engine::Scene scene) { Build(scene); }

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableRhymePlay>("MasterTableRhymePlay");
}

}  // namespace ImagePlay
