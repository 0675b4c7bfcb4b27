#pragma once
// The lesson list of the lesson map: every lesson of the master data as a card, grouped by level
// (`AppName`): per level a title row named "<AppName>_Title" and a grid named "<AppName>", two
// cards to a row. The lesson map shows the objects of one curriculum tab by name.
#include <memory>
#include <string>
#include <vector>

#include "masterdata/tables/CurriculumTables.h"
#include "platform/assets/FontAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Lessons {

using LessonRow = Orvane::MasterInfoVazLesson;

class MoreLessonListManager;
class MoreLessonPageManager;

class MoreLessonTitleInfo : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> lessonTitle;
  Engine::Ref<Engine::Text> level;
  void Title_info_initialization(bool firstOne, const LessonRow& row);
};

class MoreLessonListContentInfo : public Engine::MonoBehaviour {
 public:
  static constexpr int textLimit = 24;
  Engine::Ref<Engine::Image> bgImage;
  Engine::Ref<Engine::Button> playButton;
  Engine::Ref<Engine::Text> playButtonText;
  Engine::Ref<Engine::Button> keyWordButton;
  Engine::Ref<Engine::GameObject> clearIcon;
  Engine::Ref<Engine::GameObject> lesson;
  Engine::Ref<Engine::Text> lessonText;
  Engine::Ref<Engine::GameObject> recommandEffect;
  Engine::Ref<Engine::Text> lessonTitle;
  // The list that made the card; its play button opens the lesson page through it.
  Engine::Ref<MoreLessonListManager> list;

  void Initialization(const LessonRow& row, bool recommended);
  void OnKeywordButtonClicked(const LessonRow& row);
  void OnPlayButtonClicked(const LessonRow& row);
  static void SetRemeberLesson(const LessonRow& row);
};

class MoreLessonGridInfo : public Engine::MonoBehaviour {
 public:
  std::shared_ptr<Engine::TemplateAsset> lessonCardPrefab;
  // The list that made the grid, handed on to each card.
  Engine::Ref<MoreLessonListManager> list;
  Engine::Ref<Engine::RectTransform> RecommandedCard() const { return recommandedCard_; }
  bool IsRecommandFirstandSecondCard() const { return isRecommandFirstandSecondCard_; }
  const MoreLessonListContentInfo* RecommandedLessonInfo() const { return recommandLessonInfo_.Get(); }
  // Makes a card per row and sizes the grid to the rows of cards they take.
  void LessonCard_initialization(int index, const std::vector<LessonRow>& rows);

 private:
  void FitRows(int cards);
  Engine::Ref<Engine::RectTransform> recommandedCard_;
  bool isRecommandFirstandSecondCard_ = false;
  Engine::Ref<MoreLessonListContentInfo> recommandLessonInfo_;
};

class MoreLessonListManager : public Engine::MonoBehaviour {
 public:
  static MoreLessonListManager* Instance();

  std::shared_ptr<Engine::TemplateAsset> titlePrefab;
  std::shared_ptr<Engine::TemplateAsset> gridPrefab;
  Engine::Ref<Engine::Transform> content;
  Engine::Ref<Engine::Transform> underText;
  // The map's lesson page, handed in by the scene that builds both.
  Engine::Ref<MoreLessonPageManager> lessonPage;

  const std::vector<Engine::Ref<Engine::GameObject>>& LessonList() const { return lessonList_; }
  void Initialization();
  // Each list object is shown exactly when its name contains `curriculum`.
  void ShowLessonList(const std::string& curriculum);
  // Fills and shows the lesson page with `row`, opened from the list; nothing without a page.
  void OpenLessonPage(const LessonRow& row);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<LessonRow> masterLessonInfoList_;
  std::vector<std::vector<LessonRow>> masterLessonInfoListBundle_;
  std::vector<Engine::Ref<Engine::GameObject>> lessonList_;
};

// The card templates of the list (built by code).
namespace LessonListTemplates {
std::shared_ptr<Engine::TemplateAsset> Title();
std::shared_ptr<Engine::TemplateAsset> Grid();
std::shared_ptr<Engine::TemplateAsset> Card();
}  // namespace LessonListTemplates

}  // namespace Lessons
