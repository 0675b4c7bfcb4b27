#pragma once
// The offline lesson page: app name, level, lesson number, title, keyword and information buttons
// and the activity icons of its published pages, laid out by the lesson's layout type
// ("TYPE_<n>", made from the resource "MainLessonType/TYPE_<n>" on first use and kept).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lessons/map/MoreLessonPageManager.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/runtime/Geometry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace AssetBundleManager {

// One page layout: its activity icons (shared with the online lesson page) and the optional
// thumbnail animations of song and book pages.
class OfflineMoreLessonPageInfo : public Engine::MonoBehaviour {
 public:
  using Page = Orvane::MasterInfoVazLessonPage;
  std::vector<Engine::Ref<Lessons::MoreLessonPageExerciseInfo>> exerciseIconList;
  Engine::Ref<Engine::GameObject> thumbnailBookGif;
  Engine::Ref<Engine::GameObject> thumbnailSongViedo;
  Engine::Ref<Engine::GameObject> thumbnailSongVideoMask;

  // Fills the icons with the pages, in order (offline mode only); returns how many it fills.
  int NEW_PageType_initialization(const std::string& layoutName, const std::vector<Page>& pages,
                                  const std::vector<std::string>& colours);

 protected:
  void OnDestroy() override;

 private:
  Engine::Routine FillWhenLoaded(Page page, Engine::Ref<Lessons::MoreLessonPageExerciseInfo> icon,
                                 std::string colour);
};

class OfflineMoreLessonPageManager : public Engine::MonoBehaviour {
 public:
  using Lesson = Orvane::MasterInfoVazLesson;
  using Page = Orvane::MasterInfoVazLessonPage;

  static OfflineMoreLessonPageManager* Instance();

  Engine::Ref<Engine::Transform> pageContent;
  Engine::Ref<Engine::Button> lessonPageKeywordButton;
  Engine::Ref<Engine::Text> lessonPageTitle;
  Engine::Ref<Engine::GameObject> appTitle;
  Engine::Ref<Engine::Text> appTitleText;
  Engine::Ref<Engine::Text> lesosnPageLevelText;
  Engine::Ref<Engine::Text> lesosnNumText;
  Engine::Ref<Engine::Button> lessonInfoButton;

  void LessonPageInitialization(const Lesson& lesson, bool fromList);
  // The localized "COMMON_TITLE_LESSON_PAGE", a space and LessonNumID from its eighth character on.
  std::string GetLessonNumLocalization() const;
  // The objectives text of the lesson in the UI language (Indonesian, Korean, Vietnamese, else English).
  std::string LessonInfoText() const;
  // The keyword popup of the lesson, in its two colours; none opens with fewer than two colours.
  void OnClickedKeywordPopupButton(const Lesson& lesson);
  // The lesson information popup: number, title and objectives.
  void OnClickLessonInfo();
  // Height of a layout filling `count` icons (width 1280); none: the layout keeps its size.
  static std::optional<float> LayoutHeight(const std::string& layout, int count);
  // The lesson's published pages in table order.
  static std::vector<Page> PagesOf(const std::string& lessonId);

  const std::optional<Lesson>& CurrentLesson() const { return lessonInfo; }
  OfflineMoreLessonPageInfo* CurrentPage() const { return currentPage.Get(); }
  // The layout shown and the number of icons it fills.
  const std::string& CurrentLayout() const { return currentLayout; }
  int FilledIcons() const { return filledIcons; }
  std::string levelText;
  std::string numberText;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  OfflineMoreLessonPageInfo* MakeLayout(const std::string& layout);

  std::optional<Lesson> lessonInfo;
  std::map<std::string, Engine::Ref<OfflineMoreLessonPageInfo>> pageTypeDic;
  Engine::Ref<OfflineMoreLessonPageInfo> currentPage;
  std::string currentLayout;
  int filledIcons = 0;
};

// Lets the map's lesson cards open their lesson on this page in the offline mode (the list
// remembers its position first); the app installs it at start-up in each world.
void InstallOfflineLessonPage();

}  // namespace AssetBundleManager
