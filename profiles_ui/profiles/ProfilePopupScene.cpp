#include "profiles_ui/profiles/ProfilePopupScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "appbase/scenes/SceneLevel.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "profiles_ui/forms/VAZCalendarScrollPopup.h"
#include "profiles_ui/forms/VAZChooseProfileImgPopup.h"
#include "profiles_ui/forms/VAZInterestItem.h"
#include "profiles_ui/profiles/ProfileHubScene.h"
#include "profiles_ui/profiles/VAZChooseInterestPopup.h"
#include "profiles_ui/profiles/VAZCreateProfilePopupName.h"
#include "profiles_ui/profiles/VAZCreateProfilePopupV2.h"
#include "profiles_ui/profiles/VAZProfilePopupMgr.h"
#include "profiles_ui/profiles/VAZSelectProfilePopup.h"

namespace ProfilePopupScene {

namespace Kit = Activities::SceneKit;

namespace {

VAZCreateProfilePopupName* MakeNameStep(Engine::Transform* parent) {
  auto* panel = Kit::Image("VAZCreateProfilePopupName", parent, {}, {1000, 500});
  panel->gameObject()->SetActive(false);
  Kit::Text("Title", panel->transform(), {0, 200}, {700, 60})->SetText("What is your name?");
  auto* picture = Kit::Image("character_img", panel->transform(), {0, 70}, {160, 160});
  picture->raycastTarget = false;
  auto* fieldImage = Kit::Image("NameInputField", panel->transform(), {0, -60}, {420, 64});
  auto* field = fieldImage->gameObject()->AddComponent<Engine::InputField>();
  field->textComponent = Kit::Text("Text", fieldImage->transform(), {}, {400, 60});
  auto* placeholder = Kit::Text("Placeholder", fieldImage->transform(), {}, {400, 60});
  placeholder->SetText("Name");
  field->placeholder = placeholder;
  auto* disabled = Kit::Image("NextButton_disable", panel->transform(), {0, -170}, {240, 64});
  Kit::Text("Text", disabled->transform(), {}, {240, 64})->SetText("Next");
  auto* step = panel->gameObject()->AddComponent<VAZCreateProfilePopupName>();
  step->nameInputField = field;
  step->disableNextButton = disabled->gameObject();
  step->enableNextButton =
      Kit::LabelledButton("NextButton", panel->transform(), {0, -170}, {240, 64}, "Next");
  step->backButton = Kit::BackButton(panel->transform());
  step->characterImg = picture;
  return step;
}

VAZChooseInterestPopup* MakeInterestStep(Engine::Transform* parent) {
  auto* panel = Kit::Image("VAZChooseInterestPopup", parent, {}, {1000, 500});
  panel->gameObject()->SetActive(false);
  auto* title = Kit::Text("Title", panel->transform(), {0, 200}, {800, 60});
  auto* view = Kit::Image("ScrollView", panel->transform(), {0, 20}, {1000, 240});
  auto* content = Kit::Rect("Content", view->transform(), {-384, 0}, {240, 240});
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->content = content;
  scroll->vertical = false;
  // The template is the content's one child until the items are built.
  auto* itemImage = Kit::Button("InterestItem", content, {}, {230, 220});
  auto* icon = Kit::Image("Icon", itemImage->transform(), {0, 20}, {140, 140});
  icon->raycastTarget = false;
  auto* mark = Kit::Image("Select", itemImage->transform(), {80, 80}, {40, 40});
  mark->raycastTarget = false;
  auto* label = Kit::Text("Text", itemImage->transform(), {0, -85}, {220, 44});
  auto* item = itemImage->gameObject()->AddComponent<VAZInterestItem>();
  item->icon = icon;
  item->selectImage = mark;
  item->itemText = label;
  itemImage->gameObject()->SetActive(false);
  auto* disabled = Kit::Image("ContinueButton_disable", panel->transform(), {0, -190}, {260, 64});
  Kit::Text("Text", disabled->transform(), {}, {260, 64})->SetText("Continue");
  auto* step = panel->gameObject()->AddComponent<VAZChooseInterestPopup>();
  step->Content = content;
  step->interestItem = item;
  step->continueButton =
      Kit::LabelledButton("ContinueButton", panel->transform(), {0, -190}, {260, 64}, "Continue");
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
