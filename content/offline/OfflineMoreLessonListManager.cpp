/*
 * Turns the lesson table into list entries and keeps the list's scroll position. Awake makes sure
 * there is a content object and a set of templates, copies the lessons and calls Initialization,
 * which groups them by app and asks CheckBundleDownload whether a group gets a card or a
 * placeholder. The entries stay in `lessonList`, where ShowLessonList switches them by name, so
 * the names given here are what the tabs depend on.
 */
#include "content/offline/OfflineMoreLessonListManager.h"

#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/ContentNames.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/MasterTableUIText.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/learning/LearningManager.h"
#include "lessons/map/MoreLessonListManager.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace AssetBundleManager {

namespace {

Engine::PerWorld<OfflineMoreLessonListManager*> current{nullptr};

// The cache is asked with the lower-cased name, so "Sounds_common" is looked up as
// "sounds_common".
bool Stored(const std::string& name) { return AssetbundleManager::IsCached(ContentNames::Lower(name)); }

// Keeps empty parts, so "a//b" gives three. SetLessonListPos needs this, since an empty field must
// still hold its place.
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
  if (!titlePrefab) titlePrefab = Lessons::LessonListTemplates::Title();
  if (!cardPrefab) cardPrefab = Lessons::LessonListTemplates::Grid();
  if (!nonePrefab) nonePrefab = PlaceholderTemplate();
  if (auto lessons = Orvane::MasterTableVazLesson::GetDic())
    for (const auto& [id, lesson] : *lessons) masterLessonInfoList.push_back(lesson);
  if (auto* learning = Lessons::LearningManager::Instance()) learning->GetLessonIndex();
  Initialization();
}

std::shared_ptr<Engine::TemplateAsset> OfflineMoreLessonListManager::PlaceholderTemplate() {
  return std::make_shared<Engine::TemplateAsset>("OfflineDownloadPlaceholder", [](Engine::Transform* parent) {
    namespace Theme = EngineCore::UI::Theme;
    auto* panel = PopupSceneKit::MakePanel("Placeholder", parent, {0, 0}, {1240, 160});
    auto* mark = PopupSceneKit::MakeImage("DownloadMark", panel->transform(), {-540, 0}, {100, 100});
    mark->SetSprite(Theme::IconSprite(Theme::Icon::Settings));
    mark->SetColor(Theme::kAccent);
    mark->raycastTarget = false;
    // The words from the UI text table; a table without them shows the English text.
    std::string words = MasterTableUIText::GetInfo("OFFLINE_DOWNLOAD_REQUIRED")
                            ? CommonExtension::ToLocalizedText("OFFLINE_DOWNLOAD_REQUIRED")
                            : std::string("Download this in the settings to play it offline.");
    auto* text = PopupSceneKit::MakeText("Text", panel->transform(), {60, 0}, {1040, 120}, 34, words);
    text->alignment = Engine::TextAnchor::MiddleLeft;
    panel->gameObject()->AddComponent<Engine::LayoutElement>()->preferredHeightValue = 160;
    return panel->gameObject();
  });
}

void OfflineMoreLessonListManager::OnDestroy() {
  // Another instance may have registered itself since; its pointer must stay.
  if (*current == this) *current = nullptr;
}

// A new group starts when the app name differs from that of the lesson before, so grouping depends
// on table order: lessons of apps A, A, B, A give three groups, not two. A group has at least one
// lesson, which is why `front()` can be called on it.
void OfflineMoreLessonListManager::Initialization() {
  masterLessonInfoListBundle.clear();
  for (const auto& lesson : masterLessonInfoList) {
    std::string app = lesson.AppName.value_or("");
    if (masterLessonInfoListBundle.empty() ||
        masterLessonInfoListBundle.back().front().AppName.value_or("") != app)
      masterLessonInfoListBundle.emplace_back();
    masterLessonInfoListBundle.back().push_back(lesson);
  }
  Engine::Transform* parent = content->transform();
  // When a template is absent or makes nothing, a bare object takes the same name, so the tab
  // filter still finds the entry and the callers get a non-null pointer.
  auto add = [this, parent](const std::shared_ptr<Engine::TemplateAsset>& prefab, const std::string& name) {
    Engine::GameObject* entry = prefab ? prefab->Instantiate(parent) : nullptr;
    if (!entry) {
      Debug::LogError("not made list entry : " + name);
      entry = Engine::GameObject::Create(name, parent);
    }
    entry->SetName(name);
    lessonList.push_back(entry);
    return entry;
  };
  for (std::size_t j = 0; j < masterLessonInfoListBundle.size(); ++j) {
    const auto& group = masterLessonInfoListBundle[j];
    std::string app = group.front().AppName.value_or("");
    auto* title = add(titlePrefab, app + "_Title");
    if (auto* info = title->GetComponent<Lessons::MoreLessonTitleInfo>())
      info->Title_info_initialization(j == 0, group.front());
    if (CheckBundleDownload(group)) {
      auto* card = add(cardPrefab, app);
      if (auto* grid = card->GetComponent<Lessons::MoreLessonGridInfo>())
        grid->LessonCard_initialization(static_cast<int>(j), group);
      // The grid names its cards by lesson; the entry keeps the app's name.
      card->SetName(app);
    } else {
      add(nonePrefab, app + "_None");
    }
  }
}

// The two common bundles come first; without a page table there is nothing more to check and the
// result is true. Closed pages are ignored. Song pages need their thumbnail's bundle, but their
// own bundle lists are skipped.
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
        // The bundle is the part before the first slash: "cards/a1" needs "cards". A text without
        // a slash is taken whole.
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

// A case-sensitive substring match: "Talk" shows both "Kivo Talk 1.1_Title" and "Kivo Talk 1.1"
// and hides "Kivo Read.1".
void OfflineMoreLessonListManager::ShowLessonList(const std::string& tabName) {
  for (auto* entry : lessonList) entry->SetActive(entry->name().find(tabName) != std::string::npos);
}

// Replaces one field of the slash-separated text and keeps the other four. For level 3, app "Kivo
// Talk 1.1" and y 240, the third field becomes "Kivo Talk 1.1|240". With fewer than five fields,
// or a level outside 1 to 5, it logs an error and writes nothing.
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
  // Five fields are written back, so further ones in the stored text are dropped.
  for (std::size_t i = 0; i < 5; ++i) joined += (i ? "/" : "") + fields[i];
  Debug::Log("######## Level index rememberLessonPos : " + joined);
  ConfigPlayerPrefs::setString(CONFIGIDX::OFFLINE_LESSONPOSTION, joined);
}

}  // namespace AssetBundleManager
