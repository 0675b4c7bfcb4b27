/*
 * Builds the scrolling lesson list out of the lesson table and handles taps on its cards. On Awake
 * the rows are cut into groups of neighbours with the same `AppName`, and each group becomes a
 * title and a grid that makes one card per row. The list passes itself down through the grid to
 * the cards, so that a tapped play button can come back to it and open the lesson page. Title and
 * grid both carry the group's name, and the later choice of what to show rests on that name alone.
 * The templates at the end build the same objects in code.
 */
#include "lessons/map/MoreLessonListManager.h"

#include <algorithm>

#include "appbase/services/AppServices.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/KeywordPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "engine/widgets/Theme.h"
#include "lessons/learning/LearningManager.h"
#include "lessons/map/LessonCardFormat.h"
#include "lessons/map/MoreLessonPageManager.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "lessons/state/OfflineLessonPage.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace Lessons {

namespace {

namespace Theme = EngineCore::UI::Theme;
// Set in Awake and emptied in OnDestroy; a list that awakes later replaces the earlier one here.
Engine::PerWorld<Engine::Ref<MoreLessonListManager>> instance;

std::string LessonLabel(const LessonRow& row) {
  return CommonExtension::ToLocalizedText("COMMON_TITLE_LESSON_PAGE") + " " +
         LessonNumber(row.LessonNumID.value_or(""));
}

// The pointer leads into `list` itself, so it may be used only while that list is alive and
// unchanged; an index past the end gives null.
const std::string* At(const std::vector<std::string>& list, std::size_t i) {
  return i < list.size() ? &list[i] : nullptr;
}
}  // namespace

// ---- title -----------------------------------------------------------------------------------

void MoreLessonTitleInfo::Title_info_initialization(bool, const LessonRow& row) {
  // The text key is built from the number: level 3 looks up "COMMON_LEVEL_3".
  if (level)
    level->SetText(CommonExtension::ToLocalizedText("COMMON_LEVEL_" + std::to_string(row.LessonLevel)));
  if (lessonTitle) {
    // The text has to be set before the width is read, because the preferred width is that of the
    // text now in the label.
    lessonTitle->SetText(row.AppName.value_or(""));
    lessonTitle->rectTransform()->SetSizeDelta({lessonTitle->preferredWidth(), 60});
  }
}

// ---- card ------------------------------------------------------------------------------------

void MoreLessonListContentInfo::Initialization(const LessonRow& row, bool recommended) {
  // Named by its lesson so each card can be told from the others of its grid.
  gameObject()->SetName(row.VazLessonMid);
  if (lessonText) lessonText->SetText(LessonLabel(row));
  // The limit counts characters, not bytes, so a multi-byte letter is not cut in half. With the
  // limit of 24, a name of 24 characters stays whole, and one of 25 keeps its first 24 and gains
  // "...".
  std::string name = row.LessonName.value_or("");
  if (Engine::Utf8::Length(name) > textLimit) name = Engine::Utf8::Substring(name, 0, textLimit) + "...";
  if (lessonTitle) lessonTitle->SetText(name);
  // The card in the lesson's first colour, its number in the second on a badge that sets it off.
  Engine::Color cardColor = HtmlColorAt(row.ColorInfo, 0);
  // `ColorInfo` is read by position: 0 for the card and its title, 1 for the lesson number, 2 for
  // the recommendation effect. A short list gives white for the missing ones.
  Engine::Color numberColor = HtmlColorAt(row.ColorInfo, 1);
  if (bgImage) Theme::StylePanel(bgImage, cardColor);
  if (lessonTitle) Theme::StyleLabel(lessonTitle, cardColor);
  if (lesson)
    if (auto* badge = lesson->GetComponent<Engine::Image>())
      Theme::StylePanel(badge, Theme::LabelColorOn(numberColor));
  if (lessonText) lessonText->SetColor(numberColor);
  if (recommandEffect)
    if (auto* image = recommandEffect->GetComponent<Engine::Image>())
      image->SetColor(HtmlColorAt(row.ColorInfo, 2));
  // A button whose picture is missing keeps its drawn look.
  if (keyWordButton)
    if (const std::string* sprite = At(row.BtnColor, 2))
      if (auto picture = EngineExtension::LoadSprite(*sprite))
        EngineExtension::ChangeSprite(keyWordButton->GetComponent<Engine::Image>(), std::move(picture));
  // In `BtnColor` the play button's picture is entry 1 and the keyword button's is entry 2.
  if (playButton)
    if (const std::string* sprite = At(row.BtnColor, 1))
      if (auto picture = EngineExtension::LoadSprite(*sprite))
        EngineExtension::ChangeSprite(playButton->GetComponent<Engine::Image>(), std::move(picture));
  if (playButtonText) playButtonText->SetText(CommonExtension::ToLocalizedText("COMMON_START"));
  // Start from "not cleared", with the start label set above. Without a data controller or a
  // record for the lesson, the card simply stays in that state.
  if (clearIcon) clearIcon->SetActive(false);
  IDataController* store = LessonRoot::DataController();
  const LessonDataInfo* record = store ? store->GetDataInfo(row.VazLessonMid) : nullptr;
  if (record && record->IsClearLesson()) {
    if (clearIcon) clearIcon->SetActive(true);
    if (playButtonText) playButtonText->SetText(CommonExtension::ToLocalizedText("COMMON_REVIEW"));
  }
  // Both marks go off first, then one comes on: the effect for a recommended lesson, the number
  // badge for any other.
  if (lesson) lesson->SetActive(false);
  if (recommandEffect) recommandEffect->SetActive(false);
  // The recommendation outranks the clear mark. A recommended lesson that is already cleared shows
  // the effect and no clear icon, while its play button keeps the review label.
  if (recommended) {
    if (recommandEffect) recommandEffect->SetActive(true);
    if (clearIcon) clearIcon->SetActive(false);
  } else if (lesson) {
    lesson->SetActive(true);
  }
  // The click handlers outlive this call, so they hold their own copy of the row and a reference
  // that is tested before use; a click that arrives after the card is gone does nothing. Handlers
  // are added, not replaced, so a card is meant to be initialized once.
  Engine::Ref<MoreLessonListContentInfo> self = this;
  LessonRow copy = row;
  if (keyWordButton)
    keyWordButton->onClick.AddListener([self, copy] {
      if (self) self->OnKeywordButtonClicked(copy);
    });
  if (playButton)
    playButton->onClick.AddListener([self, copy] {
      if (self) self->OnPlayButtonClicked(copy);
    });
}

void MoreLessonListContentInfo::OnKeywordButtonClicked(const LessonRow& row) {
  KeywordPopup::Show(LessonLabel(row), row.LessonName.value_or(""), row.Keyword,
                     HtmlColorAt(row.ColorInfo, 0), HtmlColorAt(row.ColorInfo, 1));
}

void MoreLessonListContentInfo::OnPlayButtonClicked(const LessonRow& row) {
  LessonSession::ChooseLesson(row.VazLessonMid);
  // An offline page that is on show takes the lesson over, and the method ends there without
  // remembering it. Offline mode with no such page goes on to the list's own lesson page.
  if (*CommonGlobalStateData::IsOfflineMode) {
    if (auto* page = IOfflineLessonPage::Shown()) return page->OpenFromList(row);
  }
  if (list) list->OpenLessonPage(row);
  SetRemeberLesson(row);
}

// Rewrites one level's entry in the remembered-lesson setting. The text holds entries parted by
// "/", one per level, each of the form "<AppName>.<lesson number>". A lesson of level 2 replaces
// the entry at index 1 and leaves the others as they were.
void MoreLessonListContentInfo::SetRemeberLesson(const LessonRow& row) {
  auto entries = Engine::Strings::Split(ConfigPlayerPrefs::getString(CONFIGIDX::REMEMBERLESSON), "/");
  // A text with fewer than five entries is logged and left as stored; this method updates entries
  // but never lays out the setting.
  if (entries.size() < 5) return Debug::LogError("######## Array Index Exception");
  int index = row.LessonLevel - 1;
  // Levels count from 1. Level 0 has to stop here, before the index is cast to an unsigned type,
  // where -1 would become a huge number.
  if (index < 0) return Debug::LogError("######## Level index Exception");
  // A level above the five tabs has no entry to remember.
  if (index >= 5) return Debug::LogError("######## Level index Exception");
  // An entry is overwritten only if it already has two parts around a dot; anything else stays
  // untouched.
  if (Engine::Strings::Split(entries[static_cast<std::size_t>(index)], ".").size() != 2) return;
  entries[static_cast<std::size_t>(index)] =
      row.AppName.value_or("") + "." + LessonNumber(row.LessonNumID.value_or(""));
  // Entries beyond the fifth are dropped when the text is written back.
  entries.resize(5);
  ConfigPlayerPrefs::setString(CONFIGIDX::REMEMBERLESSON, Engine::Strings::Join("/", entries));
}

// ---- grid ------------------------------------------------------------------------------------

void MoreLessonGridInfo::LessonCard_initialization(int, const std::vector<LessonRow>& rows) {
  // Counts the cards really made, not the rows, so the height set at the end leaves no room for a
  // card that could not be created.
  int cards = 0;
  for (std::size_t a = 0; a < rows.size(); ++a) {
    Engine::GameObject* card = lessonCardPrefab ? lessonCardPrefab->Instantiate(transform()) : nullptr;
    if (!card) continue;
    ++cards;
    auto* info = card->GetComponent<MoreLessonListContentInfo>();
    if (info) info->list = list;
    // Offline mode recommends nothing; otherwise it is the card whose lesson id equals
    // `tryMeLesson`.
    bool recommended =
        !*CommonGlobalStateData::IsOfflineMode && rows[a].VazLessonMid == *GlobalStateData::tryMeLesson;
    if (recommended) {
      // Kept for callers that need to find the recommended card. The flag is true for row index 0
      // or 1, which is the top row of a two-column grid.
      recommandedCard_ = dynamic_cast<Engine::RectTransform*>(card->transform());
      recommandLessonInfo_ = info;
      isRecommandFirstandSecondCard_ = a < 2;
    }
    if (info) info->Initialization(rows[a], recommended);
  }
  FitRows(cards);
}

void MoreLessonGridInfo::FitRows(int cards) {
  auto* layout = GetComponent<Engine::GridLayoutGroup>();
  auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
  if (!layout || !rect) return;
  // The lower bound of 1 protects the division below from a column count of zero. A grid without a
  // fixed column count is taken to have two columns.
  int columns = layout->constraint == Engine::GridLayoutGroup::Constraint::FixedColumnCount
                    ? std::max(1, layout->constraintCount)
                    : 2;
  // Rounds up, so a last row that is only partly filled counts in full. Five cards in two columns
  // give (5 + 2 - 1) / 2 = 3 rows; with cells 270 high and gaps of 20 that is 3 * 270 + 2 * 20 =
  // 850, plus the padding.
  int rows = (cards + columns - 1) / columns;
  // The list stacks its objects by their own heights: a grid shorter than its rows lets the next
  // level's title and cards lie over its last cards.
  float height = static_cast<float>(layout->padding.vertical());
  // With no cards only the padding remains; the formula would otherwise subtract a gap.
  if (rows > 0)
    height +=
        static_cast<float>(rows) * layout->cellSize.y + static_cast<float>(rows - 1) * layout->spacing.y;
  rect->SetSizeDelta({rect->sizeDelta().x, height});
}

// ---- list ------------------------------------------------------------------------------------

MoreLessonListManager* MoreLessonListManager::Instance() { return instance->Get(); }

void MoreLessonListManager::Awake() {
  *instance = this;
  // Runs after the instance is set, so code called during the build can already find the list.
  Initialization();
}

void MoreLessonListManager::OnDestroy() {
  // Cleared only if it still points here; a newer list that has taken the place is kept.
  if (instance->Get() == this) *instance = nullptr;
}

void MoreLessonListManager::Initialization() {
  masterLessonInfoList_.clear();
  masterLessonInfoListBundle_.clear();
  lessonList_.clear();
  if (auto lessons = Orvane::MasterTableVazLesson::GetDic())
    for (const auto& [id, row] : *lessons) masterLessonInfoList_.push_back(row);
  if (auto* learning = LearningManager::Instance()) learning->GetLessonIndex();
  // Only neighbouring rows are joined. Rows in the order A, A, B, A give three groups, two of them
  // named A, so the table has to keep a level's lessons together. A new group receives its row at
  // once, which is why `front()` can be called on every group.
  for (const auto& row : masterLessonInfoList_) {
    if (masterLessonInfoListBundle_.empty() ||
        masterLessonInfoListBundle_.back().front().AppName != row.AppName)
      masterLessonInfoListBundle_.emplace_back();
    masterLessonInfoListBundle_.back().push_back(row);
  }
  Engine::Transform* parent = content ? content.Get() : transform();
  for (std::size_t i = 0; i < masterLessonInfoListBundle_.size(); ++i) {
    const auto& group = masterLessonInfoListBundle_[i];
    std::string name = group.front().AppName.value_or("");
    if (titlePrefab) {
      auto* title = titlePrefab->Instantiate(parent);
      // The suffix keeps the group's name inside the title's name, so the search in ShowLessonList
      // finds the title as well as its grid.
      title->SetName(name + "_Title");
      if (auto* info = title->GetComponent<MoreLessonTitleInfo>())
        info->Title_info_initialization(i == 0, group.front());
      lessonList_.push_back(title);
    }
    if (gridPrefab) {
      auto* grid = gridPrefab->Instantiate(parent);
      if (auto* info = grid->GetComponent<MoreLessonGridInfo>()) {
        // Must come before the cards are made, because the grid copies this reference into each
        // card as it creates it.
        info->list = this;
        info->LessonCard_initialization(static_cast<int>(i), group);
      }
      grid->SetName(name);
      lessonList_.push_back(grid);
    }
  }
  // The titles and grids were added behind it, so it has to be moved to the end again.
  if (underText) underText->SetAsLastSibling();
}

void MoreLessonListManager::ShowLessonList(const std::string& curriculum) {
  // This is a substring test: a text that occurs in the names of two levels shows both, and an
  // empty text shows everything.
  for (auto& item : lessonList_)
    if (item) item->SetActive(item->name().find(curriculum) != std::string::npos);
}

void MoreLessonListManager::OpenLessonPage(const LessonRow& row) {
  if (lessonPage) lessonPage->LessonPageInitialization(row, true);
}

// ---- templates -------------------------------------------------------------------------------

namespace LessonListTemplates {

std::shared_ptr<Engine::TemplateAsset> Title() {
  return std::make_shared<Engine::TemplateAsset>("Title", [](Engine::Transform* parent) {
    auto* rect = PopupSceneKit::MakeRect("Title", parent, {0, 0}, {1280, 100});
    auto* info = rect->gameObject()->AddComponent<MoreLessonTitleInfo>();
    info->lessonTitle = PopupSceneKit::MakeText("lessonTitle", rect, {0, 20}, {600, 60}, 40);
    info->level = PopupSceneKit::MakeText("level", rect, {0, -30}, {300, 40}, 28);
    // The row keeps its height in the list.
    rect->gameObject()->AddComponent<Engine::LayoutElement>()->preferredHeightValue = 100;
    return rect->gameObject();
  });
}

std::shared_ptr<Engine::TemplateAsset> Card() {
  return std::make_shared<Engine::TemplateAsset>("Card", [](Engine::Transform* parent) {
    auto* rect = PopupSceneKit::MakeRect("Card", parent, {0, 0}, {600, 270});
    auto* info = rect->gameObject()->AddComponent<MoreLessonListContentInfo>();
    info->bgImage = PopupSceneKit::MakeImage("bg", rect, {0, 0}, {600, 270});
    info->lessonTitle = PopupSceneKit::MakeText("lessonTitle", rect, {0, 35}, {560, 60}, 36);
    info->lessonTitle->alignment = Engine::TextAnchor::MiddleCenter;
    auto* badge = PopupSceneKit::MakeImage("lesson", rect, {-200, 100}, {160, 50});
    info->lesson = badge->gameObject();
    info->lessonText = PopupSceneKit::MakeText("lessonText", rect, {-200, 100}, {160, 50}, 24);
    info->lessonText->alignment = Engine::TextAnchor::MiddleCenter;
    // At 620 by 290 it reaches 10 units past the 600 by 270 card on every side, and that rim is
    // what stays visible.
    info->recommandEffect =
        PopupSceneKit::MakeImage("recommandEffect", rect, {0, 0}, {620, 290})->gameObject();
    // A glow around the card, behind it.
    info->recommandEffect->transform()->SetAsFirstSibling();
    info->clearIcon = PopupSceneKit::MakeImage("clearIcon", rect, {250, 100}, {60, 60})->gameObject();
    info->playButton = PopupSceneKit::MakeButton("playButton", rect, {120, -80}, {220, 80});
    info->playButtonText = info->playButton->GetComponentInChildren<Engine::Text>();
    // The play pill's mark sits in its left end: the label takes the rest.
    if (auto* label = info->playButtonText ? info->playButtonText->rectTransform() : nullptr) {
      // The label is 140 wide and centred 34 to the right, so it covers -36 to 104 of a button
      // that runs from -110 to 110.
      label->SetSizeDelta({140, 64});
      label->SetAnchoredPosition({34, 0});
    }
    info->keyWordButton = PopupSceneKit::MakeButton("keyWordButton", rect, {-160, -80}, {220, 80});
    return rect->gameObject();
  });
}

std::shared_ptr<Engine::TemplateAsset> Grid() {
  return std::make_shared<Engine::TemplateAsset>("Grid", [](Engine::Transform* parent) {
    // Two rows high until its cards are made: then as many rows as they take.
    auto* rect = PopupSceneKit::MakeRect("Grid", parent, {0, 0}, {1280, 580});
    auto* layout = rect->gameObject()->AddComponent<Engine::GridLayoutGroup>();
    // Two cells of 600 and a gap of 20 take 1220 of the 1280 units of width. FitRows reads these
    // same values, so a change here also changes the grid's height.
    layout->cellSize = {600, 270};
    layout->spacing = {20, 20};
    layout->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    layout->childAlignment = Engine::TextAnchor::UpperCenter;
    rect->gameObject()->AddComponent<MoreLessonGridInfo>()->lessonCardPrefab = Card();
    return rect->gameObject();
  });
}

}  // namespace LessonListTemplates

}  // namespace Lessons
