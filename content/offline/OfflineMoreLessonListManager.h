#pragma once
// The offline lesson list: for every app of the curriculum (a run of lessons with the same app
// name) a title entry, then a card of its lessons when every bundle they need is stored, or a
// download placeholder when something is missing. Entries are objects under `content`, named
// "<app>_Title", "<app>" and "<app>_None"; a tab shows the entries whose names contain its name.
#include <memory>
#include <string>
#include <vector>

#include "masterdata/tables/CurriculumTables.h"
#include "platform/scene/GameObject.h"

namespace AssetBundleManager {

class OfflineMoreLessonListManager : public Engine::MonoBehaviour {
 public:
  using Lesson = Orvane::MasterInfoVazLesson;

  static OfflineMoreLessonListManager* Instance();

  // The list content; entries go below it. Made by Awake when the scene gave none.
  Engine::GameObject* content = nullptr;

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
