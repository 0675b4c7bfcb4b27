#include "activities/rhyme_matching/flash_cards/FlashCardsScene.h"
#include "activities/rhyme_matching/flash_cards/FlashCardBackButton.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/rhyme_matching/flash_cards/FlashCardArrow.h"
#include "activities/rhyme_matching/flash_cards/FlashCardNavigation.h"
#include "activities/rhyme_matching/flash_cards/FlashCardRemoveImage.h"
#include "activities/rhyme_matching/flash_cards/FlashCardWand.h"
#include "activities/rhyme_matching/flash_cards/FlashCardsGameManager.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/character/EquipmentManager.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/GraphicRaycaster.h"

using Lessons::ContentRowLookup;
using Lessons::EquipmentManager;
using Lessons::LessonCharacterLoader;

namespace FlashCards {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;
using Engine::Transform;

namespace {

// The scene is laid out on a full-HD screen, in whose units the carousel, the hats and the review
// row move: the cards sink 500 units into the hats at the bottom edge and rise 700 out of them.
constexpr Engine::Vector2 kLayout{1920, 1080};
constexpr Engine::Color kCardBlue{0.3f, 0.45f, 0.9f, 1};

// One card as the carousel copies it: face, keyword picture, cover, hint and keyword labels.
GameObject* BuildCard(Transform* parent) {
  auto* face = Kit::Image("card", parent, {}, {240, 320});
  Theme::SetProp(face, Theme::Prop::CardBack, kCardBlue);
  auto* card = face->gameObject()->AddComponent<FlashCardsCard>();
  card->face = face;
  // The face's colour stays white: its pictures carry the colours (a starred back, a rimmed front).
  card->cardImage = {Engine::Color{1, 1, 1, 1}, Engine::Color{1, 1, 1, 1}};
  card->faceSprite = {Theme::PropSprite(Theme::Prop::CardBack, kCardBlue),
                      Theme::PropSprite(Theme::Prop::Card, kCardBlue)};
  card->keywordImage = Kit::Image("KeywordImage", face->transform(), {0, 30}, {200, 200});
  card->keywordImage->raycastTarget = false;
  card->keywordImage->preserveAspect = true;
  auto* holder = Kit::Rect("CoverHolder", face->transform(), {}, {240, 320});
  auto* cover = Kit::Rect("Cover", holder, {0, 30}, {200, 200})->gameObject();
  card->grayImage = cover->AddComponent<Engine::RawImage>();
  // A dim copy of the picture: what the finger rubs away shows the picture in its colours.
  card->grayImage->SetColor({0.42f, 0.42f, 0.48f, 1});
  card->remove = cover->AddComponent<FlashCardRemoveImage>();
  card->remove->card = card;
  // The keyword pictures are 256 texels wide on a cover of 200 units: a brush as wide as a finger.
  card->remove->lineWidth = 24;
  card->text[0] = Kit::Text("Hint", face->transform(), {0, -118}, {220, 56});
  card->text[0]->SetFontSize(34);
  card->text[0]->SetText("Rub it!");
  card->text[1] = Kit::Text("Keyword", face->transform(), {0, -118}, {220, 64});
  card->text[1]->SetFontSize(46);
  Theme::FitText(card->text[1]);
  card->text[1]->gameObject()->SetActive(false);
  card->particleEff = Kit::Effect("RevealFX", face->transform(), 1);
  card->particleEff->gameObject()->SetActive(false);
  // Face up the card is turned half a turn: what its front shows is turned back, so that the
  // picture and the words read the right way round (and the rubbed texels lie under the finger).
  for (auto* t : {card->keywordImage->transform(), static_cast<Transform*>(holder),
                  card->text[0]->transform(), card->text[1]->transform()})
    t->SetLocalRotation(Engine::Quaternion::Euler(0, 180, 0));
  for (auto& label : card->text) label->SetColor({0.12f, 0.18f, 0.4f, 1});
  face->transform()->SetLocalScale({1.2f, 1.2f, 1});
  return face->gameObject();
}

// The mascot's model: an animator for its triggers and the hand its props hang on.
GameObject* BuildMascot(Transform* parent) {
  auto* modelImage = Kit::Image("kivo_model", parent, {}, {240, 320});
  modelImage->SetSprite(Theme::CharacterSprite("kivo"));
  modelImage->preserveAspect = true;
  auto* model = modelImage->gameObject();
  model->GetComponent<Engine::Image>()->raycastTarget = false;
  Kit::TriggerAnimator(model, "Kivo",
                       {{"Start", 0.5f, "StartWand"},
                        {"Up", 0.5f, ""},
                        {"Aff", 0.8f, ""},
                        {"Answer", 0.8f, ""},
                        {"Happy", 1.0f, ""}});
  Kit::Rect("hand_prop_00", model->transform(), {105, 0}, {10, 10});
  // The wand (beside the props, which replace what their hand holds), faded out until the mascot
  // swings it.
  auto* wandObject = Kit::Rect("Wand", model->transform(), {105, 30}, {15, 60})->gameObject();
  auto* renderer = wandObject->AddComponent<Engine::MeshRenderer>();
  auto material = Engine::Material::Create("Wand");
  material->SetFloat("_Alpha", 0);
  renderer->SetSharedMaterial(material);
  auto* wand = model->AddComponent<FlashCardWand>();
  wand->meshRenderer = renderer;
  wand->animator = Kit::TriggerAnimator(
      wandObject, "Wand",
      {{"swing01Start", 2.0f}, {"swing01End", 0.5f}, {"swing02Start", 2.0f}, {"swing02End", 0.5f}});
  auto* sparkle = Kit::Effect("WandFX", wandObject->transform(), 1);
  sparkle->gameObject()->SetActive(false);
  wand->effect = sparkle->gameObject();
  model->AddComponent<EquipmentManager>();
  return model;
}

// The path: the front point in the middle, larger, the others smaller, turned away and closer
// together towards the ends, so that the outermost cards stay on a 16:9 or 4:3 screen.
Engine::RectTransform* BuildPath(Engine::Transform* root) {
  auto* dummy = Kit::Rect("CardDummy", root, {}, {10, 10});
  constexpr float kPointX[] = {0, 235, 430, 590, 715, 815, 895};
  for (int k = 0; k < FlashCardsGameManager::pathPoints; ++k) {
    float d = static_cast<float>(k - 6);
    float x = std::copysign(kPointX[std::min(6, std::abs(k - 6))], d);
    auto* point = Kit::Rect("Point" + std::to_string(k), dummy, {x, -std::fabs(d) * 22}, {10, 10});
    float s = std::max(0.5f, 1.2f - std::fabs(d) * 0.15f);
    point->SetLocalScale({s, s, 1});
    point->SetLocalRotation(Engine::Quaternion::Euler(0, d * 8, 0));
  }
  return dummy;
}

// The two hats at the bottom, over the cards that sink into them and rise out of them.
void BuildHats(Engine::Transform* root, FlashCardsGameManager* m) {
  auto* hats = Kit::Rect("Hats", root, {0, -400}, {800, 280});
  for (int i = 0; i < 2; ++i) {
    auto* holder = Kit::Rect("Hat" + std::to_string(i), hats, {}, {800, 280});
    auto* hat = Kit::Image("HatImage", holder, {i == 0 ? -140.0f : 140.0f, 0}, {300, 240});
    hat->raycastTarget = false;
    hat->preserveAspect = true;
    Theme::SetProp(hat, Theme::Prop::Hat, {0.35f, 0.2f, 0.55f, 1});
    m->HatParent.emplace_back(holder);
    m->HatEffect.emplace_back(Kit::Effect("HatFX", holder, 1));
  }
}

// The review row: the cards land from x = -469 on, 285 apart. The view starts just left of the
// first card and the content grows to the right from its left edge there, so that scrolling to
// the end brings the last card fully onto the screen.
Engine::ScrollRect* BuildReviewRow(Engine::Transform* root, FlashCardsGameManager* m) {
  constexpr float kRowLeft = -469 - 263.5f / 2, kViewLeft = kRowLeft - 20, kViewRight = 930;
  auto* scroll =
      Kit::Rect("ReviewScroll", root, {(kViewLeft + kViewRight) / 2, -40}, {kViewRight - kViewLeft, 480});
  auto* scrollRect = scroll->gameObject()->AddComponent<Engine::ScrollRect>();
  auto* content = Kit::Rect("Content", scroll, {}, {1920, 720});
  content->SetPivot({0, 0.5f});
  content->SetAnchoredPosition({kRowLeft - (kViewLeft + kViewRight) / 2, 0});
  scrollRect->content = content;
  scrollRect->vertical = false;
  scrollRect->SetEnabled(false);
  m->scrollView = scrollRect;
  m->scrollCardParent = content;
  return scrollRect;
}

// The review row's controls, under the row: below the screen's edge while the panel is hidden,
// on a 4:3 screen too (its layout reaches 720 below the middle).
FlashCardNavigation* BuildNavigation(Engine::Transform* root, Engine::ScrollRect* scrollRect) {
  auto* nav = Kit::Rect("Navigation", root, {0, -388}, {1920, 160});
  auto* navigation = nav->gameObject()->AddComponent<FlashCardNavigation>();
  navigation->panel = nav;
  constexpr float kNavY = -400;
  auto* bar = Kit::Image("Scrollbar", nav, {0, -470}, {480, 16});
  bar->SetSprite(Theme::RoundedSprite({1, 1, 1, 0.5f}));
  bar->raycastTarget = false;
  navigation->scrollbar = bar->gameObject()->AddComponent<Engine::Scrollbar>();
  scrollRect->horizontalScrollbar = navigation->scrollbar;
  for (int i = 0; i < 2; ++i) {
    auto* arrow =
        Kit::Image(i == 0 ? "ArrowRight" : "ArrowLeft", nav, {i == 0 ? 200.0f : -200.0f, kNavY}, {110, 110});
    arrow->SetSprite(Theme::IconSprite(i == 0 ? Theme::Icon::Next : Theme::Icon::Back));
    arrow->SetColor(Theme::kAccent);
    auto* a = arrow->gameObject()->AddComponent<FlashCardArrow>();
    a->navigation = navigation;
    a->first = i == 0;
  }
  for (int i = 0; i < 3; ++i)
    navigation->pointParents.emplace_back(
        Kit::Rect("Page" + std::to_string(i), nav, {-60.0f + 60 * i, kNavY}, {28, 28}));
  auto* point = Kit::Image("Point", nav, {-60, kNavY}, {28, 28});
  point->raycastTarget = false;
  Theme::SetProp(point, Theme::Prop::Lamp, Theme::kAccent);
  navigation->point = point->transform();
  Engine::Ref<FlashCardNavigation> navRef = navigation;
  navigation->scrollbar->onValueChanged.AddListener([navRef](float) {
    if (navRef) navRef->SetPoint();
  });
  return navigation;
}

// The cards left, on a plate at the top right.
void BuildCounter(Engine::Transform* root, FlashCardsGameManager* m) {
  auto* counterParent = Kit::Rect("Counter", root, {790, 440}, {220, 110});
  auto* plate = Kit::Image("Plate", counterParent, {}, {220, 110});
  plate->raycastTarget = false;
  Theme::SetProp(plate, Theme::Prop::Plate, {0.98f, 0.75f, 0.2f, 1});
  m->UIText = Kit::Text("UIText", counterParent, {}, {180, 90});
  m->UIText->SetFontSize(60);
  m->remainedNumberCounter = counterParent->gameObject()->AddComponent<Common::NumberCounter>();
  m->remainedNumberCounter->text = m->UIText;
}

// The finish button, shrunk to nothing until the review ends.
Engine::Button* BuildFinishButton(Engine::Transform* root, FlashCardsGameManager* m) {
  auto* finish = Kit::Button("FinishButton", root, {780, -420}, {280, 120});
  auto* finishLabel = Kit::Text("Label", finish->transform(), {}, {260, 110});
  finishLabel->SetFontSize(48);
  finishLabel->SetText("Finish");
  finish->transform()->SetLocalScale({0, 0, 0});
  Engine::Ref<FlashCardsGameManager> self = m;
  finish->onClick.AddListener([self] {
    if (self) self->OnClickFinishButton();
  });
  return finish;
}

// What the mascot holds (a star-tipped wand and a book), the mascot's loader and its place.
void BuildCharacter(Engine::Transform* root, FlashCardsGameManager* m) {
  auto* props = Kit::Rect("Props", root, {}, {10, 10});
  auto* wandProp = Kit::Image("wand@hand_prop", props, {}, {70, 70});
  wandProp->SetSprite(Theme::IconSprite(Theme::Icon::Star));
  wandProp->SetColor({1, 0.8f, 0.2f, 1});
  m->characterProps.emplace_back(wandProp->gameObject());
  auto* bookProp = Kit::Image("book@hand_prop", props, {}, {70, 70});
  Theme::SetProp(bookProp, Theme::Prop::Book, {0.85f, 0.35f, 0.3f, 1});
  m->characterProps.emplace_back(bookProp->gameObject());
  props->gameObject()->SetActive(false);
  auto* characterRect = Kit::Rect("Character", root, {0, 340}, {240, 320});
  characterRect->gameObject()->SetActive(false);
  auto* loader = characterRect->gameObject()->AddComponent<LessonCharacterLoader>();
  loader->characterPrefab = std::make_shared<Engine::TemplateAsset>("kivo", &BuildMascot);
  characterRect->gameObject()->SetActive(true);
  m->character = loader;
  m->kivoPos = Kit::Rect("KivoPos", root, {-800, -290}, {10, 10});
}

// The tutorial's two hands, hidden.
void BuildHands(Engine::Transform* root, FlashCardsGameManager* m) {
  auto* hand = Kit::HandImage("TutorialHand", root, {0, -110}, {130, 130});
  hand->preserveAspect = true;
  // Faded out, the hand stays on until the demonstration ends, out of sight.
  auto handController = Kit::TriggerController(
      "TutorialHand", {{"fadein", 0.4f, "", Kit::ClipFade::In}, {"fadeout", 0.2f, "", Kit::ClipFade::Out}});
  handController->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  m->hand = hand->gameObject()->AddComponent<Engine::Animator>();
  m->hand->set_runtimeAnimatorController(handController);
  hand->gameObject()->SetActive(false);
  auto* hand2 = Kit::HandImage("TutorialHand2", root, {0, 40}, {130, 130});
  hand2->preserveAspect = true;
  Kit::TriggerAnimator(hand2->gameObject(), "TutorialHand2", {{"tutorial", 2.5f, ""}});
  hand2->gameObject()->SetActive(false);
  m->hand2 = hand2->gameObject();
}

// The fireworks of the end and the pencil, hidden.
void BuildFireworksAndPencil(Engine::Transform* root, FlashCardsGameManager* m) {
  auto* fireworks = Kit::Rect("Fireworks", root, {}, {10, 10});
  for (int i = 0; i < 3; ++i)
    Kit::Effect("Firework" + std::to_string(i), fireworks, 1.5f)
        ->transform()
        ->SetLocalPosition({-560.0f + 560 * static_cast<float>(i), i == 1 ? 300.0f : 220.0f, 0});
  m->fireworkManager = fireworks;
  auto* pencil = Kit::Image("Pencil", root, {}, {90, 90});
  pencil->raycastTarget = false;
  pencil->preserveAspect = true;
  Theme::SetProp(pencil, Theme::Prop::Crayon, {0.95f, 0.55f, 0.15f, 1});
  pencil->gameObject()->SetActive(false);
  m->pencil = pencil->gameObject();
}

// The kit's back button is sized for its own layout: the same size on this one, at the top left.
void FitBackButton(Engine::Button* back) {
  back->transform()->SetLocalScale({kLayout.x / 1000, kLayout.x / 1000, 1});
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(back->transform()))
    rect->SetAnchoredPosition(
        {Kit::kCornerMargin * kLayout.x / 1000, -Kit::kCornerMargin * kLayout.x / 1000});
  back->gameObject()->AddComponent<FlashCardBackButton>();
}

void Build(Engine::Scene) {
  auto stage =
      Kit::BuildStage<FlashCardsGameManager>({.manager = "GameManager", .canvasFirst = true, .gauge = false});
  EngineCore::UI::SceneBuilders::ScaleWithScreen(stage.canvas, kLayout);
  // A card face up is turned half a turn about the vertical axis: its cover still takes touches.
  stage.canvas->GetComponent<Engine::GraphicRaycaster>()->ignoreReversedGraphics = false;
  auto* m = stage.manager;
  auto* root = stage.root;
  m->canvas = stage.canvas;
  m->cardDummy = BuildPath(root);
  m->cardParent = Kit::Rect("CardParent", root, {}, {10, 10});
  m->cards = std::make_shared<Engine::TemplateAsset>("FlashCard", &BuildCard);
  BuildHats(root, m);
  m->navigation = BuildNavigation(root, BuildReviewRow(root, m));
  BuildCounter(root, m);
  m->finishButton = BuildFinishButton(root, m);
  BuildCharacter(root, m);
  BuildHands(root, m);
  BuildFireworksAndPencil(root, m);
  FitBackButton(stage.backButton);
  m->backButton = stage.backButton;
  stage.Activate();
}

}  // namespace

void BuildScene(Engine::Scene scene) { Build(scene); }

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableRhymeFlashcard>("MasterTableRhymeFlashcard");
}

}  // namespace FlashCards
