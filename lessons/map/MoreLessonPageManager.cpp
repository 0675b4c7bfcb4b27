/*
 * Fills the lesson page for one lesson and opens its exercises, its keyword and objectives popups,
 * and the box for failed downloads. LessonPageInitialization is the way in: it stores the lesson,
 * picks or creates the page object for the lesson's layout type, has that object fill its tiles
 * with the lesson's open pages, and then draws the progress gauge. Tiles are filled only after the
 * signed addresses of their bundles have been refreshed, and a tile whose lesson record is not
 * there yet waits for it in a routine. The layouts and the objectives popup's scene are built in
 * code and have to be registered before they are first asked for.
 */
#include "lessons/map/MoreLessonPageManager.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "appbase/services/AppServices.h"
#include "appbase/services/BundleStore.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/KeywordPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/resources/Resources.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/launch/DownloadQueue.h"
#include "lessons/learning/LearningManager.h"
#include "lessons/map/LessonCardFormat.h"
#include "lessons/map/MainManager.h"
#include "lessons/map/SignedUrlRefresher.h"
#include "lessons/state/ExerciseType.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "lessons/state/OfflineLessonPage.h"
#include "masterdata/tables/VazTables.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Lessons {

namespace {
Engine::PerWorld<Engine::Ref<MoreLessonPageManager>> instance;
// Carries the objectives popup's texts across the scene load: Show writes them, and the popup's
// Start reads them in the new scene.
struct PopupTexts {
  std::string lesson, title, body;
};
Engine::PerWorld<PopupTexts> popupTexts;

// Walks the whole page table and returns copies of the lesson's pages that are marked open, in the
// table's own order. The tiles and the gauge's total both come from here, so they count the same
// pages.
std::vector<LessonPageRow> OpenPagesOf(const std::string& lessonId) {
  std::vector<LessonPageRow> rows;
  if (auto dic = Orvane::MasterTableVazLessonPage::GetDic())
    for (const auto& [id, page] : *dic)
      if (page.ContentOpen == 1 && page.VazLessonMid.value_or("") == lessonId) rows.push_back(page);
  return rows;
}

// "a/b/c" gives "a". A path without a slash comes back whole, because `find` then returns `npos`
// and `substr` takes everything.
std::string FirstSegment(const std::string& path) { return path.substr(0, path.find('/')); }

// "rhyme2_pa_pisolation" -> "Phoneme Isolation": the activity's words without its curriculum.
std::string ActivityName(const std::string& identifier) {
  // Replacements for whole words, not parts of words; an empty replacement removes the word from
  // the name.
  static const std::pair<const char*, const char*> kWords[] = {{"pa", ""},
                                                               {"pidentity", "phoneme identity"},
                                                               {"pisolation", "phoneme isolation"},
                                                               {"on", "onset"},
                                                               {"cnv", "CVC"},
                                                               {"countandsort", "count and sort"},
                                                               {"activitiy", ""},
                                                               {"activity", ""},
                                                               {"spotthedifferences", "spot the differences"},
                                                               {"an", ""},
                                                               {"sgle", "single"},
                                                               {"images", ""}};
  // These words are skipped only at the front of an identifier. Once any other word has been met,
  // even one that the table above removes, a later "sound" or "read" stays in the name.
  static const char* kFamilies[] = {"rhyme", "rhyme2", "zentri", "zentri2", "talk",
                                    "sound", "read",   "common", "nature",  "stem"};
  std::vector<std::string> words;
  std::size_t at = 0;
  bool leading = true;
  while (at <= identifier.size()) {
    // `min` turns "no more underscores" into the end of the text. Without it `end + 1` would wrap
    // round to 0 and the loop would start over for ever.
    std::size_t end = std::min(identifier.find('_', at), identifier.size());
    std::string word = identifier.substr(at, end - at);
    at = end + 1;
    // Two underscores in a row, or one at either end, produce an empty piece.
    if (word.empty()) continue;
    if (leading && std::find_if(std::begin(kFamilies), std::end(kFamilies),
                                [&](const char* f) { return word == f; }) != std::end(kFamilies))
      continue;
    leading = false;
    for (const auto& [from, to] : kWords)
      if (word == from) word = to;
    if (!word.empty()) words.push_back(word);
  }
  // An identifier such as "rhyme_pa_activity" loses all its words and gives an empty name; the
  // return also protects the access to `name[0]` below.
  if (words.empty()) return {};
  std::string name;
  for (const auto& word : words) name += (name.empty() ? "" : " ") + word;
  // Only the first letter of the whole name is raised: "phoneme isolation" becomes "Phoneme
  // isolation". The cast to unsigned matters because `toupper` is undefined for negative character
  // values.
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

// The book mark of a book page's icon: an open book.
std::shared_ptr<Engine::Sprite> BookMark() {
  using EngineCore::UI::PixelPainter;
  return EngineCore::UI::Theme::DrawnSprite("lessonpage/book_mark", 96, 96, [](PixelPainter& p) {
    const Engine::Color cover{0.85f, 0.33f, 0.22f, 1}, paper{1, 0.98f, 0.92f, 1};
    p.RoundedBox({8, 16, 80, 64}, 8, cover);
    // The two pages stop at 46 and start again at 50, so a strip of the cover shows between them
    // as the spine.
    const Engine::Vector2 left[] = {{14, 24}, {46, 20}, {46, 76}, {14, 80}};
    const Engine::Vector2 right[] = {{50, 20}, {82, 24}, {82, 80}, {50, 76}};
    p.Polygon(left, paper);
    p.Polygon(right, paper);
    // Each text line shifts by 2 towards the spine, mirrored on the two pages, to go with their
    // slanted edges.
    for (float y : {40.0f, 52.0f, 64.0f}) {
      p.Line({20, y}, {40, y - 2}, 3, {0.6f, 0.6f, 0.65f, 1});
      p.Line({56, y - 2}, {76, y}, 3, {0.6f, 0.6f, 0.65f, 1});
    }
  });
}

// The exercise type the page's activity identifier names; none when it names no type.
ExerciseType TypeOf(const LessonPageRow& row) {
  // A missing or unknown identifier is no error: the page becomes an ordinary coloured tile.
  return Engine::EnumParse<ExerciseType>(row.ActivityIdentifier.value_or("")).value_or(ExerciseType::none);
}

}  // namespace

// ---- icon ------------------------------------------------------------------------------------

void MoreLessonPageExerciseInfo::Start() {
  if (!exerciseButton) return;
  Engine::Ref<MoreLessonPageExerciseInfo> self = this;
  exerciseButton->onClick.RemoveAllListeners();
  exerciseButton->onClick.AddListener([self] {
    if (self) self->OnExerciseButtonClicked();
  });
}

void MoreLessonPageExerciseInfo::OnDisable() {
  // A tile that was hidden while its button was switched off can be pressed again when it comes
  // back.
  if (exerciseButton) exerciseButton->SetInteractable(true);
}

void MoreLessonPageExerciseInfo::InitializeRestItems(const LessonPageRow* row, const LessonDataInfo* record,
                                                     const std::string& colour) {
  // Without a row or a record nothing is touched, and a tile that the layout has hidden stays
  // hidden.
  if (!row || !record) return;
  if (row->ContentOpen != 0) gameObject()->SetActive(true);
  if (clearIcon) clearIcon->SetActive(false);
  // Set in offline mode only: a page with `StreamOpen` 1 needs streaming and cannot be played
  // there, so a tap shows a message instead.
  if (*CommonGlobalStateData::IsOfflineMode) isPossible = row->StreamOpen != 1;
  if (record->IsClearExercise(row->VazLessonPageMid) && clearIcon) clearIcon->SetActive(true);
  // The click handler hands this lower-case form of the id to GoToExercise.
  exercisePageMid = Engine::Strings::ToLower(row->VazLessonPageMid);
  gameObject()->SetName(Engine::Format("{0}_{1}_{2}", row->VazLessonMid.value_or(""),
                                       row->ActivityIdentifier.value_or(""), row->ContentIndex));
  // The path has to match the object names given in the layout template; if nothing is found
  // there, the tile goes without a caption.
  if (auto* label = transform()->Find("NameBar/Name"))
    if (auto* text = label->GetComponent<Engine::Text>())
      text->SetText(ActivityName(row->ActivityIdentifier.value_or("")));
  if (thumbNail) {
    // The grey stands in until a picture is found. It has to turn white before the picture is
    // shown, because an image's colour tints its sprite.
    thumbNail->SetColor(vazGray);
    thumbNail->SetSprite(nullptr);
    if (auto sprite = ::Resources::Load<Engine::Sprite>(row->ContentThumb.value_or(""))) {
      thumbNail->SetColor(Engine::Color::white());
      thumbNail->SetSprite(sprite);
    }
  }
  const ExerciseType type = TypeOf(*row);
  // Songs and books are told apart by a small mark and have no activity colour. Every other type
  // hides both marks and takes a background whose sprite name ends in the colour, so "blue" loads
  // "skyloft_btn_exercise_bg_blue".
  if (type == ExerciseType::song || type == ExerciseType::book) {
    SetIconState(static_cast<int>(type));
  } else if (playIcon) {
    for (auto& mark : icon)
      if (mark) mark->SetActive(false);
    EngineExtension::ChangeSprite(
        playIcon.Get(), EngineExtension::LoadSprite(Engine::Format("skyloft_btn_exercise_bg_{0}", colour)));
  }
}

void MoreLessonPageExerciseInfo::SetIconState(int exerciseType) {
  // Mark 0 belongs to type number 10 and mark 1 to type number 11; any other number hides them
  // all. The order in which the template fills `icon` has to agree with this.
  for (std::size_t i = 0; i < icon.size(); ++i)
    if (icon[i]) icon[i]->SetActive((exerciseType == 10 && i == 0) || (exerciseType == 11 && i == 1));
}

void MoreLessonPageExerciseInfo::OnExerciseButtonClicked() {
  if (!isPossible) {
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("POPUP_OFFLINE_STREAMING_CONTENT"),
                                    nullptr);
    return;
  }
  // The callback holds its own copy of the id and not the tile, so it still works if the tile is
  // gone by the time it runs.
  std::string page = exercisePageMid;
  EngineExtension::PlayOneShotSound("sound_button", "Sounds", 0, [page] {
    if (auto* learning = LearningManager::Instance()) learning->GoToExercise(page);
  });
}

// ---- layout ----------------------------------------------------------------------------------

std::optional<float> MoreLessonPageInfo::HeightFor(const std::string& layoutName, int n) {
  // The height steps up once the tiles need more room: in TYPE_1 seven pages get 550 and eight get
  // 780. A layout not named here returns nothing and keeps the size it has.
  if (layoutName == "TYPE_1") return n > 7 ? 780.0f : 550.0f;
  if (layoutName == "TYPE_4") return n > 10 ? 1385.0f : 910.0f;
  if (layoutName == "TYPE_5") return n > 9 ? 1050.0f : 835.0f;
  return std::nullopt;
}

void MoreLessonPageInfo::NEW_PageType_initialization(const std::string& layoutName,
                                                     const std::vector<LessonPageRow>& rows,
                                                     const std::vector<std::string>& colours) {
  // The offline home fills its own layouts; without it the map's page serves the offline mode.
  if (*CommonGlobalStateData::IsOfflineMode && IOfflineLessonPage::Shown()) return;
  // Logged but not fatal: the count below becomes 0, and no tile is filled.
  if (exerciseIconList.empty()) Debug::LogError("exerciseIconList is null or empty.");
  // Every tile is hidden first, since the layout object is reused and the last lesson may have
  // filled more tiles than this one will.
  for (auto& icon : exerciseIconList)
    if (icon) icon->gameObject()->SetActive(false);
  // The smaller of the two counts: twenty pages on eighteen tiles show the first eighteen.
  int n = static_cast<int>(std::min(exerciseIconList.size(), rows.size()));
  if (auto height = HeightFor(layoutName, n))
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) rect->SetSizeDelta({1280, *height});
  // One name per filled tile, in tile order, with repeats kept. A page without a thumbnail path
  // adds an empty name.
  bundleNames.clear();
  for (int i = 0; i < n; ++i)
    bundleNames.push_back(FirstSegment(rows[static_cast<std::size_t>(i)].ContentThumb.value_or("")));
  Engine::Ref<MoreLessonPageInfo> self = this;
  if (n > 0) {
    // Made once and then reused for each lesson. It takes no touches, so it cannot block the tiles
    // it lies over.
    if (!loadingText) {
      loadingText = PopupSceneKit::MakeText("LoadingText", transform(), {0, 0}, {900, 80}, 40);
      loadingText->raycastTarget = false;
    }
    loadingText->SetText(CommonExtension::ToLocalizedText("COMMON_LOADING"));
    loadingText->gameObject()->SetActive(true);
  }
  // The callback may run long after this method has returned, so it owns copies of the rows and
  // colours and first checks that the layout still exists.
  ISignedUrlRefresher::Refresh(bundleNames, [self, rows, colours, n] {
    if (!self) return;
    if (self->loadingText) self->loadingText->gameObject()->SetActive(false);
    // Moves on only for ordinary pages. With the colours red and blue, the pages activity, song,
    // activity, activity get red, none, blue and red.
    std::size_t colourAt = 0;
    for (int i = 0; i < n; ++i) {
      // The guard is set around each tile, so a row that throws costs only its own tile and the
      // rest are still filled.
      try {
        const LessonPageRow& row = rows[static_cast<std::size_t>(i)];
        auto* icon = self->exerciseIconList[static_cast<std::size_t>(i)].Get();
        if (!icon) continue;
        LessonSession::ChooseLesson(row.VazLessonMid.value_or(""));
        std::string colour;
        const ExerciseType type = TypeOf(row);
        if (type == ExerciseType::song) {
          if (self->thumbnailSongViedo) self->thumbnailSongViedo->SetActive(false);
          if (self->thumbnailSongVideoMask) self->thumbnailSongVideoMask->SetActive(false);
        } else if (type == ExerciseType::book) {
          if (self->thumbnailBookGif) self->thumbnailBookGif->SetActive(false);
        } else if (colours.empty()) {
          Debug::LogError("bgColor.Count = 0");
        } else {
          // The entries may have spaces around them, which would otherwise end up in the sprite's
          // name.
          colour = Engine::Strings::Trim(colours[colourAt % colours.size()]);
          colourAt = (colourAt + 1) % colours.size();
        }
        IDataController* store = LessonRoot::DataController();
        const LessonDataInfo* record = store ? store->GetDataInfo(row.VazLessonMid.value_or("")) : nullptr;
        // With the record at hand the tile is filled now. Otherwise a routine waits for it, run by
        // the learning manager and not by this page.
        if (record)
          icon->InitializeRestItems(&row, record, colour);
        else if (auto* learning = LearningManager::Instance())
          learning->StartRoutine(self->FillWhenLoaded(row, icon, colour));
      } catch (const std::exception& e) {
        Debug::LogException(e);
      }
    }
  });
}

Engine::Routine MoreLessonPageInfo::FillWhenLoaded(LessonPageRow row, MoreLessonPageExerciseInfo* icon,
                                                   std::string colour) {
  // The row and the colour are taken by value because the routine outlives the loop that started
  // it. The tile is held by a checked reference, since it may be destroyed during the wait.
  Engine::Ref<MoreLessonPageExerciseInfo> target = icon;
  std::string lesson = row.VazLessonMid.value_or("");
  // Looks up both controller and record anew on each call, so no pointer is kept from one frame to
  // the next.
  auto record = [lesson]() -> const LessonDataInfo* {
    IDataController* store = LessonRoot::DataController();
    return store ? store->GetDataInfo(lesson) : nullptr;
  };
  while (!record()) co_await Engine::NextFrame();
  if (target) target->InitializeRestItems(&row, record(), colour);
}

void MoreLessonPageInfo::OnDestroy() {
  // In offline mode the delayed action and the download queue are left alone. Otherwise both are
  // reset, so that neither calls back on behalf of a page that is gone.
  if (*CommonGlobalStateData::IsOfflineMode) return;
  LessonRoot::StopDelayAction();
  if (auto* queue = IDownloadQueue::Current()) queue->SetOnStartDownload(nullptr);
}

// ---- page ------------------------------------------------------------------------------------

MoreLessonPageManager* MoreLessonPageManager::Instance() { return instance->Get(); }

void MoreLessonPageManager::Awake() { *instance = this; }

void MoreLessonPageManager::OnDestroy() {
  // A manager that has since taken this one's place must not be cleared by the old one's end.
  if (instance->Get() == this) *instance = nullptr;
}

std::string MoreLessonPageManager::DownloadFailureText(const std::string& error) {
  // The tests look for exact, case-sensitive pieces of the message, and the first match wins. Any
  // other error gets the general network text with the message in small type beneath it; an empty
  // message gets that text alone.
  if (error.find("not found") != std::string::npos)
    return CommonExtension::ToLocalizedText("POPUP_FILE_DOESNOT_EXIST");
  if (error.find("Disk full") != std::string::npos)
    return CommonExtension::ToLocalizedText("STORAGE_CAPACITY");
  std::string text = CommonExtension::ToLocalizedText("DNS_FAILURE");
  if (!error.empty()) text = Engine::Format("{0}\n<size=24>({1})</size>", text, error);
  return text;
}

void MoreLessonPageManager::ShowDownloadFailureBox() {
  // The queue may report a failure after the page manager is gone; then no box appears.
  if (!Instance()) return;
  const auto* store = IBundleStore::Current();
  MessageBoxPopup::ShowMessageBox(DownloadFailureText(store ? store->ErrorMessage() : std::string()),
                                  [] { LessonRoot::ReStartApplication(); });
}

void MoreLessonPageManager::Start() {
  // The handler captures nothing and goes through a static method that looks the instance up
  // again, so it may stay in the queue longer than this object lives.
  if (auto* queue = IDownloadQueue::Current()) queue->SetOnFailDownload([] { ShowDownloadFailureBox(); });
  if (lessonInfoButton) {
    Engine::Ref<MoreLessonPageManager> self = this;
    lessonInfoButton->onClick.AddListener([self] {
      if (self) self->OnClickLessonInfo();
    });
  }
}

std::string MoreLessonPageManager::GetLessonNumLocalization() const {
  // Reads the stored lesson, so it gives the right number only after LessonPageInitialization has
  // set it.
  return CommonExtension::ToLocalizedText("COMMON_TITLE_LESSON_PAGE") + " " +
         LessonNumber(lessonInfo_.LessonNumID.value_or(""));
}

// Switches the page to another lesson, and can be called again for each lesson opened. The stored
// lesson is set first because the number label, the gauge and the info popup read it and not the
// argument.
void MoreLessonPageManager::LessonPageInitialization(const LessonRow& row, bool fromList) {
  lessonInfo_ = row;
  LessonSession::ShowLessonPages();
  if (map) {
    map->currentPageMid = row.VazLessonMid;
    map->GoToMoreLessonPage(row.VazLessonMid, fromList);
  }
  if (lessonOftheDayTitle) lessonOftheDayTitle->SetActive(false);
  if (appTitle) appTitle->SetActive(true);
  if (appTitleText) {
    // The width is measured from the text just set, so these two steps cannot change places.
    appTitleText->SetText(row.AppName.value_or(""));
    appTitleText->rectTransform()->SetSizeDelta({appTitleText->preferredWidth(), 60});
  }
  if (lesosnPageLevelText)
    lesosnPageLevelText->SetText(CommonExtension::ToLocalizedText("COMMON_BASIC_LEVEL") +
                                 Engine::Format(" {0}", row.LessonLevel));
  if (lesosnNumText) lesosnNumText->SetText(GetLessonNumLocalization());
  // Layout type 4 gives "TYPE_4", which serves as the key of the page cache, as the end of the
  // resource name and as the name that HeightFor tests.
  std::string layout = "TYPE_" + std::to_string(row.LayoutType);
  // Each layout is created once and kept for later lessons of the same type. An entry whose object
  // has been destroyed reads as null and is created again below.
  auto found = pageTypeDic_.find(layout);
  currentPage_ = found != pageTypeDic_.end() ? found->second : nullptr;
  // Hides every cached layout, so the last lesson's page does not stay on show beside the new one.
  for (auto& [name, page] : pageTypeDic_)
    if (page) page->gameObject()->SetActive(false);
  auto rows = OpenPagesOf(row.VazLessonMid);
  if (!currentPage_) {
    auto asset = ::Resources::Load<Engine::TemplateAsset>("MainLessonType/" + layout);
    Engine::GameObject* made =
        asset ? asset->Instantiate(pageContent ? pageContent.Get() : transform()) : nullptr;
    if (made) {
      currentPage_ = made->GetComponent<MoreLessonPageInfo>();
      made->transform()->SetSiblingIndex(2);
      pageTypeDic_[layout] = currentPage_;
    } else {
      // The page then has no tiles, but its titles, keyword button and gauge are still set up
      // below.
      Debug::LogError("not load resource : MainLessonType/" + layout);
    }
  }
  if (currentPage_) {
    currentPage_->gameObject()->SetActive(true);
    currentPage_->NEW_PageType_initialization(layout, rows, row.ColorActivity);
  }
  if (lessonPageTitle) {
    lessonPageTitle->SetText(row.LessonName.value_or(""));
    lessonPageTitle->rectTransform()->SetSizeDelta({lessonPageTitle->preferredWidth(), 60});
  }
  if (lessonPageKeywordButton) {
    Engine::Ref<MoreLessonPageManager> self = this;
    LessonRow copy = row;
    // The button is shared by all lessons. Without this, one tap would also open the keywords of
    // each lesson shown before.
    lessonPageKeywordButton->onClick.RemoveAllListeners();
    lessonPageKeywordButton->onClick.AddListener([self, copy] {
      if (self) self->OnClickedKeywordPopupButton(copy);
    });
  }
  ShowLessonGauge();
  // Brings the content back to its start, so the scroll position of the previous lesson is not
  // carried over.
  if (pageContent) pageContent->SetLocalPosition({0, 0, 0});
  if (map) map->OnClickedNaviTabToggle(true);
}

float MoreLessonPageManager::GaugePosition(int cleared, int total) {
  // A lesson without open pages stands at the start and avoids a division by zero. Otherwise the
  // position is the cleared share of the full width: 3 of 12 gives a quarter. More cleared than
  // open pages stops at the full width.
  if (total <= 0) return 0;
  return std::min(kGaugeWidth / static_cast<float>(total) * static_cast<float>(cleared), kGaugeWidth);
}

void MoreLessonPageManager::ShowLessonGauge() {
  // The lesson comes from the shared state and not from `lessonInfo_`, so it has to be the chosen
  // lesson by the time this runs. The level that selects the bar and the colour does come from
  // `lessonInfo_`.
  const std::string& lesson = *GlobalStateData::vaz_lesson_mid;
  int total = static_cast<int>(OpenPagesOf(lesson).size());
  IDataController* store = LessonRoot::DataController();
  const LessonDataInfo* record = store ? store->GetDataInfo(lesson) : nullptr;
  // No record yet counts as nothing cleared, so the gauge starts at zero.
  int cleared = record ? record->ClearExerciseCount() : 0;
  float x = GaugePosition(cleared, total);
  int index = lessonInfo_.LessonLevel - 1;
  // There is one bar per level, level 1 at index 0. Only the bar of this lesson's level is shown
  // and moved; a level without a bar hides them all.
  for (std::size_t i = 0; i < lessonGauge.size(); ++i) {
    if (!lessonGauge[i]) continue;
    bool shown = static_cast<int>(i) == index;
    lessonGauge[i]->gameObject()->SetActive(shown);
    if (shown) lessonGauge[i]->SetAnchoredPosition({x, 0});
  }
  if (lessonBarArrow) lessonBarArrow->SetAnchoredPosition({x, 20});
  // A level outside the five colours keeps the text's colour.
  if (gaugeText) {
    gaugeText->SetText(Engine::Format("{0}/{1}", cleared, total));
    // A colour text that does not parse turns white, which is a different case from a level
    // outside the list.
    if (index >= 0 && index < static_cast<int>(gaugeTextColor.size()))
      gaugeText->SetColor(
          ParseHtmlColor(gaugeTextColor[static_cast<std::size_t>(index)]).value_or(Engine::Color::white()));
  }
}

void MoreLessonPageManager::OnClickedKeywordPopupButton(const LessonRow& row) {
  KeywordPopup::Show(GetLessonNumLocalization(), row.LessonName.value_or(""), row.Keyword,
                     HtmlColorAt(row.ColorInfo, 0), HtmlColorAt(row.ColorInfo, 1));
}

void MoreLessonPageManager::OnClickLessonInfo() {
  auto objectives = Orvane::MasterTableVazLessonObjectives::GetInfo(lessonInfo_.VazLessonMid);
  std::string text;
  // A lesson without objectives still opens the popup, with an empty body.
  if (objectives) {
    switch (*LocalizedTextManager::systemLanguage) {
      case Engine::SystemLanguage::Indonesian:
        text = objectives->IDID.value_or("");
        break;
      case Engine::SystemLanguage::Korean:
        text = objectives->KoKr.value_or("");
        break;
      case Engine::SystemLanguage::Vietnamese:
        text = objectives->ViVi.value_or("");
        break;
      // Every language without its own case reads the English text.
      default:
        text = objectives->EnUs.value_or("");
    }
  }
  LessonInfoPopup::Show(GetLessonNumLocalization(), lessonInfo_.LessonName.value_or(""), text);
}

// ---- objectives popup ------------------------------------------------------------------------

void LessonInfoPopup::Show(std::string lesson, std::string title, std::string body) {
  *popupTexts = {std::move(lesson), std::move(title), std::move(body)};
  // The texts have to be stored before this call, because the popup reads them as it starts.
  // Loading additively keeps the map's scene in place underneath.
  Engine::SceneManager::LoadScene(kSceneName, Engine::LoadSceneMode::Additive);
}
std::string LessonInfoPopup::LessonString() { return popupTexts->lesson; }
std::string LessonInfoPopup::TitleString() { return popupTexts->title; }
std::string LessonInfoPopup::BodyString() { return popupTexts->body; }

void LessonInfoPopup::Start() {
  if (lessonText) lessonText->SetText(popupTexts->lesson);
  if (titleText) titleText->SetText(popupTexts->title);
  if (bodyText) bodyText->SetText(popupTexts->body);
}

void LessonInfoPopup::OnClickClose() {
  // The scene is unloaded asynchronously, so the popup is hidden first to vanish at the tap.
  gameObject()->SetActive(false);
  Engine::SceneManager::UnloadSceneAsync(kSceneName);
}

// ---- templates -------------------------------------------------------------------------------

namespace LessonPageTemplates {

void Register() {
  // Registers TYPE_1 to TYPE_5 under the same names that LessonPageInitialization puts together.
  // All five share one arrangement of tiles, and HeightFor sets some of them apart by height.
  for (int type = 1; type <= 5; ++type) {
    std::string name = "TYPE_" + std::to_string(type);
    Engine::Resources::Register(
        "MainLessonType/" + name,
        std::make_shared<Engine::TemplateAsset>(name, [name](Engine::Transform* parent) {
          auto* rect = PopupSceneKit::MakeRect(name, parent, {0, 0}, {1280, 550});
          auto* layout = rect->gameObject()->AddComponent<MoreLessonPageInfo>();
          // Six tiles a row inside the page's 1280 units, in as many rows as the longest lesson needs
          // (the page grows past ten pages and scrolls); the tiles a lesson does not use stay hidden.
          for (int i = 0; i < 18; ++i) {
            namespace Theme = EngineCore::UI::Theme;
            // Six columns 212 apart and rows 220 apart, filled from the left and then downwards.
            // Tile 7 is in column 1 of row 1, at x = -530 + 212 = -318 and y = 270 - 220 = 50.
            auto* button = PopupSceneKit::MakeButton(
                "Icon" + std::to_string(i), rect,
                {-530.0f + 212.0f * static_cast<float>(i % 6), 270.0f - 220.0f * static_cast<float>(i / 6)},
                {200, 200});
            auto* icon = button->gameObject()->AddComponent<MoreLessonPageExerciseInfo>();
            icon->exerciseButton = button;
            // The tile takes the activity's colour; its picture and name lie on it.
            icon->playIcon = button->GetComponent<Engine::Image>();
            icon->thumbNail = PopupSceneKit::MakeImage("Thumb", button->transform(), {0, 25}, {120, 120});
            icon->thumbNail->preserveAspect = true;
            // The pictures and the name bar lie over the button, so they must let touches through
            // to it.
            icon->thumbNail->raycastTarget = false;
            // "NameBar" and the "Name" inside it are looked up by these names when a tile is
            // filled; renaming either one loses the caption.
            auto* nameBar = PopupSceneKit::MakePanel("NameBar", button->transform(), {0, -74}, {196, 44});
            nameBar->raycastTarget = false;
            PopupSceneKit::MakeText("Name", nameBar->transform(), {0, 0}, {190, 40}, 20)->alignment =
                Engine::TextAnchor::MiddleCenter;
            auto* song = PopupSceneKit::MakeImage("song", button->transform(), {-78, 72}, {44, 44});
            song->SetSprite(Theme::IconSprite(Theme::Icon::Play));
            auto* book = PopupSceneKit::MakeImage("book", button->transform(), {-78, 72}, {44, 44});
            book->SetSprite(BookMark());
            // Song first, then book, as SetIconState expects. Both marks sit in the same corner,
            // which works because at most one of them is shown.
            icon->icon = {song->gameObject(), book->gameObject()};
            song->raycastTarget = book->raycastTarget = false;
            auto* clear = PopupSceneKit::MakeImage("clear", button->transform(), {78, 72}, {44, 44});
            clear->SetSprite(Theme::IconSprite(Theme::Icon::Star));
            clear->SetColor(Theme::kAccent);
            clear->raycastTarget = false;
            icon->clearIcon = clear->gameObject();
            // The order of this list decides which page goes into which tile.
            layout->exerciseIconList.push_back(icon);
          }
          return rect->gameObject();
        }));
  }
  Engine::SceneManager::RegisterScene(LessonInfoPopup::kSceneName, [](Engine::Scene) {
    auto* root = PopupSceneKit::MakeCanvas("LessonInfoPopup");
    auto* panel = PopupSceneKit::MakePanel("Panel", root, {0, 0}, {1000, 700});
    // The component sits on the canvas root, so hiding its object on close takes the whole popup
    // away and not just the panel.
    auto* popup = root->gameObject()->AddComponent<LessonInfoPopup>();
    popup->lessonText = PopupSceneKit::MakeText("lessonText", panel->transform(), {0, 280}, {800, 60}, 32);
    popup->titleText = PopupSceneKit::MakeText("titleText", panel->transform(), {0, 200}, {800, 80}, 44);
    popup->bodyText = PopupSceneKit::MakeText("bodyText", panel->transform(), {0, -50}, {900, 400}, 32);
    auto* close = PopupSceneKit::MakeButton("CloseButton", panel->transform(), {420, 300}, {100, 100});
    EngineCore::UI::Theme::SetIcon(close, EngineCore::UI::Theme::Icon::Close);
    Engine::Ref<LessonInfoPopup> self = popup;
    close->onClick.AddListener([self] {
      if (self) self->OnClickClose();
    });
  });
}

}  // namespace LessonPageTemplates

}  // namespace Lessons
