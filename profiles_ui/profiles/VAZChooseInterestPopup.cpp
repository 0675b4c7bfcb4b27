#include "profiles_ui/profiles/VAZChooseInterestPopup.h"

#include "engine/components/UITextDisplayer.h"
#include "engine/extensions/CommonExtension.h"
#include "masterdata/tables/LessonTopicTables.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "profiles_ui/forms/ProfileApps.h"
#include "profiles_ui/forms/ProfileTexts.h"
#include "profiles_ui/forms/VAZInterestItem.h"

namespace ProfilesUi {

void VAZChooseInterestPopup::ShowContinue() {
  bool none = selectInterestList.empty();
  if (disableButton) disableButton->SetActive(none);
  if (continueButton) continueButton->gameObject()->SetActive(!none);
}

void VAZChooseInterestPopup::Open(const std::string& name, std::function<void(const Selection&)> onNext) {
  profileName = name;
  onNextAction = std::move(onNext);
  // One child means the row has not been built: Initialize puts its copies under Content, so a
  // single interest already takes the count past one. While no items could be made, the next Open
  // tries again.
  if (Content && Content->childCount() == 1)
    Initialize();
  else
    for (auto& item : itemList)
      if (item) item->UpdateItem();
  if (Title)
    Title->SetText(
        CommonExtension::ToLocalizedText("COMMON_SELECT_INTEREST", ProfileTexts::TitleName(name, 6)));
  gameObject()->SetActive(true);
  ShowContinue();
}

void VAZChooseInterestPopup::Initialize() {
  itemList.clear();
  selectInterestList.clear();
  interestKeywordList.clear();
  interestImagePathList.clear();
  Engine::Ref<VAZChooseInterestPopup> self(this);
  if (continueButton) {
    // Initialize can run again, and without this each run would add another listener, so that one
    // press would fire several times.
    continueButton->onClick.RemoveAllListeners();
    continueButton->onClick.AddListener([self] {
      if (self) self->OnClickEvent(CLICK_EVENT::CONFIRM);
    });
  }
  if (backButton) {
    backButton->onClick.RemoveAllListeners();
    backButton->onClick.AddListener([self] {
      if (self) self->OnClickEvent(CLICK_EVENT::BACK);
    });
  }
  // Without this record both lists stay empty and no items are made.
  if (auto data = Orvane::MasterTableLearnerInterest::GetInfo(10001)) {
    interestKeywordList = data->InterestList;
    interestImagePathList = data->InterestThumb;
  }
  if (!interestItem || !Content) return;
  // The images decide how many items there are; an interest without a matching keyword gets an
  // empty one.
  for (size_t i = 0; i < interestImagePathList.size(); ++i) {
    auto* item = Engine::Instantiate(interestItem.Get(), Content.Get());
    item->transform()->SetLocalPosition({256.0f * i, 0, 0});
    item->transform()->SetLocalScale({1, 1, 1});
    item->Init(static_cast<int>(i), interestImagePathList[i],
               i < interestKeywordList.size() ? interestKeywordList[i] : std::string());
    item->UpdateItem();
    item->gameObject()->SetName("InterestItem_" + std::to_string(i));
    item->gameObject()->SetActive(true);
    item->onClickAction = [self](int number) {
      if (self) self->OnClickItem(number);
    };
    if (auto* button = item->gameObject()->GetComponent<Engine::Button>()) {
      Engine::Ref<VAZInterestItem> pressed(item);
      button->onClick.AddListener([pressed] {
        if (pressed) pressed->OnClickItem();
      });
    }
    itemList.emplace_back(item);
  }
  // The content spans the row, so that a row wider than the view scrolls to its last item.
  if (auto* row = dynamic_cast<Engine::RectTransform*>(Content.Get());
      row && !itemList.empty() && itemList.back()) {
    auto* last = dynamic_cast<Engine::RectTransform*>(itemList.back()->transform());
    // Items stand 256 apart, so the row ends at the last item's offset plus its own width: five
    // items, the last 200 wide, give 256 * 4 + 200 = 1224. The content is only ever widened here,
    // never narrowed, and its height is kept.
    float width = 256.0f * static_cast<float>(itemList.size() - 1) + (last ? last->rect().width : 256.0f);
    if (width > row->rect().width) row->SetSizeDelta({width, row->sizeDelta().y});
  }
  if (ProfileApps::IsSteamEdition()) {
    // Both buttons get the label, since either may be the one on show. The label is expected on
    // the first child; a button without one is left as it is.
    Engine::Transform* buttons[] = {continueButton ? continueButton->transform() : nullptr,
                                    disableButton ? disableButton->transform() : nullptr};
    for (auto* button : buttons) {
      if (!button || button->childCount() == 0) continue;
      if (auto* label = button->GetChild(0)->gameObject()->GetComponent<UITextDisplayer>())
        label->SetTextKey("GO_TO_FIRST_ACCESS_GUIDE", true);
    }
  }
}

void VAZChooseInterestPopup::OnClickItem(int number) {
  auto key = std::to_string(number);
  // erase returns 0 when the key was absent, so a first press on 3 adds "3" and a second removes
  // it. The map is ordered by text, so "10" comes before "2".
  if (selectInterestList.erase(key) == 0) selectInterestList.emplace(key, number);
  ShowContinue();
}

// The panel stays open; what happens next is up to the callback.
void VAZChooseInterestPopup::OnClickConfirm() {
  if (onNextAction) onNextAction(selectInterestList);
}

// The items' marks and the selection map are separate state and have to be cleared together, or an
// item would look chosen without counting.
void VAZChooseInterestPopup::Init() {
  if (Content) Content->SetLocalPosition({0, 0, 0});
  for (auto& item : itemList)
    if (item) item->SetSelect(false);
  selectInterestList.clear();
  ShowContinue();
}

void VAZChooseInterestPopup::OnClickEvent(CLICK_EVENT event) {
  if (event == CLICK_EVENT::BACK) Close();
  if (event == CLICK_EVENT::CONFIRM) OnClickConfirm();
}

}  // namespace ProfilesUi
