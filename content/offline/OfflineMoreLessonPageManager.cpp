#include "content/offline/OfflineMoreLessonPageManager.h"

#include "app/state/GlobalStateData.h"
#include "content/offline/OfflineMainManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "masterdata/tables/VazTables.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace AssetBundleManager {

namespace {
Engine::PerWorld<OfflineMoreLessonPageManager*> current{nullptr};
}

OfflineMoreLessonPageManager* OfflineMoreLessonPageManager::Instance() { return *current; }

void OfflineMoreLessonPageManager::Awake() { *current = this; }

void OfflineMoreLessonPageManager::OnDestroy() {
  if (*current == this) *current = nullptr;
}

std::optional<float> OfflineMoreLessonPageManager::LayoutHeight(const std::string& layout, int count) {
  if (layout == "TYPE_1") return count <= 7 ? 550.0f : 780.0f;
  if (layout == "TYPE_4") return count <= 10 ? 910.0f : 1385.0f;
  if (layout == "TYPE_5") return count <= 9 ? 835.0f : 1050.0f;
  return std::nullopt;
}

std::vector<OfflineMoreLessonPageManager::Page> OfflineMoreLessonPageManager::PagesOf(
    const std::string& lessonId) {
  std::vector<Page> pages;
  if (auto dic = Orvane::MasterTableVazLessonPage::GetDic())
    for (const auto& [id, page] : *dic)
      if (page.VazLessonMid.value_or("") == lessonId && page.ContentOpen == 1) pages.push_back(page);
  return pages;
}

std::string OfflineMoreLessonPageManager::GetLessonNumLocalization() const {
  std::string number = lessonInfo ? lessonInfo->LessonNumID.value_or("") : "";
  return CommonExtension::ToLocalizedText("COMMON_TITLE_LESSON_PAGE") + " " +
         (number.size() > 7 ? number.substr(7) : std::string());
}

std::string OfflineMoreLessonPageManager::LessonInfoText() const {
  if (!lessonInfo) return "";
  auto objectives = Orvane::MasterTableVazLessonObjectives::GetInfo(lessonInfo->VazLessonMid);
  if (!objectives) return "";
  switch (LocalizedTextManager::Language()) {
    case Engine::SystemLanguage::Indonesian:
      return objectives->IDID.value_or("");
    case Engine::SystemLanguage::Korean:
      return objectives->KoKr.value_or("");
    case Engine::SystemLanguage::Vietnamese:
      return objectives->ViVi.value_or("");
    default:
      return objectives->EnUs.value_or("");
  }
}

void OfflineMoreLessonPageManager::LessonPageInitialization(const Lesson& lesson, bool fromList) {
  lessonInfo = lesson;
  *GlobalStateData::currentLessonState = LessonState::MOREPAGE;
  if (auto* main = OfflineMainManager::Instance()) {
    main->currentPageMid = lesson.VazLessonMid;
    main->GoToMoreLessonPage(lesson.VazLessonMid, fromList);
  }
  levelText =
      CommonExtension::ToLocalizedText("COMMON_BASIC_LEVEL") + Engine::Format(" {0}", lesson.LessonLevel);
  numberText = GetLessonNumLocalization();
  currentLayout = "TYPE_" + std::to_string(lesson.LayoutType);
  for (auto& [name, layout] : pageTypeDic) layout->SetActive(false);
  auto& layout = pageTypeDic[currentLayout];
  if (!layout) {
    layout = Engine::GameObject::Create(currentLayout);
    layout->transform()->SetParent(transform(), false);
  }
  layout->SetActive(true);
  auto pages = PagesOf(lesson.VazLessonMid);
  filledIcons = static_cast<int>(pages.size());
  Debug::Log("######## intializationCount : " + std::to_string(filledIcons));
  if (auto* main = OfflineMainManager::Instance()) main->OnClickedNaviTabToggle(true);
}

}  // namespace AssetBundleManager
