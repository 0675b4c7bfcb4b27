#include "engine/popups/CountryCodePopup.h"

#include "engine/debug/Debug.h"
#include "engine/localization/MasterTableUICountrycode.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/popups/PopupText.h"
#include "engine/widgets/InputLimits.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"

Engine::PerWorld<std::function<void(const std::string&)>> CountryCodePopup::onClick;

std::string CountryCodeInfo::GetCountryCodeText() const {
  return Engine::Format("{0} (+{1})", countryName, countryCode);
}

std::string CountryCodeInfo::GetCountryCode() const {
  return countryCode.empty() ? std::string() : Engine::Format("+{0}", countryCode);
}

void CountryCodePopup::ShowCountryCodePop(std::function<void(const std::string&)> onSelect) {
  Engine::SceneManager::LoadSceneAsync(kSceneName, Engine::LoadSceneMode::Additive);
  *onClick = std::move(onSelect);
}

void CountryCodePopup::Start() {
  if (selectButton) selectButton->onClick.AddListener([this] { SendCurrentCountryInfo(); });
  CreateInfoList();
  ReflashList(inputField);
  if (inputField)
    inputField->onValueChanged.AddListener([this](const std::string&) { ReflashList(inputField); });
}

void CountryCodePopup::CreateInfoList() {
  InfoList.clear();
  for (const auto& [mid, row] : *MasterTableUICountrycode::mstTableUICountrycode)
    InfoList.push_back({row.Countryname, Engine::Format("{0}", row.Countrycode)});
}

void CountryCodePopup::ReflashList(Engine::InputField* field) {
  if (!initialized) {
    initialized = true;
    if (auto* content = group ? dynamic_cast<Engine::RectTransform*>(group.Get()) : nullptr)
      content->SetAnchoredPosition({0, 0});
  }
  ResetAllNames();
  std::string search = field ? Engine::Strings::ToLower(field->text()) : std::string();
  for (int i = 0; i < static_cast<int>(InfoList.size()); ++i) {
    if (search.empty() || Engine::Strings::ToLower(InfoList[i].countryName).find(search) != std::string::npos)
      AddNameInView(InfoList[i], i);
  }
}

void CountryCodePopup::ResetAllNames() {
  if (!group) return;
  // At once, so that a choice made in the same frame sees only the new items.
  while (group->childCount() > 0)
    Engine::DestroyImmediate(group->GetChild(group->childCount() - 1)->gameObject());
}

void CountryCodePopup::AddNameInView(const CountryCodeInfo& codeInfo, int index) {
  if (!nameObject) {
    Debug::LogWarning("No name object pz check");
    return;
  }
  if (!group) return;
  auto* item = Engine::Instantiate(nameObject.Get(), group.Get());
  item->SetActive(true);
  if (auto* label = item->GetComponentInChildren<Engine::Text>())
    label->SetText(codeInfo.GetCountryCodeText());
  auto* img = item->GetComponentInChildren<Engine::Image>();
  if (auto* button = item->GetComponentInChildren<Engine::Button>()) {
    Engine::Ref<Engine::Image> image = img;
    button->onClick.AddListener([this, index, image] { SelectCountry(index, image.Get()); });
  }
}

void CountryCodePopup::SelectCountry(int index, Engine::Image* img) {
  if (!group || group->childCount() == 0) return;
  if (index < 0 || index >= static_cast<int>(InfoList.size())) return;
  SelectClear();
  selectedCountry = InfoList[index];
  if (img) img->SetColor(selectColor);
}

void CountryCodePopup::SelectClear() {
  selectedCountry = {};
  for (auto* child : group->children())
    if (auto* image = child->GetComponentInChildren<Engine::Image>(true))
      image->SetColor(Engine::Color::white());
}

void CountryCodePopup::SendCurrentCountryInfo() {
  if (*onClick) (*onClick)(selectedCountry.GetCountryCode());
  if (Engine::SceneManager::IsSceneLoaded(kSceneName)) Engine::SceneManager::UnloadSceneAsync(kSceneName);
}

void CountryCodePopup::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas(kSceneName);
  auto* picker = root->gameObject()->AddComponent<CountryCodePopup>();
  auto* panel = MakePanel("Panel", root, {0, 0}, {900, 1000});
  auto* fieldImage = MakeField("InputField", panel->transform(), {0, 420}, {800, 90});
  auto* field = fieldImage->gameObject()->AddComponent<Engine::InputField>();
  field->textComponent = MakeText("Text", fieldImage->transform(), {0, 0}, {780, 80}, 36);
  field->characterLimit = InputLimits::kSearch;
  picker->inputField = field;
  picker->keyword = field->textComponent;
  // The list: a scroll view whose content stacks the items from the top.
  auto* view = MakeField("ScrollView", panel->transform(), {0, -20}, {800, 720});
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->horizontal = false;
  view->gameObject()->AddComponent<Engine::RectMask2D>();
  auto* content = MakeRect("Content", view->transform(), {0, 0}, {800, 0});
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  content->SetAnchoredPosition({0, 0});
  auto* layout = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  layout->childForceExpandHeight = false;
  auto* fitter = content->gameObject()->AddComponent<Engine::ContentSizeFitter>();
  fitter->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = content;
  picker->group = content;
  // The item template, kept inactive beside the list.
  auto* templates = MakeRect("Templates", panel->transform(), {0, 0}, {0, 0});
  templates->gameObject()->SetActive(false);
  auto* item = MakeButton("NameItem", templates, {0, 0}, {800, 80});
  item->gameObject()->AddComponent<Engine::LayoutElement>()->preferredHeightValue = 80;
  picker->nameObject = item->gameObject();
  picker->selectButton = MakeButton("SelectButton", panel->transform(), {0, -440}, {300, 90}, "OK");
}
