/*
 * Builds and fills a weekly report panel for the current child profile: time spent this week and
 * last, one favourite book, one favourite song and the date of the figures. BuildScene creates the
 * objects, Awake picks the launcher or single-app layout and wires the buttons, and Start sends
 * the first request. Every request goes through InitDashBoard, and its answer through
 * ResponseDashboard, which writes the texts and pictures. In the launcher layout a toggle repeats
 * that path for another app. This relies on levelObj and dashboardInfoList sharing one row order,
 * and on selectAppName being set before the answer arrives.
 */
#include "app/dashboard/HoplarkDashboard.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/links/UrlSchemeManager.h"
#include "appbase/services/ChildProfile.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/KidLockPopup.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "masterdata/tables/AppTables.h"
#include "masterdata/tables/CatalogueTables.h"
#include "masterdata/tables/CourseTables.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/device/Application.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "web/WebRequestManager.h"
#include "web/WebServerManager.h"

namespace {

std::string Localized(std::string_view key) { return CommonExtension::ToLocalizedText(key); }

// Scene references may be unset, so a null text is skipped here and callers can pass fields
// straight in.
void SetText(Engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetActive(Engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

std::string Lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::shared_ptr<Engine::Sprite> LoadSprite(const std::string& path) {
  return Engine::Resources::Load<Engine::Sprite>(path);
}

// The picture at `path`, else the theme's icon.
std::shared_ptr<Engine::Sprite> LoadSprite(const std::string& path, EngineCore::UI::Theme::Icon icon) {
  auto sprite = LoadSprite(path);
  return sprite ? sprite : EngineCore::UI::Theme::IconSprite(icon);
}

// The trailing number of a picture's name ("g_ic_pa_chimg_2" -> 2), or -1.
int PictureNumber(const std::string& name) {
  // A name without an underscore, or with nothing after the last one, has no number. A single
  // non-digit in the tail also gives -1, so "img_2b" is not read as 2.
  auto at = name.find_last_of('_');
  if (at == std::string::npos || at + 1 == name.size()) return -1;
  int number = 0;
  for (char c : name.substr(at + 1)) {
    if (c < '0' || c > '9') return -1;
    // Builds the number digit by digit: for "_12" it is 1 after the first character and 1 * 10 + 2
    // = 12 after the second.
    number = number * 10 + (c - '0');
  }
  return number;
}

// The avatar named `key` among `pictures`, else the one of the same number (the sheets number their
// avatars alike), else the first.
std::shared_ptr<Engine::Sprite> AvatarOf(const std::vector<std::shared_ptr<Engine::Sprite>>& pictures,
                                         const std::string& key) {
  // The exact name is tried over the whole list first, so a same-numbered picture that comes
  // earlier cannot win over the right one.
  for (const auto& sprite : pictures)
    if (sprite && sprite->name() == key) return sprite;
  // The test for number >= 0 below matters because PictureNumber gives -1 for any name without a
  // number. Without it, a key with no number would match the first picture that has none either.
  int number = PictureNumber(key);
  for (const auto& sprite : pictures)
    if (sprite && number >= 0 && PictureNumber(sprite->name()) == number) return sprite;
  return pictures.empty() ? nullptr : pictures.front();
}

// An app's picture in the dashboard's rows: a character of the kit, the same one for an app each time.
std::shared_ptr<Engine::Sprite> AppPicture(const std::string& appId) {
  // A hash of the identifier picks the character, so nothing has to be stored to keep the choice
  // stable. "ab" gives 97 * 31 + 98 = 3105, taken modulo the number of names. Unsigned arithmetic
  // wraps on long identifiers, which is well defined. The name list must not be empty, and
  // changing its order or length changes the pictures.
  const auto& names = EngineCore::UI::Theme::CharacterNames();
  unsigned sum = 0;
  for (unsigned char c : appId) sum = sum * 31 + c;
  return EngineCore::UI::Theme::CharacterSprite(names[sum % names.size()]);
}

// The app-identification row whose Google or Apple identifier is this app's package.
std::shared_ptr<const Orvane::MasterInfoAppIdentification> OwnIdentificationRow(bool needLogo) {
  // Returns the first row in table order that matches on either store's identifier, or null if the
  // table is missing or no row fits.
  auto rows = Orvane::MasterTableAppIdentification::GetDic();
  if (!rows) return nullptr;
  std::string own = Engine::Application::Identifier();
  for (const auto& [key, row] : *rows) {
    if (Orvane::TextOrEmpty(row.IdentificationGoogle) != own &&
        Orvane::TextOrEmpty(row.IdentificationApple) != own)
      continue;
    // With needLogo set, a matching row whose logo cannot be loaded is passed over and the search
    // goes on, so a later row for the same package can still supply one. Awake builds the same
    // path from the row it gets, so the two formats must stay alike.
    if (needLogo &&
        !LoadSprite(Engine::Format("dashboard_logo_icon/g_img_{0}", Lower(row.AppIdentificationMid))))
      continue;
    // The loop sees the row by reference inside the table, so it is fetched again by key to hand
    // out a shared pointer.
    return Orvane::MasterTableAppIdentification::GetInfo(key);
  }
  return nullptr;
}

}  // namespace

// ---- figures ----

std::optional<HoplarkDashboard::TimeSpentText> HoplarkDashboard::TimeSpent(int64_t milliseconds) {
  // A negative time means there is nothing to show. ApplyTimeSpent then leaves its two texts
  // alone.
  if (milliseconds < 0) return std::nullopt;
  // The products with the factors as stored: exactly an hour is just below 1 hour (60 minutes).
  double m = static_cast<double>(milliseconds);
  double days = m * day_convert, hours = m * hr_convert, minutes = m * min_convert;
  // Rounding comes after the unit is chosen. A time of 23 hours 42 minutes is 0.99 days, so it is
  // counted in hours, and 23.7 is then shown as 24 hours, not as 1 day. The cast to an integer
  // keeps std::to_string from printing decimals.
  auto shown = [](double value, const char* key) {
    return TimeSpentText{std::to_string(static_cast<int64_t>(Engine::Round(value))), key};
  };
  // The largest unit that reaches 1 wins, so the order from days to minutes matters: 30 hours is
  // 1.25 days and stops here. Anything under a minute falls through to "0" minutes, and is not
  // rounded up.
  if (days >= 1) return shown(days, "KIDSAPP_DASHBOARD_DAY");
  if (hours >= 1) return shown(hours, "KIDSAPP_DASHBOARD_HOUR");
  if (minutes >= 1) return shown(minutes, "KIDSAPP_DASHBOARD_MIN");
  return TimeSpentText{"0", "KIDSAPP_DASHBOARD_MIN"};
}

std::string HoplarkDashboard::ShortenTitle(const std::string& name, int limit) {
  // A title one character over the limit is kept whole, since cutting it would save nothing. With
  // a limit of 10, 11 characters stay as they are and 12 become the first 10 plus "...". Length
  // and cut both go through the Utf8 helpers, so a multi-byte character is not split. The limit
  // must not be negative.
  if (Engine::Utf8::Length(name) > static_cast<size_t>(limit) + 1)
    return Engine::Format("{0}...", Engine::Utf8::Substring(name, 0, static_cast<size_t>(limit)));
  return name;
}

std::string HoplarkDashboard::WeekLabelText(Engine::DateTime today, Engine::DayOfWeek firstDayOfWeek) {
  // The culture's first day of the week, moved on by one day (Sunday 0 to Saturday 6).
  int shift = static_cast<int>(firstDayOfWeek) - static_cast<int>(today.GetDayOfWeek()) + 1;
  // With Sunday as the first day (0) and today a Wednesday (3), the shift is 0 - 3 + 1 = -2, so
  // the range starts on Monday. Six more days end it on Sunday, because both ends are part of the
  // label.
  Engine::DateTime start = today.Date().AddDays(shift);
  Engine::DateTime end = start.AddDays(6);
  return Engine::Format("{0} - {1}", start.ToString("yyyy. MM. dd"), end.ToString("yyyy. MM. dd"));
}

bool HoplarkDashboard::IsLauncherLayout() {
  // Compares the values, not the pointers. The methods ask this anew each time instead of keeping
  // the answer, so both identifiers should stay put while the panel is open or its parts will
  // disagree on the layout.
  return *CommonGlobalStateData::appIdentificationMid ==
         *CommonGlobalStateData::launcher_appIdentificationMid;
}

std::string HoplarkDashboard::OwnAppIdentificationName() {
  // No logo is asked for here, since the name is used to build thumbnail paths. It is lower-cased
  // for those paths, and is empty when no row matches.
  auto row = OwnIdentificationRow(false);
  return row ? Lower(row->AppIdentificationMid) : std::string();
}

// ---- show and hide ----

void HoplarkDashboard::Show() {
  // The additive mode keeps the calling scene alive beneath the panel. The check stops a second
  // copy from being stacked on one that is already loaded.
  if (!Engine::SceneManager::IsSceneLoaded(DashboardPopupSceneName))
    Engine::SceneManager::LoadSceneAsync(DashboardPopupSceneName, Engine::LoadSceneMode::Additive);
}

void HoplarkDashboard::Hide() {
  if (Engine::SceneManager::IsSceneLoaded(DashboardPopupSceneName))
    Engine::SceneManager::UnloadSceneAsync(DashboardPopupSceneName);
}

// ---- life cycle ----

void HoplarkDashboard::Awake() {
  bool launcher = IsLauncherLayout();
  // The label's parent is the whole update row, so this hides label and value together until an
  // answer brings a time.
  if (UpdateTimeLabelText && UpdateTimeLabelText->transform()->parent())
    UpdateTimeLabelText->transform()->parent()->gameObject()->SetActive(false);
  SetActive(userSpaceForLauncher.Get(), launcher);
  SetActive(userSpace.Get(), !launcher);

  currProfileInfo = IChildProfile::Get();
  // Must be loaded before the first AvatarOf call below. ResponseDashboard uses the same list
  // again for every answer.
  profilePictures = Engine::Resources::LoadAll<Engine::Sprite>("Profile/g_ic_pa_chimg");
  // Without the dashboard's own sheet, the avatars the profile screens show.
  if (profilePictures.empty())
    profilePictures = Engine::Resources::LoadAll<Engine::Sprite>("Profile/vaz_su_img_all");

  Engine::Image* image = launcher ? profileImageLauncher.Get() : profileImage.Get();
  Engine::Text* name = launcher ? profileNameLauncher.Get() : profileName.Get();
  if (image) image->SetSprite(AvatarOf(profilePictures, IChildProfile::CurrentImage()));
  // The name stays blank until ResponseDashboard writes it, so no placeholder from the scene shows
  // during loading.
  SetText(name, "");
  if (!launcher && logoImage) {
    logoImage->SetSprite(nullptr);
    if (auto row = OwnIdentificationRow(true))
      logoImage->SetSprite(
          LoadSprite(Engine::Format("dashboard_logo_icon/g_img_{0}", Lower(row->AppIdentificationMid))));
  }

  SetText(WeeklyReportTitle.Get(), Localized("KIDSAPP_DASHBOARD_WEEKLYREPORT"));
  SetText(WeekLabel.Get(), WeekLabelText(Engine::DateTime::Today()));
  SetText(DetailButtonLabel.Get(), Localized("KIDSAPP_DASHBOARD_DETAIL"));

  // Starting values for an answer that is missing or carries a negative time, as neither of these
  // overwrites the numbers.
  SetText(ThisWeekNumber.Get(), "0");
  SetText(LastWeekNumber.Get(), "0");
  if (FavorBookEmptyIcon)
    FavorBookEmptyIcon->SetSprite(LoadSprite("dashboard_songsbooks_icon/dashboard_icon_books_blank",
                                             EngineCore::UI::Theme::Icon::Book));
  if (FavorBookNotEmptyIcon)
    FavorBookNotEmptyIcon->SetSprite(
        LoadSprite("dashboard_songsbooks_icon/dashboard_icon_books", EngineCore::UI::Theme::Icon::Book));
  if (FavorSongsEmptyIcon)
    FavorSongsEmptyIcon->SetSprite(LoadSprite("dashboard_songsbooks_icon/dashboard_icon_songs_blank",
                                              EngineCore::UI::Theme::Icon::Music));
  if (FavorSongsNotEmptyIcon)
    FavorSongsNotEmptyIcon->SetSprite(
        LoadSprite("dashboard_songsbooks_icon/dashboard_icon_songs", EngineCore::UI::Theme::Icon::Music));
  // Both favourites start in their empty state, which also remains if no answer comes.
  ShowFavouriteState(false, false);

  if (launcher) {
    SetText(detailTitleText.Get(), Localized("COMMON_POPUP_MESSAGE_TITLE"));
    SetText(detailSubText.Get(), Localized("COMMON_POPUP_REPORTS_COMING_SOON"));
    // Cleared first so that index i is still row i of the table after the refill. WireAppToggles
    // reads this list, so it has to be called after the loop.
    dashboardInfoList.clear();
    if (auto rows = Orvane::MasterTableLauncherDashboard::GetDic()) {
      // In the order the table yields its keys (its load order): group i of the scene is row i.
      for (const auto& [key, row] : *rows) dashboardInfoList.push_back(row);
    }
    if (dashboardInfoList.empty()) Debug::LogError("not found MasterTableLauncherDashboard.");
    WireAppToggles();
  }

  // The listeners test this reference before using it instead of capturing a bare this, as a click
  // is handled long after Awake has returned. Hide needs no instance, so the background button
  // goes without.
  Engine::Ref<HoplarkDashboard> self(this);
  if (detailButton)
    detailButton->onClick.AddListener([self] {
      if (self) self->OnClickDetailButtonForLauncher();
    });
  if (confirmButton)
    confirmButton->onClick.AddListener([self] {
      if (self) self->OnClickConfirm();
    });
  if (BGButton) BGButton->onClick.AddListener([] { Hide(); });
}

void HoplarkDashboard::Start() {
  SetText(FavorBookEmptyText.Get(), Localized("KIDSAPP_DASHBOARD_NO_BOOK"));
  SetText(FavorSongsEmptyText.Get(), Localized("KIDSAPP_DASHBOARD_NO_SONG"));
  SetText(UpdateTimeLabelText.Get(), Localized("KIDSAPP_DASHBOARD_UPDATE_TIME"));
  std::string appId;
  if (IsLauncherLayout()) {
    // The toggle's object name is the app identifier given to it in BuildScene. It is taken here
    // because no toggle event has set selectAppName yet, and ApplyFavourites needs it for the
    // first answer.
    if (!appToggleList.empty() && appToggleList.front())
      selectAppName = appToggleList.front()->gameObject()->name();
    // The first app of the first row is the one BuildScene marks as switched on, so the first
    // figures match the highlighted toggle. In the single-app layout the identifier stays empty
    // and InitDashBoard does not use it.
    if (!dashboardInfoList.empty() && !dashboardInfoList.front().AppID.empty())
      appId = dashboardInfoList.front().AppID.front();
  }
  InitDashBoard(true, appId);
}

// ---- the request ----

void HoplarkDashboard::InitDashBoard(bool showLoadingUI, const std::string& appID) {
  // The argument counts in the launcher layout only. A single app asks for its own fixed
  // identifier whatever is passed in.
  std::string appId = IsLauncherLayout() ? appID : CommonGlobalStateData::HoplarkDashboardAppID();
  std::string profileId = currProfileInfo ? currProfileInfo->profile_ID : std::string();
  Engine::Ref<HoplarkDashboard> self(this);
  // Everything is captured by value, so the request does not depend on this call's locals whenever
  // LoadingPopup runs it. The reference to the panel is tested again when the answer arrives,
  // since the panel may have been closed by then.
  auto request = [self, profileId, appId] {
    WebServerManager::Instance().HoplarkDashboardReq(profileId, appId,
                                                     [self](std::shared_ptr<GADashBoardAppprogressAck> ask) {
                                                       if (self) self->ResponseDashboard(std::move(ask));
                                                     });
  };
  if (showLoadingUI)
    LoadingPopup::Show(request);
  else
    request();
}

// ---- filling the panel ----

void HoplarkDashboard::ResponseDashboard(std::shared_ptr<GADashBoardAppprogressAck> ask) {
  bool launcher = IsLauncherLayout();
  if (currProfileInfo) {
    std::string imageKey = IChildProfile::CurrentImage();
    Engine::Image* image = launcher ? profileImageLauncher.Get() : profileImage.Get();
    if (image) image->SetSprite(AvatarOf(profilePictures, imageKey));
    SetText(launcher ? profileNameLauncher.Get() : profileName.Get(), IChildProfile::CurrentName());
  }

  SetText(TimeSpentLabel.Get(), Localized("KIDSAPP_DASHBOARD_TIMESPENT"));
  SetText(ThisWeekLabel.Get(), Localized("KIDSAPP_DASHBOARD_THISWEEK"));
  SetText(LastWeekLabel.Get(), Localized("KIDSAPP_DASHBOARD_LASTWEEK"));
  // Without an answer the numbers and units keep their earlier texts, while the labels above are
  // set in any case.
  if (ask) {
    ApplyTimeSpent(ask->timeSpentCurrentWeek, ThisWeekNumber.Get(), ThisWeekUnit.Get());
    ApplyTimeSpent(ask->timeSpentLastWeek, LastWeekNumber.Get(), LastWeekUnit.Get());
  }

  // Called even with a null answer, because it also sets the heading and falls back to the empty
  // state.
  ApplyFavourites(ask);

  if (UpdateTimeLabelText && UpdateTimeLabelText->transform()->parent()) {
    // A time of zero or less counts as never updated and hides the row.
    bool updated = ask && ask->lastMetricCreateTime > 0;
    UpdateTimeLabelText->transform()->parent()->gameObject()->SetActive(updated);
    if (updated) {
      try {
        // The server's time is in milliseconds since the Unix epoch and is converted to local
        // time, so the date shown is the user's and may differ from the UTC date. The row is
        // already visible at this point, which is why the handler below has to hide it again.
        auto local = Engine::DateTime::FromUnixTimeMilliseconds(ask->lastMetricCreateTime).ToLocalTime();
        SetText(UpdateValueText.Get(), local.ToString("yyyy-MM-dd"));
      } catch (const std::exception&) {
        // A time beyond the calendar: the row stays without a value.
        UpdateTimeLabelText->transform()->parent()->gameObject()->SetActive(false);
      }
    }
  }
}

void HoplarkDashboard::ApplyTimeSpent(int64_t milliseconds, Engine::Text* number, Engine::Text* unit) {
  auto text = TimeSpent(milliseconds);
  if (!text) return;
  SetText(number, text->number);
  SetText(unit, Localized(text->unitKey));
}

void HoplarkDashboard::ShowFavouriteState(bool bookFound, bool songFound) {
  // Each kind has two objects in the same place, and exactly one of the pair is on. Book and song
  // are independent, so a book can show beside an empty song.
  SetActive(FavorBookEmpty.Get(), !bookFound);
  SetActive(FavorBookNotEmpty.Get(), bookFound);
  SetActive(FavorSongsEmpty.Get(), !songFound);
  SetActive(FavorSongsNotEmpty.Get(), songFound);
}

void HoplarkDashboard::ApplyFavourites(const std::shared_ptr<GADashBoardAppprogressAck>& ask) {
  SetText(FavorContentLabel.Get(), Localized("KIDSAPP_DASHBOARD_FAVORITE"));
  if (!ask || ask->favoriteContents.empty()) {
    ShowFavouriteState(false, false);
    return;
  }
  std::shared_ptr<const Orvane::MasterInfoBooks> book;
  std::shared_ptr<const Orvane::MasterInfoSongs> song;
  // These point into the answer's own list, which stays alive for the whole call through the
  // shared pointer. Each is set together with its row, so a non-null book or song guarantees a
  // valid entry.
  const DashBoardFavoriteContent* bookEntry = nullptr;
  const DashBoardFavoriteContent* songEntry = nullptr;
  for (const auto& favourite : ask->favoriteContents) {
    // Two lookups are needed: the favourite's identifier finds the content row, and that row's
    // ContentIdex is the key into the songs or books table. An entry that fails either step is
    // skipped and does not clear an earlier match.
    auto content = Orvane::MasterTableContent::GetInfo(favourite.masterDataContentId);
    if (!content) continue;
    // The product identifier decides the kind, with "video" meaning a song. It is tested first, so
    // an identifier containing both words is a song. A later match replaces an earlier one: of two
    // books, the last in the list is shown.
    if (favourite.productId.find("video") != std::string::npos) {
      if (auto row = Orvane::MasterTableSongs::GetInfo(content->ContentIdex)) {
        song = row;
        songEntry = &favourite;
      }
    } else if (favourite.productId.find("book") != std::string::npos) {
      if (auto row = Orvane::MasterTableBooks::GetInfo(content->ContentIdex)) {
        book = row;
        bookEntry = &favourite;
      }
    }
  }
  ShowFavouriteState(book != nullptr, song != nullptr);
  // Thumbnails are filed per app. The launcher uses the toggle chosen last, a single app its own
  // lower-cased name.
  std::string app = IsLauncherLayout() ? selectAppName : OwnAppIdentificationName();
  if (book) {
    auto sprite =
        LoadSprite(Engine::Format("Dashboard_Thumbnails/dashboard_{0}_book_{1}", app, book->BooksMid));
    if (sprite && booksThumnail) booksThumnail->SetSprite(sprite);
    SetText(booksTitle.Get(), ShortenTitle(Orvane::TextOrEmpty(book->Name), contentTitleLimit));
    SetText(booksPlayNumer.Get(), std::to_string(bookEntry->completedTrials));
  }
  if (song) {
    auto sprite =
        LoadSprite(Engine::Format("Dashboard_Thumbnails/dashboard_{0}_song_{1}", app, song->SongsMid));
    if (sprite && songsThumnail) songsThumnail->SetSprite(sprite);
    SetText(songsTitle.Get(), ShortenTitle(Orvane::TextOrEmpty(song->Name), contentTitleLimit));
    SetText(songsPlayNumer.Get(), std::to_string(songEntry->completedTrials));
  }
}

// ---- app toggles ----

void HoplarkDashboard::WireAppToggles() {
  // Awake calls this after filling dashboardInfoList. Index i picks both a scene group and a table
  // row, and j both a child of the group and an entry of Activation.
  appToggleList.clear();
  for (size_t i = 0; i < levelObj.size(); ++i) {
    if (!levelObj[i]) continue;
    auto* group = levelObj[i]->transform();
    for (int j = 0; j < group->childCount(); ++j) {
      auto* toggle = group->GetChild(j)->gameObject()->GetComponent<Engine::Toggle>();
      // A child without a toggle is skipped but still counted by j, so the children after it keep
      // their place in Activation.
      if (!toggle) continue;
      bool active = false;
      if (i < dashboardInfoList.size()) {
        const auto& row = dashboardInfoList[i];
        // A row with fewer activation values than toggles yields -1 for the rest, which keeps the
        // index in range and leaves those toggles disabled unless -1 is the active value.
        int value = static_cast<size_t>(j) < row.Activation.size() ? row.Activation[j] : -1;
        if (value == static_cast<int>(AppActivation::ACTIVE)) {
          active = true;
        } else if (!Engine::EnumIsDefined(static_cast<AppActivation>(value))) {
          // Reached for values outside the enumeration. A defined value other than ACTIVE just
          // disables the toggle without a log entry. The logged position counts from 1.
          Debug::LogErrorFormat("not found Activation in MasterInfoLauncherDashboard : {0}, {1}",
                                row.LauncherDashboardMid, j + 1);
        }
      }
      toggle->SetInteractable(active);
      appToggleList.push_back(toggle);
      Engine::Ref<HoplarkDashboard> self(this);
      Engine::Ref<Engine::Toggle> ref(toggle);
      toggle->onValueChanged.AddListener([self, ref](bool on) {
        // Only a toggle being switched on leads to a request. Without the test for on, the toggle
        // that goes off when another is picked could send one too.
        if (!self || !ref || !on) return;
        // Set before the request goes out, as ApplyFavourites reads it for the thumbnail paths
        // once the answer is in.
        self->selectAppName = ref->gameObject()->name();
        auto* parent = ref->transform()->parent();
        int level = -1;
        // The smaller of the two sizes keeps k valid for both lists, so a group without a table
        // row is never matched.
        size_t searched = std::min(self->dashboardInfoList.size(), self->levelObj.size());
        for (size_t k = 0; k < searched; ++k)
          if (self->levelObj[k] && parent && self->levelObj[k].Get() == parent->gameObject())
            level = static_cast<int>(k);
        // The position among the siblings serves as the index into AppID, so a group may hold
        // nothing but its app cells, in table order. The third cell of group Level1 gives level 1
        // and app 2, the third app of the second row.
        int app = parent && level >= 0 ? ref->transform()->GetSiblingIndex() : -1;
        if (level >= 0 && app >= 0)
          self->OnClickAppButton(level, app);
        else
          Debug::LogErrorFormat("not found Level or App Index : {0}", self->selectAppName);
      });
    }
  }
}

void HoplarkDashboard::OnClickAppButton(int levelIndex, int appIndex) {
  // The order of the tests matters: the level must be known to be in range before it is used to
  // reach that row's AppID list.
  if (levelIndex < 0 || appIndex < 0 || static_cast<size_t>(levelIndex) >= dashboardInfoList.size() ||
      static_cast<size_t>(appIndex) >= dashboardInfoList[levelIndex].AppID.size()) {
    Debug::LogError("not found index");
    return;
  }
  InitDashBoard(true, dashboardInfoList[levelIndex].AppID[appIndex]);
}

// ---- buttons ----

void HoplarkDashboard::OpenDetails() {
  *CommonGlobalStateData::block_button_click = true;
  // The flag set above is cleared at the end of this callback, whether or not the lock was opened.
  // An early return added inside would leave it set.
  KidLockPopup::ShowKidsLockPopup([](bool unlocked) {
    if (unlocked) {
      if (WebRequestManager::IsNetwork()) {
        // Without this row nothing is opened. The store addresses travel with the identifier so
        // that UrlSchemeManager has both at hand.
        if (auto row = Orvane::MasterTableAppIdentification::GetInfo("Hoplark")) {
          IdentificationInfo info{IdentificationType::Hoplark, Orvane::TextOrEmpty(row->IdentificationGoogle),
                                  Orvane::TextOrEmpty(row->GooglePlayURI),
                                  Orvane::TextOrEmpty(row->AppStoreURI), row->UseApp};
          UrlSchemeManager::OpenLauncher(info, "");
        }
      } else {
        MessageBoxPopup::ShowMessageBox(Localized("DNS_FAILURE"), nullptr);
      }
    }
    *CommonGlobalStateData::block_button_click = false;
  });
}

void HoplarkDashboard::OnClickDetailButtonForLauncher() { SetActive(detailPopup.Get(), true); }

void HoplarkDashboard::OnClickConfirm() { SetActive(detailPopup.Get(), false); }

// ---- scene ----

void HoplarkDashboard::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas("HoplarkDashboard");
  // The background spans the full canvas and is created before the panel. Awake makes it close the
  // dashboard when clicked.
  auto* bg = MakeButton("BGButton", root, {0, 0}, {1920, 1080});
  bg->image()->SetSprite(EngineCore::UI::Theme::BackdropSprite());
  bg->image()->SetColor(Engine::Color::white());
  auto* panel = MakeRect("Panel", root, {0, 0}, {1400, 900});
  auto* card = MakeImage("Card", panel, {0, 0}, {1400, 900});
  EngineCore::UI::Theme::StylePanel(card);
  // The card is decoration and is kept out of hit testing.
  card->raycastTarget = false;
  // Awake reads the fields that are assigned from here on, so it must not run before this method
  // has finished.
  auto* dashboard = root->gameObject()->AddComponent<HoplarkDashboard>();
  dashboard->BGButton = bg;

  auto* user = MakeRect("UserSpace", panel, {-500, 350}, {300, 120});
  dashboard->userSpace = user->gameObject();
  dashboard->profileImage = MakeImage("ProfileImage", user, {-100, 0}, {100, 100});
  dashboard->profileName = MakeText("ProfileName", user, {50, 0}, {200, 60}, 32);
  dashboard->logoImage = MakeImage("LogoImage", user, {200, 0}, {100, 100});
  // Lies on the same spot as the space above. Awake turns on one of the two according to the
  // layout.
  auto* userLauncher = MakeRect("UserSpaceForLauncher", panel, {-500, 350}, {300, 120});
  dashboard->userSpaceForLauncher = userLauncher->gameObject();
  dashboard->profileImageLauncher = MakeImage("ProfileImage", userLauncher, {-100, 0}, {100, 100});
  dashboard->profileNameLauncher = MakeText("ProfileName", userLauncher, {50, 0}, {200, 60}, 32);

  // One group per dashboard row, one toggle per app of the row, named after the app.
  auto* levels = MakeRect("Levels", panel, {-500, -50}, {300, 600});
  if (auto rows = Orvane::MasterTableLauncherDashboard::GetDic()) {
    std::vector<Orvane::MasterInfoLauncherDashboard> rowsInOrder;
    // Awake walks the same table in the same order, which is what makes levelObj[i] and
    // dashboardInfoList[i] belong together. Sorting or filtering here would have to be repeated
    // there.
    for (const auto& [key, row] : *rows) rowsInOrder.push_back(row);
    auto* toggleGroup = levels->gameObject()->AddComponent<Engine::ToggleGroup>();
    for (size_t i = 0; i < rowsInOrder.size(); ++i) {
      // Groups go downwards in steps of 120: the first is at y = 250, the third at 250 - 240 = 10.
      // With a height of 100 this leaves a gap of 20.
      auto* group = MakeRect(Engine::Format("Level{0}", i), levels, {0, 250.0f - 120.0f * i}, {300, 100});
      dashboard->levelObj.push_back(group->gameObject());
      for (size_t j = 0; j < rowsInOrder[i].AppID.size(); ++j) {
        // Cells sit at x = -100, 0 and 100, so three of them fill the group's width of 300. The
        // object's name must remain the app identifier, since it becomes selectAppName.
        auto* cell = MakeImage(rowsInOrder[i].AppID[j], group, {-100.0f + 100.0f * j, 0}, {90, 90});
        cell->SetSprite(AppPicture(rowsInOrder[i].AppID[j]));
        cell->preserveAspect = true;
        auto* toggle = cell->gameObject()->AddComponent<Engine::Toggle>();
        toggle->targetGraphic = cell;
        // Marks the first app without raising a change event. Start sends the matching request
        // itself.
        toggle->SetIsOnWithoutNotify(i == 0 && j == 0);
        toggle->SetGroup(toggleGroup);
      }
    }
  }

  auto* report = MakeRect("WeeklyReport", panel, {200, 0}, {900, 800});
  dashboard->WeeklyReportTitle = MakeText("WeeklyReportTitle", report, {0, 370}, {600, 60}, 40);
  dashboard->WeekLabel = MakeText("WeekLabel", report, {0, 310}, {600, 50}, 30);
  auto* detail = MakeButton("DetailButton", report, {350, 370}, {180, 60});
  dashboard->detailButton = detail;
  dashboard->DetailButtonLabel = MakeText("DetailButtonLabel", detail->transform(), {0, 0}, {180, 60}, 26);
  dashboard->TimeSpentLabel = MakeText("TimeSpentLabel", report, {0, 230}, {600, 50}, 32);
  // Number and unit are separate texts because TimeSpent returns them apart and the unit is
  // localized on its own.
  auto* thisWeek = MakeRect("ThisWeek", report, {-200, 130}, {400, 140});
  dashboard->ThisWeekLabel = MakeText("ThisWeekLabel", thisWeek, {0, 40}, {400, 50}, 28);
  dashboard->ThisWeekNumber = MakeText("ThisWeekNumber", thisWeek, {-50, -30}, {150, 70}, 56);
  dashboard->ThisWeekUnit = MakeText("ThisWeekUnit", thisWeek, {80, -30}, {150, 50}, 28);
  auto* lastWeek = MakeRect("LastWeek", report, {200, 130}, {400, 140});
  dashboard->LastWeekLabel = MakeText("LastWeekLabel", lastWeek, {0, 40}, {400, 50}, 28);
  dashboard->LastWeekNumber = MakeText("LastWeekNumber", lastWeek, {-50, -30}, {150, 70}, 56);
  dashboard->LastWeekUnit = MakeText("LastWeekUnit", lastWeek, {80, -30}, {150, 50}, 28);
  dashboard->FavorContentLabel = MakeText("FavorContentLabel", report, {0, 20}, {600, 50}, 32);

  auto* books = MakeRect("FavorBook", report, {-200, -150}, {400, 260});
  auto* bookEmpty = MakeRect("FavorBookEmpty", books, {0, 0}, {400, 260});
  dashboard->FavorBookEmpty = bookEmpty->gameObject();
  dashboard->FavorBookEmptyIcon = MakeImage("Icon", bookEmpty, {0, 40}, {120, 120});
  dashboard->FavorBookEmptyText = MakeText("Text", bookEmpty, {0, -80}, {400, 50}, 26);
  // Covers the same area as the empty state, so ShowFavouriteState must keep one of them off. The
  // songs below are built the same way.
  auto* bookFull = MakeRect("FavorBookNotEmpty", books, {0, 0}, {400, 260});
  dashboard->FavorBookNotEmpty = bookFull->gameObject();
  dashboard->FavorBookNotEmptyIcon = MakeImage("Icon", bookFull, {-150, 100}, {60, 60});
  dashboard->booksThumnail = MakeImage("Thumbnail", bookFull, {0, 20}, {160, 160});
  dashboard->booksTitle = MakeText("Title", bookFull, {0, -80}, {400, 40}, 26);
  dashboard->booksPlayNumer = MakeText("PlayNumber", bookFull, {0, -115}, {400, 30}, 22);

  auto* songs = MakeRect("FavorSongs", report, {200, -150}, {400, 260});
  auto* songEmpty = MakeRect("FavorSongsEmpty", songs, {0, 0}, {400, 260});
  dashboard->FavorSongsEmpty = songEmpty->gameObject();
  dashboard->FavorSongsEmptyIcon = MakeImage("Icon", songEmpty, {0, 40}, {120, 120});
  dashboard->FavorSongsEmptyText = MakeText("Text", songEmpty, {0, -80}, {400, 50}, 26);
  auto* songFull = MakeRect("FavorSongsNotEmpty", songs, {0, 0}, {400, 260});
  dashboard->FavorSongsNotEmpty = songFull->gameObject();
  dashboard->FavorSongsNotEmptyIcon = MakeImage("Icon", songFull, {-150, 100}, {60, 60});
  dashboard->songsThumnail = MakeImage("Thumbnail", songFull, {0, 20}, {160, 160});
  dashboard->songsTitle = MakeText("Title", songFull, {0, -80}, {400, 40}, 26);
  dashboard->songsPlayNumer = MakeText("PlayNumber", songFull, {0, -115}, {400, 30}, 22);

  // Behind the parents' lock: the partner's app, or its store page.
  auto* openPartner = MakeButton("OpenPartnerAppButton", report, {350, -350}, {220, 60}, "Hoplark");
  // This button is not kept in a field, so its listener is added here and not in Awake.
  Engine::Ref<HoplarkDashboard> self(dashboard);
  openPartner->onClick.AddListener([self] {
    if (self) self->OnClickDetail();
  });

  // Label and value need this row as their direct parent, because Awake and ResponseDashboard hide
  // both through the label's parent.
  auto* updateRow = MakeRect("UpdateTime", report, {0, -350}, {600, 40});
  dashboard->UpdateTimeLabelText = MakeText("UpdateTimeLabel", updateRow, {-120, 0}, {300, 40}, 22);
  dashboard->UpdateValueText = MakeText("UpdateValue", updateRow, {150, 0}, {240, 40}, 22);

  // Belongs to the root and not to the panel, and is created after it. Its title and text are
  // filled in by Awake in the launcher layout.
  auto* popup = MakeRect("DetailPopup", root, {0, 0}, {800, 500});
  dashboard->detailPopup = popup->gameObject();
  dashboard->detailTitleText = MakeText("Title", popup, {0, 150}, {700, 60}, 36);
  dashboard->detailSubText = MakeText("SubText", popup, {0, 20}, {700, 120}, 28);
  dashboard->confirmButton = MakeButton("ConfirmButton", popup, {0, -170}, {300, 90}, "OK");
  // Stays hidden until OnClickDetailButtonForLauncher shows it, and OnClickConfirm hides it again.
  popup->gameObject()->SetActive(false);
}
