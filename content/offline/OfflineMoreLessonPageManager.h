#pragma once
// The offline lesson page: app name, level, lesson number, title, keyword and information buttons
// and the activity icons of its published pages, laid out by the lesson's layout type
// ("TYPE_<n>", one layout object kept per type).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/tables/CurriculumTables.h"
#include "platform/runtime/Geometry.h"
#include "platform/scene/Component.h"

namespace AssetBundleManager {

class OfflineMoreLessonPageManager : public Engine::MonoBehaviour {
 public:
  using Lesson = Orvane::MasterInfoVazLesson;
  using Page = Orvane::MasterInfoVazLessonPage;

  static OfflineMoreLessonPageManager* Instance();

  void LessonPageInitialization(const Lesson& lesson, bool fromList);
  // The localized "COMMON_TITLE_LESSON_PAGE", a space and LessonNumID from its eighth character on.
  std::string GetLessonNumLocalization() const;
  // The objectives text of the lesson in the UI language (Indonesian, Korean, Vietnamese, else English).
  std::string LessonInfoText() const;
  // Height of a layout filling `count` icons (width 1280); none: the layout keeps its size.
  static std::optional<float> LayoutHeight(const std::string& layout, int count);
  // The lesson's published pages in table order.
  static std::vector<Page> PagesOf(const std::string& lessonId);

  const std::optional<Lesson>& CurrentLesson() const { return lessonInfo; }
  // The layout shown and the number of icons it fills.
  const std::string& CurrentLayout() const { return currentLayout; }
  int FilledIcons() const { return filledIcons; }
  std::string levelText;
  std::string numberText;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::optional<Lesson> lessonInfo;
  std::map<std::string, Engine::GameObject*> pageTypeDic;
  std::string currentLayout;
  int filledIcons = 0;
};

}  // namespace AssetBundleManager
