#include "activities/nature/scavengerhunt/ScavengerHuntScene.h"

#include "activities/common/SceneKit.h"
#include "activities/nature/scavengerhunt/ScavengerHuntRenewalManager.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Format.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/ScrollRect.h"

using Lessons::ContentRowLookup;
using Lessons::ExerciseTimer;

namespace ScavengerHunt {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {
constexpr const char* kSceneName = "Nature_ScavengerHuntRenewal";
constexpr float kKeywordSide = 110;
constexpr float kStickerSide = 70;
// The hint hand's size, and how far down and right of a keyword's middle its picture stands: its
// fingertip, a little beyond that point, then rests on the keyword's corner.
constexpr float kHandSide = 70;
constexpr float kHandReach = 0.5f * kKeywordSide - Theme::kFingertipBeside * kHandSide;

std::shared_ptr<Engine::Sprite> Picture(const std::string& folder, const std::string& name) {
  return Resources::Load<Engine::Sprite>(folder + "/" + name);
}

// The stage in its scroll view, two screens wide, with the ends of its slide. The child never
// drags the view (the stage takes no touch): the manager's slides move the stage, so the view
// keeps no bounds that would pull it back.
ScavengerHuntRenewalStage* ScrollStage(Engine::Transform* root, const std::string& folder,
                                       const std::string& name, float w, float h) {
  auto* view = Kit::Rect("ScrollView", root, {}, {w, h});
  auto* stageImage = Kit::Image("Stage", view, {}, {2 * w, h});
  stageImage->raycastTarget = false;
  stageImage->SetColor({0.72f, 0.88f, 0.62f, 1});
  if (auto bg = Picture(folder, name))
    stageImage->SetSprite(bg);
  else
    Theme::SetDayScene(stageImage);
  auto* stage = stageImage->gameObject()->AddComponent<ScavengerHuntRenewalStage>();
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->content = stageImage->rectTransform();
  scroll->vertical = false;
  scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
  scroll->inertia = false;
  auto* start = Kit::Rect("StartPos", view, {0.5f * w, 0}, {1, 1});
  auto* end = Kit::Rect("EndPos", view, {-0.5f * w, 0}, {1, 1});
  stage->startPos = start;
  stage->endPos = end;
  return stage;
}

// A keyword's picture at its place on the stage, found by a tap.
Engine::GameObject* Keyword(const std::string& word, Engine::Vector2 at, Engine::Transform* keywordHolder,
                            const std::string& folder) {
  auto* keyword = Kit::Image("hunt_img_keyword_" + word, keywordHolder, at, {kKeywordSide, kKeywordSide});
  keyword->raycastTarget = false;
  if (auto sprite = Picture(folder, "hunt_img_keyword_" + word)) keyword->SetSprite(sprite);
  auto* box = keyword->gameObject()->AddComponent<Engine::BoxCollider2D>();
  box->size = {kKeywordSide, kKeywordSide};
  Kit::TriggerAnimator(keyword->gameObject(), "ScavengerHuntKeyword", {{"sh_affordance", 0.6f}});

  return keyword->gameObject();
}

// Sticker i of the row: the word's grey picture, and its coloured one shown once it is found.
Engine::GameObject* Sticker(size_t i, size_t count, const std::string& word, Engine::Transform* stickerRow,
                            const std::string& folder) {
  float x = (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * (kStickerSide + 16);
  auto* sticker = Kit::Rect("Sticker" + std::to_string(i), stickerRow, {x, 0}, {kStickerSide, kStickerSide});
  auto* gray = Kit::Image("hunt_btn_" + word, sticker, {}, {kStickerSide, kStickerSide});
  gray->raycastTarget = false;
  gray->SetColor({0.4f, 0.4f, 0.4f, 0.5f});
  if (auto sprite = Picture(folder, "hunt_btn_" + word)) gray->SetSprite(sprite);
  auto* color = Kit::Image("hunt_btn_" + word + "_sel", sticker, {}, {kStickerSide, kStickerSide});
  color->raycastTarget = false;
  if (auto sprite = Picture(folder, "hunt_btn_" + word + "_sel")) color->SetSprite(sprite);
  color->SetColor({1, 1, 1, 0});
  return sticker->gameObject();
}

// The popup of a found keyword, hidden until then.
Engine::GameObject* Popup(Engine::Transform* root) {
  auto* popup = Kit::Image("Popup", root, {}, {360, 300});
  Theme::SetProp(popup, Theme::Prop::Card, {0.95f, 0.7f, 0.3f, 1});
  popup->raycastTarget = false;
  Kit::Text("Frame", popup->transform(), {0, 130}, {340, 40})->SetText("");
  auto* picture = Kit::Image("Keyword", popup->transform(), {}, {220, 220});
  picture->raycastTarget = false;
  Kit::Effect("PopupFX", popup->transform());
  popup->gameObject()->SetActive(false);
  return popup->gameObject();
}

Engine::GameObject* BuildTemplate(Engine::Transform* parent, int exerciseID, const std::string& background,
                                  int variant, const std::vector<std::string>& words) {
  const auto& places = LayoutPlaces(variant);
  if (places.empty() || words.size() > places.size()) return nullptr;
  std::string folder = Engine::Format("Nature_ScavengerHuntRenewal_{0}", exerciseID);
  auto [w, h] = Kit::ScreenInUnits();
  const std::string name = Engine::Format("{0}_{1}_{2}", background, exerciseID, variant);
  auto* root = Kit::Rect(name, parent, {}, {w, h});
  auto* stage = ScrollStage(root, folder, name, w, h);
  // The keywords lie in a holder over the whole stage, so the parent of a keyword's parent is the
  // stage: the tutorial hand put there at a keyword's local position slides with the stage.
  auto* keywordHolder = Kit::Rect("Keywords", stage->transform(), {}, {2 * w, h});
  auto* stickerRow = Kit::Rect("Stickers", root, {0, 0.5f * h - 50}, {w, kStickerSide + 10});
  for (size_t i = 0; i < words.size(); ++i) {
    stage->keywords.emplace_back(
        Keyword(words[i], {places[i].x * 2 * w, places[i].y * h}, keywordHolder, folder));
    stage->stickers.emplace_back(Sticker(i, words.size(), words[i], stickerRow, folder));
  }
  stage->popup = Popup(root);
  return root->gameObject();
}

void BuildScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* managerObject = Engine::GameObject::Create("GameManager");
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<ScavengerHuntRenewalManager>();
  m->canvas = canvas->GetComponent<Engine::RectTransform>();
  m->templateBuilder = &BuildTemplate;
  m->templatePlaces = LayoutPlaces(1).size();

  auto [w, h] = Kit::ScreenInUnits();
  auto* clockRect = Kit::Rect("Timer", root, {0.5f * w - 110, 0.5f * h - 50}, {180, 70});
  // A timer plate, so that the time reads over any part of the stage.
  auto* clockPlate = Kit::Image("Plate", clockRect, {}, {180, 70});
  clockPlate->raycastTarget = false;
  Theme::SetProp(clockPlate, Theme::Prop::Plate, {0.95f, 0.8f, 0.35f, 1});
  auto* clock = clockRect->gameObject()->AddComponent<ExerciseTimer>();
  clock->timeText = Kit::Text("Time", clockRect, {}, {150, 56});
  clock->timeText->SetFontSize(40);
  m->timer = clock;
  m->touchFX = Kit::Effect("TouchFX", root);

  // The hand stands on a keyword's middle; its picture points there from beside the keyword's
  // lower right corner, the glove off the keyword.
  auto* handRoot = Kit::Rect("TutoHand", root, {}, {kHandSide, kHandSide});
  auto* hand = Kit::HandImage("Hand", handRoot, {kHandReach, -kHandReach}, {kHandSide, kHandSide});
  hand->preserveAspect = true;
  hand->SetColor({1, 1, 1, 0});
  m->tutoHand = Kit::TriggerAnimator(
      handRoot->gameObject(), "TutoHand",
      {{"fadein", 0.4f, "", Kit::ClipFade::In}, {"fadeout", 0.3f, "", Kit::ClipFade::Out}});
  handRoot->gameObject()->SetActive(false);

  auto* block = Kit::Image("BlockPanel", root, {}, {w, h});
  block->SetColor({0, 0, 0, 0});
  block->gameObject()->SetActive(false);
  m->blockPanel = block->gameObject();
  m->backButton = Kit::BackButton(root);
  managerObject->SetActive(true);
}
}  // namespace

const std::vector<Engine::Vector2>& LayoutPlaces(int variant) {
  static const std::vector<Engine::Vector2> first{{-0.38f, -0.12f}, {-0.25f, 0.12f}, {-0.1f, -0.2f},
                                                  {0.12f, 0.1f},    {0.28f, -0.15f}, {0.4f, 0.12f}};
  static const std::vector<Engine::Vector2> second{{-0.4f, 0.1f}, {-0.24f, -0.18f}, {-0.09f, 0.12f},
                                                   {0.2f, -0.1f}, {0.34f, 0.14f},   {0.1f, -0.2f}};
  static const std::vector<Engine::Vector2> none;
  return variant == 1 ? first : variant == 2 ? second : none;
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentri2NatureScavenhun>("MasterTableZentri2NatureScavenhun");
}

}  // namespace ScavengerHunt
