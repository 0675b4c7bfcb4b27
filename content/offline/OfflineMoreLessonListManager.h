#pragma once
// The offline lesson list: for every app of the curriculum (a run of lessons with the same app
// name) a title entry, then a card of its lessons when every bundle they need is stored, or a
// download placeholder when something is missing. Entries are made from three templates (the
// title and the card grid shared with the lesson map, and the placeholder) under `content`, named
// "<app>_Title", "<app>" and "<app>_None"; a tab shows the entries whose names contain its name.
#include <memory>
#include <string>
#include <vector>

#include "masterdata/tables/CurriculumTables.h"
#include "platform/assets/FontAsset.h"
#include "platform/scene/GameObject.h"

namespace AssetBundleManager {

class OfflineMoreLessonListManager : public Engine::MonoBehaviour {
 public:
  using Lesson = Orvane::MasterInfoVazLesson;

  static OfflineMoreLessonListManager* Instance();

  // The list content; entries go below it. Made by Awake when the scene gave none.
  Engine::GameObject* content = nullptr;
  // The entry templates: the title, the card (a grid of the app's lesson cards) and the download
  // placeholder; Awake takes the shared ones for any the scene gave none.
  std::shared_ptr<Engine::TemplateAsset> titlePrefab, cardPrefab, nonePrefab;

  // The download placeholder: the app's name and what it needs, in the theme's look.
  static std::shared_ptr<Engine::TemplateAsset> PlaceholderTemplate();

  void Initialization();
  // True when everything the lessons need is stored.
  static bool CheckBundleDownload(const std::vector<Lesson>& lessons);
  void ShowLessonList(const std::string& tabName);
  // Remembers the list position for the lesson's level in OFFLINE_LESSONPOSTION.
  void SetLessonListPos(const Lesson& lesson);
  const std::vector<Engine::GameObject*>& LessonList() const { return lessonList; }
  const std::vector<std::vector<Lesson>>& Groups() const { return masterLessonInfoListBundle; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<Lesson> masterLessonInfoList;
  std::vector<std::vector<Lesson>> masterLessonInfoListBundle;
  std::vector<Engine::GameObject*> lessonList;
};

}  // namespace AssetBundleManager
