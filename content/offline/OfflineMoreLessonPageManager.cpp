/*
 * Shows one lesson's page in the offline home. LessonPageInitialization runs the sequence: it
 * stores the lesson, switches the home to the page view, sets the titles, finds or makes the
 * layout for the lesson's type and lets that layout fill its icons from the lesson's open pages.
 * Layouts are kept in `pageTypeDic` and reused between lessons, so what one lesson sets has to be
 * reset for the next. Icons whose progress is not loaded yet are filled later by a routine.
 */
#include "content/offline/OfflineMoreLessonPageManager.h"

#include "appbase/state/GlobalStateData.h"
#include "content/offline/OfflineMainManager.h"
#include "content/offline/OfflineMoreLessonListManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/KeywordPopup.h"
#include "engine/resources/Resources.h"
#include "engine/state/CommonGlobalStateData.h"
#include "lessons/learning/LearningManager.h"
#include "lessons/map/LessonCardFormat.h"
#include "lessons/state/ExerciseType.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "lessons/state/OfflineLessonPage.h"
#include "masterdata/tables/VazTables.h"
#include "platform/assets/FontAsset.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

using Lessons::ExerciseType;
using Lessons::IOfflineLessonPage;
using Lessons::LessonRoot;

namespace AssetBundleManager {

namespace {

Engine::PerWorld<OfflineMoreLessonPageManager*> current{nullptr};

const LessonDataInfo* ProgressOf(const std::string& lessonId) {
  IDataController* store = LessonRoot::DataController();
  return store ? store->GetDataInfo(lessonId) : nullptr;
}

}  // namespace

// ---- layout ----

int OfflineMoreLessonPageInfo::NEW_PageType_initialization(const std::string& layoutName,
                                                           const std::vector<Page>& pages,
                                                           const std::vector<std::string>& colours) {
  // Outside the offline mode nothing is touched, not even the icons' visibility, because the icons
  // can be shared with the online page's component.
  if (!*CommonGlobalStateData::IsOfflineMode) return 0;
  if (exerciseIconList.empty()) Debug::LogError("exerciseIconList is null or empty.");
  // A reused layout may still show another lesson's icons. Hiding the whole list first keeps those
  // beyond `n` hidden, since the loop below does not reach them.
  for (auto& icon : exerciseIconList)
    if (icon) icon->gameObject()->SetActive(false);
  // The shorter list decides: 9 icons and 7 pages fill 7 icons, and pages beyond the last icon are
  // not shown.
  int n = static_cast<int>(std::min(exerciseIconList.size(), pages.size()));
  Debug::Log("######## intializationCount : " + std::to_string(n));
  if (auto height = OfflineMoreLessonPageManager::LayoutHeight(layoutName, n))
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) rect->SetSizeDelta({1280, *height});
  // The pages' own lesson: the play state's current lesson may still be the one shown before.
  const LessonDataInfo* progress =
      ProgressOf(pages.empty() ? *GlobalStateData::vaz_lesson_mid : pages.front().VazLessonMid.value_or(""));
  // Moves on only for pages that take a colour. With two colours, a song followed by three other
  // activities gets none, then the first, the second and the first again.
  std::size_t colourAt = 0;
  for (int i = 0; i < n; ++i) {
    // Caught page by page, so a failure in one icon is logged and the rest are still filled.
    try {
      const Page& page = pages[static_cast<std::size_t>(i)];
      Engine::Ref<Lessons::MoreLessonPageExerciseInfo> icon = exerciseIconList[static_cast<std::size_t>(i)];
      if (!icon) continue;
      Lessons::LessonSession::ChooseLesson(page.VazLessonMid.value_or(""));
      std::string colour;
      auto type =
          Engine::EnumParse<ExerciseType>(page.ActivityIdentifier.value_or("")).value_or(ExerciseType::none);
      if (type == ExerciseType::song) {
        if (thumbnailSongViedo) thumbnailSongViedo->SetActive(false);
        if (thumbnailSongVideoMask) thumbnailSongVideoMask->SetActive(false);
      } else if (type == ExerciseType::book) {
        if (thumbnailBookGif) thumbnailBookGif->SetActive(false);
      } else if (colours.empty()) {
        Debug::LogError("bgColor.Count = 0");
      } else {
        colour = Engine::Strings::Trim(colours[colourAt % colours.size()]);
        colourAt = (colourAt + 1) % colours.size();
      }
      if (progress) {
        // The pointer leads into the caller's vector, a local of LessonPageInitialization, so it
        // must not be kept after that returns.
        icon->InitializeRestItems(&page, progress, colour);
      } else {
        Debug::LogWarning("lessonInfo is null. try to wait.");
        // FillWhenLoaded uses none of this object's members, so it can run on the learning
        // manager; this layout is the host only when there is no manager.
        Engine::MonoBehaviour* host = Lessons::LearningManager::Instance();
        if (!host) host = this;
        host->StartRoutine(FillWhenLoaded(page, icon, colour));
      }
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
  return n;
}

// Takes its arguments by value because it resumes in later frames, when the caller's pages and
// colour are gone. After the wait the icon is checked through its Ref, since it may have been
// destroyed meanwhile.
Engine::Routine OfflineMoreLessonPageInfo::FillWhenLoaded(
    Page page, Engine::Ref<Lessons::MoreLessonPageExerciseInfo> icon, std::string colour) {
  std::string lesson = page.VazLessonMid.value_or("");
  while (!ProgressOf(lesson)) co_await Engine::NextFrame();
  Debug::LogWarning("Finished waiting.");
  if (auto* live = icon.Get()) live->InitializeRestItems(&page, ProgressOf(lesson), colour);
}

void OfflineMoreLessonPageInfo::OnDestroy() {
  if (*CommonGlobalStateData::IsOfflineMode) LessonRoot::StopDelayAction();
}

// ---- page ----

OfflineMoreLessonPageManager* OfflineMoreLessonPageManager::Instance() { return *current; }

void OfflineMoreLessonPageManager::Awake() { *current = this; }

void OfflineMoreLessonPageManager::Start() {
  if (auto* button = lessonInfoButton.Get()) {
    // The listener holds a Ref instead of `this`, so a click after the page is destroyed finds
    // null and does nothing.
    Engine::Ref<OfflineMoreLessonPageManager> self(this);
    button->onClick.AddListener([self] {
      if (auto* live = self.Get()) live->OnClickLessonInfo();
    });
  }
}

void OfflineMoreLessonPageManager::OnDestroy() {
  if (*current == this) *current = nullptr;
}

// The height steps up with the icon count: TYPE_1 is 550 high with 7 icons and 780 with 8. Other
// layout names give no value, and the caller then leaves the layout's size alone.
std::optional<float> OfflineMoreLessonPageManager::LayoutHeight(const std::string& layout, int count) {
  if (layout == "TYPE_1") return count <= 7 ? 550.0f : 780.0f;
  if (layout == "TYPE_4") return count <= 10 ? 910.0f : 1385.0f;
  if (layout == "TYPE_5") return count <= 9 ? 835.0f : 1050.0f;
  return std::nullopt;
}

// Closed pages are left out. The result keeps the table's order, which decides the icon a page
// gets.
std::vector<OfflineMoreLessonPageManager::Page> OfflineMoreLessonPageManager::PagesOf(
    const std::string& lessonId) {
  std::vector<Page> pages;
  if (auto dic = Orvane::MasterTableVazLessonPage::GetDic())
    for (const auto& [id, page] : *dic)
      if (page.VazLessonMid.value_or("") == lessonId && page.ContentOpen == 1) pages.push_back(page);
  return pages;
}

// Drops the first seven characters of the lesson number, so "ABCDEFG12" shows as "12". With seven
// characters or fewer, or no lesson, just the title and a trailing space remain.
std::string OfflineMoreLessonPageManager::GetLessonNumLocalization() const {
  std::string number = lessonInfo ? lessonInfo->LessonNumID.value_or("") : "";
  return CommonExtension::ToLocalizedText("COMMON_TITLE_LESSON_PAGE") + " " +
         (number.size() > 7 ? number.substr(7) : std::string());
}

// A language without a case here gets the English text. A chosen language with no text gives an
// empty string, not the English one.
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

// Colour 0 is the frame and colour 1 the text, hence the check for two; one that cannot be parsed
// keeps its default, white or black. The number in the heading comes from `lessonInfo`, which
// matches the argument because LessonPageInitialization sets both from the same lesson.
void OfflineMoreLessonPageManager::OnClickedKeywordPopupButton(const Lesson& lesson) {
  if (lesson.ColorInfo.size() < 2) {
    Debug::LogErrorFormat("The lesson {0} has fewer than two colours; the keyword popup stays closed.",
                          lesson.VazLessonMid);
    return;
  }
  Engine::Color frame = Engine::Color::white();
  Engine::Color text = Engine::Color::black();
  if (auto parsed = Lessons::ParseHtmlColor(lesson.ColorInfo[0])) frame = *parsed;
  if (auto parsed = Lessons::ParseHtmlColor(lesson.ColorInfo[1])) text = *parsed;
  KeywordPopup::Show(GetLessonNumLocalization(), lesson.LessonName.value_or(""), lesson.Keyword, frame, text);
}

void OfflineMoreLessonPageManager::OnClickLessonInfo() {
  if (!lessonInfo) return;
  Lessons::LessonInfoPopup::Show(GetLessonNumLocalization(), lessonInfo->LessonName.value_or(""),
                                 LessonInfoText());
}

// Gives a usable layout even when the template cannot be loaded: the bare object made instead has
// no icons, so filling it returns 0.
OfflineMoreLessonPageInfo* OfflineMoreLessonPageManager::MakeLayout(const std::string& layout) {
  Engine::Transform* parent = pageContent ? pageContent.Get() : transform();
  Engine::GameObject* made = nullptr;
  if (auto asset = ::Resources::Load<Engine::TemplateAsset>("MainLessonType/" + layout))
    made = asset->Instantiate(parent);
  if (!made) {
    Debug::LogError("not load resource : MainLessonType/" + layout);
    made = Engine::GameObject::Create(layout, parent);
  }
  made->transform()->SetSiblingIndex(2);
  auto* info = made->GetComponent<OfflineMoreLessonPageInfo>();
  if (!info) {
    // The layouts are shared with the online page: take their icons and thumbnails.
    info = made->AddComponent<OfflineMoreLessonPageInfo>();
    if (auto* online = made->GetComponent<Lessons::MoreLessonPageInfo>()) {
      info->exerciseIconList = online->exerciseIconList;
      info->thumbnailBookGif = online->thumbnailBookGif;
      info->thumbnailSongViedo = online->thumbnailSongViedo;
      info->thumbnailSongVideoMask = online->thumbnailSongVideoMask;
    }
  }
  return info;
}

void OfflineMoreLessonPageManager::LessonPageInitialization(const Lesson& lesson, bool fromList) {
  // Set first, because GetLessonNumLocalization and the info popup read it.
  lessonInfo = lesson;
  Lessons::LessonSession::ShowLessonPages();
  if (auto* main = OfflineMainManager::Instance()) {
    main->currentPageMid = lesson.VazLessonMid;
    main->GoToMoreLessonPage(lesson.VazLessonMid, fromList);
  }
  if (appTitle) appTitle->SetActive(true);
  if (auto* text = appTitleText.Get()) {
    // The text goes in before the width is measured, so that the box fits the new title.
    text->SetText(lesson.AppName.value_or(""));
    text->rectTransform()->SetSizeDelta({text->preferredWidth(), 60});
  }
  levelText =
      CommonExtension::ToLocalizedText("COMMON_BASIC_LEVEL") + Engine::Format(" {0}", lesson.LessonLevel);
  numberText = GetLessonNumLocalization();
  if (lesosnPageLevelText) lesosnPageLevelText->SetText(levelText);
  if (lesosnNumText) lesosnNumText->SetText(numberText);

  currentLayout = "TYPE_" + std::to_string(lesson.LayoutType);
  for (auto& [name, layout] : pageTypeDic)
    if (layout) layout->gameObject()->SetActive(false);
  auto pages = PagesOf(lesson.VazLessonMid);
  // The first use of a layout type adds an empty entry, and the reference stores the new layout in
  // it. LayoutType 4 gives the key "TYPE_4" and the resource "MainLessonType/TYPE_4".
  auto& layout = pageTypeDic[currentLayout];
  if (!layout) layout = MakeLayout(currentLayout);
  currentPage = layout;
  layout->gameObject()->SetActive(true);
  filledIcons = layout->NEW_PageType_initialization(currentLayout, pages, lesson.ColorActivity);

  if (auto* title = lessonPageTitle.Get()) {
    title->SetText(lesson.LessonName.value_or(""));
    title->rectTransform()->SetSizeDelta({title->preferredWidth(), 60});
  }
  if (auto* keyword = lessonPageKeywordButton.Get()) {
    Engine::Ref<OfflineMoreLessonPageManager> self(this);
    // The button is reused between lessons; without this, a click would also open the popups of
    // lessons shown earlier.
    keyword->onClick.RemoveAllListeners();
    keyword->onClick.AddListener([self, lesson] {
      if (auto* live = self.Get()) live->OnClickedKeywordPopupButton(lesson);
    });
  }
  if (pageContent) pageContent->SetLocalPosition({0, 0, 0});
  if (auto* main = OfflineMainManager::Instance()) main->OnClickedNaviTabToggle(true);
}

namespace {

// Holds no state and looks the managers up at each call, so it can be installed before they exist.
class OfflineHomeLessonPage : public IOfflineLessonPage {
 public:
  void OpenFromList(const Orvane::MasterInfoVazLesson& lesson) override {
    // The position is read from the list content, so it is saved before the page takes over the
    // view.
    if (auto* list = OfflineMoreLessonListManager::Instance()) list->SetLessonListPos(lesson);
    if (auto* page = OfflineMoreLessonPageManager::Instance()) page->LessonPageInitialization(lesson, true);
  }
  bool IsShown() const override { return OfflineMoreLessonPageManager::Instance() != nullptr; }
};

}  // namespace

void InstallOfflineLessonPage() { IOfflineLessonPage::Install(std::make_shared<OfflineHomeLessonPage>()); }

}  // namespace AssetBundleManager
