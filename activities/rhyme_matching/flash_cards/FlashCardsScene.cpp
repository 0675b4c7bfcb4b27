#include "activities/rhyme_matching/flash_cards/FlashCardsScene.h"

#include <cmath>
#include <string>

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

namespace FlashCards {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;
using Engine::Transform;

namespace {

// One card as the carousel copies it: face, keyword picture, cover, hint and keyword labels.
GameObject* BuildCard(Transform* parent) {
  auto* face = Kit::Image("card", parent, {}, {180, 240});
  Theme::SetProp(face, Theme::Prop::Card, {0.4f, 0.55f, 0.95f, 1});
  auto* card = face->gameObject()->AddComponent<FlashCardsCard>();
  card->face = face;
  card->keywordImage = Kit::Image("KeywordImage", face->transform(), {0, 20}, {150, 150});
  card->keywordImage->raycastTarget = false;
  auto* holder = Kit::Rect("CoverHolder", face->transform(), {}, {180, 240});
  auto* cover = Kit::Rect("Cover", holder, {0, 20}, {150, 150})->gameObject();
  card->grayImage = cover->AddComponent<Engine::RawImage>();
  card->grayImage->SetColor({1, 1, 1, 1});
  card->remove = cover->AddComponent<FlashCardRemoveImage>();
  card->remove->card = card;
  card->text[0] = Kit::Text("Hint", face->transform(), {0, -90}, {170, 50});
  card->text[0]->SetText("Rub it!");
  card->text[1] = Kit::Text("Keyword", face->transform(), {0, -90}, {170, 50});
  card->text[1]->gameObject()->SetActive(false);
  card->particleEff = Kit::Effect("RevealFX", face->transform(), 1);
  card->particleEff->gameObject()->SetActive(false);
  face->transform()->SetLocalScale({1.2f, 1.2f, 1});
  return face->gameObject();
}

// The mascot's model: an animator for its triggers and the hand its props hang on.
GameObject* BuildMascot(Transform* parent) {
  auto* modelImage = Kit::Image("kivo_model", parent, {}, {160, 220});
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
  Kit::Rect("hand_prop_00", model->transform(), {70, 0}, {10, 10});
  // The wand (beside the props, which replace what their hand holds), faded out until the mascot
  // swings it.
  auto* wandObject = Kit::Rect("Wand", model->transform(), {70, 20}, {10, 40})->gameObject();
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

void Build(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  // A card face up is turned half a turn about the vertical axis: its cover still takes touches.
  canvas->GetComponent<Engine::GraphicRaycaster>()->ignoreReversedGraphics = false;
  auto* managerObject = GameObject::Create("GameManager");
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<FlashCardsGameManager>();
  m->canvas = canvas;

  // The path: the front point in the middle, larger, the others smaller and turned away.
  auto* dummy = Kit::Rect("CardDummy", root, {}, {10, 10});
  for (int k = 0; k < FlashCardsGameManager::pathPoints; ++k) {
    float d = static_cast<float>(k - 6);
    auto* point = Kit::Rect("Point" + std::to_string(k), dummy, {d * 150, -std::fabs(d) * 14}, {10, 10});
    float s = std::max(0.5f, 1.2f - std::fabs(d) * 0.11f);
    point->SetLocalScale({s, s, 1});
    point->SetLocalRotation(Engine::Quaternion::Euler(0, d * 8, 0));
  }
  m->cardDummy = dummy;

  auto* hats = Kit::Rect("Hats", root, {0, -230}, {600, 160});
  for (int i = 0; i < 2; ++i) {
    auto* holder = Kit::Rect("Hat" + std::to_string(i), hats, {}, {600, 160});
    auto* hat = Kit::Image("HatImage", holder, {i == 0 ? -90.0f : 90.0f, 0}, {160, 120});
    hat->raycastTarget = false;
    Theme::SetProp(hat, Theme::Prop::Hat, {0.35f, 0.2f, 0.55f, 1});
    m->HatParent.emplace_back(holder);
    m->HatEffect.emplace_back(Kit::Effect("HatFX", holder, 1));
  }

  m->cardParent = Kit::Rect("CardParent", root, {}, {10, 10});
  m->cards = std::make_shared<Engine::TemplateAsset>("FlashCard", &BuildCard);

  auto* scroll = Kit::Rect("ReviewScroll", root, {0, -20}, {1000, 400});
  auto* scrollRect = scroll->gameObject()->AddComponent<Engine::ScrollRect>();
  auto* content = Kit::Rect("Content", scroll, {}, {1000, 720});
  scrollRect->content = content;
  scrollRect->vertical = false;
  scrollRect->SetEnabled(false);
  m->scrollView = scrollRect;
  m->scrollCardParent = content;

  auto* nav = Kit::Rect("Navigation", root, {0, -388}, {1000, 80});
  auto* navigation = nav->gameObject()->AddComponent<FlashCardNavigation>();
  navigation->panel = nav;
  auto* bar = Kit::Image("Scrollbar", nav, {0, -200}, {400, 12});
  bar->raycastTarget = false;
  navigation->scrollbar = bar->gameObject()->AddComponent<Engine::Scrollbar>();
  scrollRect->horizontalScrollbar = navigation->scrollbar;
  for (int i = 0; i < 2; ++i) {
    auto* arrow =
        Kit::Image(i == 0 ? "ArrowRight" : "ArrowLeft", nav, {i == 0 ? 460.0f : -460.0f, 200}, {60, 60});
    arrow->SetSprite(Theme::IconSprite(i == 0 ? Theme::Icon::Next : Theme::Icon::Back));
    arrow->SetColor(Theme::kAccent);
    auto* a = arrow->gameObject()->AddComponent<FlashCardArrow>();
    a->navigation = navigation;
    a->first = i == 0;
  }
  for (int i = 0; i < 3; ++i)
    navigation->pointParents.emplace_back(
        Kit::Rect("Page" + std::to_string(i), nav, {-40.0f + 40 * i, -170}, {14, 14}));
  navigation->point = Kit::Image("Point", nav, {-40, -170}, {14, 14})->transform();
  Engine::Ref<FlashCardNavigation> navRef = navigation;
  navigation->scrollbar->onValueChanged.AddListener([navRef](float) {
    if (navRef) navRef->SetPoint();
  });
  m->navigation = navigation;

  auto* counterParent = Kit::Rect("Counter", root, {420, 200}, {120, 60});
  m->UIText = Kit::Text("UIText", counterParent, {}, {120, 60});
  m->remainedNumberCounter = counterParent->gameObject()->AddComponent<Common::NumberCounter>();
  m->remainedNumberCounter->text = m->UIText;

  auto* finish = Kit::Button("FinishButton", root, {400, -200}, {140, 70});
  Kit::Text("Label", finish->transform(), {}, {140, 70})->SetText("Finish");
  finish->transform()->SetLocalScale({0, 0, 0});
  Engine::Ref<FlashCardsGameManager> self = m;
  finish->onClick.AddListener([self] {
    if (self) self->OnClickFinishButton();
  });
  m->finishButton = finish;

  auto* props = Kit::Rect("Props", root, {}, {10, 10});
  // What the mascot holds: a star-tipped wand and a book.
  auto* wandProp = Kit::Image("wand@hand_prop", props, {}, {40, 40});
  wandProp->SetSprite(Theme::IconSprite(Theme::Icon::Star));
  wandProp->SetColor({1, 0.8f, 0.2f, 1});
  m->characterProps.emplace_back(wandProp->gameObject());
  auto* bookProp = Kit::Image("book@hand_prop", props, {}, {40, 40});
  Theme::SetProp(bookProp, Theme::Prop::Book, {0.85f, 0.35f, 0.3f, 1});
  m->characterProps.emplace_back(bookProp->gameObject());
  props->gameObject()->SetActive(false);
  auto* characterRect = Kit::Rect("Character", root, {0, 150}, {160, 220});
  characterRect->gameObject()->SetActive(false);
  auto* loader = characterRect->gameObject()->AddComponent<LessonCharacterLoader>();
  loader->characterPrefab = std::make_shared<Engine::TemplateAsset>("kivo", &BuildMascot);
  characterRect->gameObject()->SetActive(true);
  m->character = loader;
  m->kivoPos = Kit::Rect("KivoPos", root, {-400, -120}, {10, 10});

  auto* hand = Kit::HandImage("TutorialHand", root, {0, -60}, {70, 70});
  hand->preserveAspect = true;
  auto handController = Kit::TriggerController("TutorialHand", {{"fadein", 0.4f, ""}, {"fadeout", 0.2f, ""}});
  handController->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  m->hand = hand->gameObject()->AddComponent<Engine::Animator>();
  m->hand->set_runtimeAnimatorController(handController);
  hand->gameObject()->SetActive(false);
  auto* hand2 = Kit::HandImage("TutorialHand2", root, {0, 20}, {70, 70});
  hand2->preserveAspect = true;
  Kit::TriggerAnimator(hand2->gameObject(), "TutorialHand2", {{"tutorial", 2.5f, ""}});
  hand2->gameObject()->SetActive(false);
  m->hand2 = hand2->gameObject();

  auto* fireworks = Kit::Rect("Fireworks", root, {}, {10, 10});
  for (int i = 0; i < 3; ++i) Kit::Effect("Firework" + std::to_string(i), fireworks, 1.5f);
  m->fireworkManager = fireworks;
  auto* pencil = Kit::Image("Pencil", root, {}, {40, 40});
  pencil->raycastTarget = false;
  pencil->gameObject()->SetActive(false);
  m->pencil = pencil->gameObject();

  m->backButton = Kit::BackButton(root);
  managerObject->SetActive(true);
}

}  // namespace

void BuildScene(Engine::Scene scene) { Build(scene); }

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableRhymeFlashcard>("MasterTableRhymeFlashcard");
}

}  // namespace FlashCards
