#include "content/offline/OfflineMoreLessonListManager.h"

#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/ContentNames.h"
#include "engine/debug/Debug.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace AssetBundleManager {

namespace {

Engine::PerWorld<OfflineMoreLessonListManager*> current{nullptr};

bool Stored(const std::string& name) { return AssetbundleManager::IsCached(ContentNames::Lower(name)); }

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    auto at = text.find(separator, start);
    parts.push_back(text.substr(start, at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

OfflineMoreLessonListManager* OfflineMoreLessonListManager::Instance() { return *current; }

void OfflineMoreLessonListManager::Awake() {
  *current = this;
  if (!content) {
    content = Engine::GameObject::Create("Content");
    content->transform()->SetParent(transform(), false);
  }
  if (auto lessons = Orvane::MasterTableVazLesson::GetDic())
    for (const auto& [id, lesson] : *lessons) masterLessonInfoList.push_back(lesson);
  Initialization();
}

void OfflineMoreLessonListManager::OnDestroy() {
  if (*current == this) *current = nullptr;
}

void OfflineMoreLessonListManager::Initialization() {
  masterLessonInfoListBundle.clear();
  for (const auto& lesson : masterLessonInfoList) {
    std::string app = lesson.AppName.value_or("");
    if (masterLessonInfoListBundle.empty() ||
        masterLessonInfoListBundle.back().front().AppName.value_or("") != app)
      masterLessonInfoListBundle.emplace_back();
    masterLessonInfoListBundle.back().push_back(lesson);
  }
  auto add = [this](const std::string& name) {
    auto* entry = Engine::GameObject::Create(name);
    entry->transform()->SetParent(content->transform(), false);
    lessonList.push_back(entry);
  };
  for (const auto& group : masterLessonInfoListBundle) {
    std::string app = group.front().AppName.value_or("");
    add(app + "_Title");
    add(CheckBundleDownload(group) ? app : app + "_None");
  }
}

bool OfflineMoreLessonListManager::CheckBundleDownload(const std::vector<Lesson>& lessons) {
  if (!Stored("Subtitles") || !Stored("Sounds_common")) return false;
  auto pages = Orvane::MasterTableVazLessonPage::GetDic();
  if (!pages) return true;
  bool result = true;
  for (const auto& lesson : lessons)
    for (const auto& [id, page] : *pages) {
      if (page.VazLessonMid.value_or("") != lesson.VazLessonMid || page.ContentOpen != 1) continue;
      std::string thumb = page.ContentThumb.value_or("");
      if (!thumb.empty()) {
        std::string bundle = thumb.substr(0, thumb.find('/'));
        if (!bundle.empty() && !Stored(bundle)) return false;
      }
      if (page.ActivityIdentifier.value_or("") == "song") continue;
      for (const auto* list : {&page.Bundle, &page.BundleCommon})
        for (const auto& bundle : *list)
          if (!bundle.empty() && !Stored(bundle)) result = false;
    }
  return result;
}

void OfflineMoreLessonListManager::ShowLessonList(const std::string& tabName) {
  for (auto* entry : lessonList) entry->SetActive(entry->name().find(tabName) != std::string::npos);
}

void OfflineMoreLessonListManager::SetLessonListPos(const Lesson& lesson) {
  std::string remembered = ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_LESSONPOSTION);
  Debug::Log("######## SetLessonListPos rememberLesson : " + remembered);
  auto fields = Split(remembered, '/');
  if (fields.size() < 5) {
    Debug::LogError("######## Array Index Exception");
    return;
  }
  // Five fields, one per level: a level above 5 has none.
  if (lesson.LessonLevel < 1 || lesson.LessonLevel > 5) {
    Debug::LogError("######## Level index Exception");
    return;
  }
  float y = content->transform()->localPosition().y;
  fields[static_cast<std::size_t>(lesson.LessonLevel - 1)] =
      lesson.AppName.value_or("") + "|" + Engine::Format("{0}", y);
  std::string joined;
  for (std::size_t i = 0; i < 5; ++i) joined += (i ? "/" : "") + fields[i];
  Debug::Log("######## Level index rememberLessonPos : " + joined);
  ConfigPlayerPrefs::setString(CONFIGIDX::OFFLINE_LESSONPOSTION, joined);
}

}  // namespace AssetBundleManager
