#include "profiles_ui/profiles/ProfilePopupScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "appbase/scenes/SceneLevel.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "profiles_ui/forms/ProfileTexts.h"
#include "profiles_ui/forms/VAZCalendarScrollPopup.h"
#include "profiles_ui/forms/VAZChooseProfileImgPopup.h"
#include "profiles_ui/forms/VAZInterestItem.h"
#include "profiles_ui/profiles/ProfileHubScene.h"
#include "profiles_ui/profiles/VAZChooseInterestPopup.h"
#include "profiles_ui/profiles/VAZCreateProfilePopupName.h"
#include "profiles_ui/profiles/VAZCreateProfilePopupV2.h"
#include "profiles_ui/profiles/VAZProfilePopupMgr.h"
#include "profiles_ui/profiles/VAZSelectProfilePopup.h"

namespace ProfilesUi {

namespace ProfilePopupScene {

namespace Kit = Activities::SceneKit;

namespace {

constexpr Engine::Color kHintInk{0.36f, 0.36f, 0.42f, 1};

// A button's place while it takes no tap: the button's shape in a muted grey with its caption, so
// the step shows what will lead on once it is filled in.
Engine::Image* DisabledButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                              Engine::Vector2 size, const std::string& caption) {
  auto* image = Kit::Image(name, parent, at, size);
  auto* text = Kit::Text("Text", image->transform(), {}, size);
  text->SetText(caption);
  text->SetFontSize(ProfileTexts::kWordSize);
  EngineCore::UI::Theme::StylePanel(image, {0.55f, 0.58f, 0.64f, 1});
  return image;
}

VAZCreateProfilePopupName* MakeNameStep(Engine::Transform* parent) {
  auto* panel = Kit::Image("VAZCreateProfilePopupName", parent, {}, {1000, 500});
  panel->gameObject()->SetActive(false);
  auto* title = Kit::Text("Title", panel->transform(), {0, 200}, {700, 60});
  title->SetText("What is your name?");
  title->SetFontSize(ProfileTexts::kTitleSize);
  auto* picture = Kit::Image("character_img", panel->transform(), {0, 70}, {160, 160});
  picture->raycastTarget = false;
  // The field is a light box from the start, its hint in a softer ink than typed text.
  auto* fieldImage = PopupSceneKit::MakeField("NameInputField", panel->transform(), {0, -60}, {420, 64});
  auto* field = fieldImage->gameObject()->AddComponent<Engine::InputField>();
  field->textComponent = Kit::Text("Text", fieldImage->transform(), {}, {400, 60});
  field->textComponent->SetFontSize(ProfileTexts::kWordSize);
  auto* placeholder = Kit::Text("Placeholder", fieldImage->transform(), {}, {400, 60});
  placeholder->SetText("Name");
  placeholder->SetFontSize(ProfileTexts::kWordSize);
  placeholder->SetColor(kHintInk);
  field->placeholder = placeholder;
  auto* disabled = DisabledButton("NextButton_disable", panel->transform(), {0, -170}, {240, 64}, "Next");
  auto* step = panel->gameObject()->AddComponent<VAZCreateProfilePopupName>();
  step->nameInputField = field;
  step->disableNextButton = disabled->gameObject();
  step->enableNextButton = Kit::LabelledButton("NextButton", panel->transform(), {0, -170}, {240, 64}, "Next",
                                               ProfileTexts::kWordSize);
  step->backButton = Kit::BackButton(panel->transform());
  step->characterImg = picture;
  return step;
}

VAZChooseInterestPopup* MakeInterestStep(Engine::Transform* parent) {
  auto* panel = Kit::Image("VAZChooseInterestPopup", parent, {}, {1000, 500});
  panel->gameObject()->SetActive(false);
  auto* title = Kit::Text("Title", panel->transform(), {0, 200}, {800, 60});
  title->SetFontSize(ProfileTexts::kTitleSize);
  // The row starts at the view's left edge: the view and the content measure from their left
  // sides, so the content at its resting place (local zero) and the items at 256 apart from it
  // fill the view from the left. Three cards fill it; more scroll.
  constexpr float kRow = 2 * 256 + 230;
  auto* view = Kit::Image("ScrollView", panel->transform(), {-kRow / 2, 20}, {kRow, 240});
  view->rectTransform()->SetPivot({0, 0.5f});
  view->gameObject()->AddComponent<Engine::RectMask2D>();
  auto* content = Kit::Rect("Content", view->transform(), {}, {kRow, 240});
  content->SetPivot({0, 0.5f});
  content->SetAnchorMin({0, 0.5f});
  content->SetAnchorMax({0, 0.5f});
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->content = content;
  scroll->vertical = false;
  // The template is the content's one child until the items are built.
  auto* itemImage = Kit::Button("InterestItem", content, {}, {230, 220});
  itemImage->GetComponent<Engine::RectTransform>()->SetPivot({0, 0.5f});
  auto* icon = Kit::Image("Icon", itemImage->transform(), {0, 20}, {140, 140});
  icon->raycastTarget = false;
  // A chosen card shows a tick in its corner.
  auto* mark = Kit::Image("Select", itemImage->transform(), {80, 80}, {44, 44});
  mark->raycastTarget = false;
  mark->SetSprite(EngineCore::UI::Theme::IconSprite(EngineCore::UI::Theme::Icon::Check));
  mark->SetColor({0.16f, 0.62f, 0.3f, 1});
  auto* label = Kit::Text("Text", itemImage->transform(), {0, -85}, {220, 44});
  // A longer name shrinks to the card's width.
  label->SetFontSize(ProfileTexts::kWordSize);
  EngineCore::UI::Theme::FitText(label);
  // A light card, so that every icon and its name read on it.
  EngineCore::UI::Theme::StyleButton(itemImage, EngineCore::UI::Theme::kLightPanel);
  auto* item = itemImage->gameObject()->AddComponent<VAZInterestItem>();
  item->icon = icon;
  item->selectImage = mark;
  item->itemText = label;
  itemImage->gameObject()->SetActive(false);
  auto* disabled =
      DisabledButton("ContinueButton_disable", panel->transform(), {0, -190}, {260, 64}, "Continue");
  auto* step = panel->gameObject()->AddComponent<VAZChooseInterestPopup>();
  step->Content = content;
  step->interestItem = item;
  step->continueButton = Kit::LabelledButton("ContinueButton", panel->transform(), {0, -190}, {260, 64},
                                             "Continue", ProfileTexts::kWordSize);
  step->disableButton = disabled->gameObject();
  step->backButton = Kit::BackButton(panel->transform());
  step->Title = title;
  return step;
}

void Build(Engine::Scene) {
  auto* root = Kit::Canvas("Canvas")->transform();
  auto* list = ProfileHubScene::MakeProfileList(root);
  auto* wizard = MakeWizard(root);
  auto* hubObject = Engine::GameObject::Create("VAZProfilePopupMgr");
  hubObject->SetActive(false);
  auto* hub = hubObject->AddComponent<VAZProfilePopupMgr>();
  hub->SelectProfilePopup = list;
  hub->CreateProfilePopup = wizard;
  hubObject->SetActive(true);
}

}  // namespace

VAZCreateProfilePopupV2* MakeWizard(Engine::Transform* parent) {
  auto* holder = Kit::Rect("VAZCreateProfilePopupV2", parent, {}, {1000, 500});
  holder->gameObject()->SetActive(false);
  auto* wizard = holder->gameObject()->AddComponent<VAZCreateProfilePopupV2>();
  wizard->vazChooseProfileImgPopup = VAZChooseProfileImgPopup::Make(holder);
  wizard->vazCreateProfilePopupName = MakeNameStep(holder);
  wizard->vazCalendarPopup = VAZCalendarScrollPopup::Make(holder);
  wizard->vazChooseInterestPopup = MakeInterestStep(holder);
  return wizard;
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(Engine::EnumName(SceneLevel::CreateProfileVAZPopup), Build);
}

}  // namespace ProfilePopupScene

}  // namespace ProfilesUi
