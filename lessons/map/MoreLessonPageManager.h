#pragma once
// The lesson page of the lesson map: one lesson with its header, progress gauge, keyword and
// information buttons, and a layout of activity icons (one per open page); pressing an icon
// launches that activity through the learning manager.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "appbase/services/AppServices.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Lessons {

// The same rows as the lesson list's, named here so the page does not include the list.
using LessonRow = Orvane::MasterInfoVazLesson;
using LessonPageRow = Orvane::MasterInfoVazLessonPage;

class MainManager;

class MoreLessonPageExerciseInfo : public Engine::MonoBehaviour {
 public:
  static constexpr Engine::Color vazGray{0.9254f, 0.9333f, 0.9568f, 1};
  Engine::Ref<Engine::Button> exerciseButton;
  Engine::Ref<Engine::Image> thumbNail;
  std::vector<Engine::Ref<Engine::GameObject>> icon;  // 0: the song mark, 1: the book mark
  Engine::Ref<Engine::Image> playIcon;
  Engine::Ref<Engine::GameObject> clearIcon;
  std::string exercisePageMid;
  bool isPossible = true;

  void InitializeRestItems(const LessonPageRow* row, const LessonDataInfo* record, const std::string& colour);
  void SetIconState(int exerciseType);
  void OnExerciseButtonClicked();

 protected:
  void Start() override;
  void OnDisable() override;
};

class MoreLessonPageInfo : public Engine::MonoBehaviour {
 public:
  std::vector<Engine::Ref<MoreLessonPageExerciseInfo>> exerciseIconList;
  Engine::Ref<Engine::GameObject> thumbnailBookGif;
  Engine::Ref<Engine::GameObject> thumbnailSongViedo;
  Engine::Ref<Engine::GameObject> thumbnailSongVideoMask;
  std::vector<std::string> bundleNames;
  // Shown in words while the page's pictures are asked for, until the icons show.
  Engine::Ref<Engine::Text> loadingText;

  // The layout's height for a number of icons (width 1280); other layouts keep their size.
  static std::optional<float> HeightFor(const std::string& layoutName, int icons);
  void NEW_PageType_initialization(const std::string& layoutName, const std::vector<LessonPageRow>& rows,
                                   const std::vector<std::string>& colours);

 protected:
  void OnDestroy() override;

 private:
  Engine::Routine FillWhenLoaded(LessonPageRow row, MoreLessonPageExerciseInfo* icon, std::string colour);
};

class MoreLessonPageManager : public Engine::MonoBehaviour {
 public:
  static MoreLessonPageManager* Instance();
  static constexpr std::array<const char*, 5> gaugeTextColor{"#C572FF", "#FBA500", "#77CB00", "#0FBFF5",
                                                             "#F957A8"};
  static constexpr float kGaugeWidth = 238;

  Engine::Ref<Engine::Transform> pageContent;
  Engine::Ref<Engine::Button> lessonPageKeywordButton;
  Engine::Ref<Engine::Text> lessonPageTitle;
  Engine::Ref<Engine::GameObject> lessonOftheDayTitle;
  Engine::Ref<Engine::GameObject> appTitle;
  Engine::Ref<Engine::Text> appTitleText;
  Engine::Ref<Engine::Text> lesosnPageLevelText;
  Engine::Ref<Engine::Text> lesosnNumText;
  Engine::Ref<Engine::Button> lessonInfoButton;
  Engine::Ref<Engine::RectTransform> lessonBarArrow;
  std::vector<Engine::Ref<Engine::RectTransform>> lessonGauge;
  Engine::Ref<Engine::Text> gaugeText;
  // The lesson map that shows the page, handed in by the scene that builds both.
  Engine::Ref<MainManager> map;

  const LessonRow& LessonInfo() const { return lessonInfo_; }
  MoreLessonPageInfo* CurrentPage() const { return currentPage_.Get(); }

  void LessonPageInitialization(const LessonRow& row, bool fromList);
  void ShowLessonGauge();
  // Where the gauge stands for cleared of total pages (0 for a lesson without open pages).
  static float GaugePosition(int cleared, int total);
  std::string GetLessonNumLocalization() const;
  void OnClickedKeywordPopupButton(const LessonRow& row);
  void OnClickLessonInfo();
  // The text of the download-failure box for an error message of the bundle manager.
  static std::string DownloadFailureText(const std::string& error);
  // The box of a failed queue download while a page controller exists; its OK restarts the app.
  static void ShowDownloadFailureBox();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  LessonRow lessonInfo_;
  std::map<std::string, Engine::Ref<MoreLessonPageInfo>> pageTypeDic_;
  Engine::Ref<MoreLessonPageInfo> currentPage_;
};

// The lesson's learning objectives (additive scene "LessonInfoPopup").
class LessonInfoPopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "LessonInfoPopup";
  static void Show(std::string lesson, std::string title, std::string body);
  static std::string LessonString();
  static std::string TitleString();
  static std::string BodyString();
  Engine::Ref<Engine::Text> lessonText, titleText, bodyText;
  void OnClickClose();

 protected:
  void Start() override;
};

namespace LessonPageTemplates {
// Registers the icon layouts "MainLessonType/TYPE_1" to "TYPE_5" and the objectives popup scene.
void Register();
}  // namespace LessonPageTemplates

}  // namespace Lessons
