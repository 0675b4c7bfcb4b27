#pragma once
// The partner dashboard panel (additive scene "Hoplark_DashboardPopupScene"): a weekly summary of
// the current child profile as the partner's dashboard service reports it (time spent this week
// and last week, the favourite book and song, when the figures were last updated), one toggle per
// app of the family in the launcher layout to switch the report between apps, and a button behind
// the parents' lock that opens the partner's app or its store page.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appbase/services/AppServices.h"
#include "masterdata/tables/LauncherTables.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "web/messages/DashBoardMessages.h"

namespace Engine {
class Sprite;
}

class HoplarkDashboard : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(AppActivation, int, NONE = 0, INACTIVE = 1, ACTIVE = 2)

  static inline const std::string DashboardPopupSceneName = "Hoplark_DashboardPopupScene";

  // ---- scene content ----
  Engine::Ref<Engine::GameObject> userSpace;
  Engine::Ref<Engine::Image> profileImage;
  Engine::Ref<Engine::Text> profileName;
  Engine::Ref<Engine::Image> logoImage;
  Engine::Ref<Engine::GameObject> userSpaceForLauncher;
  Engine::Ref<Engine::Image> profileImageLauncher;
  Engine::Ref<Engine::Text> profileNameLauncher;
  std::vector<Engine::Ref<Engine::GameObject>> levelObj;
  Engine::Ref<Engine::Text> WeeklyReportTitle, WeekLabel, DetailButtonLabel, TimeSpentLabel, ThisWeekLabel,
      ThisWeekNumber, ThisWeekUnit, LastWeekLabel, LastWeekNumber, LastWeekUnit, FavorContentLabel;
  Engine::Ref<Engine::Image> booksThumnail;
  Engine::Ref<Engine::Text> booksTitle, booksPlayNumer;
  Engine::Ref<Engine::Image> songsThumnail;
  Engine::Ref<Engine::Text> songsTitle, songsPlayNumer;
  Engine::Ref<Engine::Button> detailButton, BGButton;
  Engine::Ref<Engine::GameObject> FavorBookEmpty, FavorBookNotEmpty, FavorSongsNotEmpty, FavorSongsEmpty;
  Engine::Ref<Engine::Image> FavorBookEmptyIcon, FavorBookNotEmptyIcon, FavorSongsNotEmptyIcon,
      FavorSongsEmptyIcon;
  Engine::Ref<Engine::Text> FavorBookEmptyText, FavorSongsEmptyText;
  Engine::Ref<Engine::Text> UpdateTimeLabelText, UpdateValueText;
  Engine::Ref<Engine::GameObject> detailPopup;
  Engine::Ref<Engine::Button> confirmButton;
  Engine::Ref<Engine::Text> detailTitleText, detailSubText;

  // ---- state ----
  std::optional<AppProfile> currProfileInfo;
  std::array<std::string, 6> picturesNames{"g_ic_pa_chimg_0", "g_ic_pa_chimg_1", "g_ic_pa_chimg_2",
                                           "g_ic_pa_chimg_3", "g_ic_pa_chimg_4", "g_ic_pa_chimg_5"};
  std::vector<std::shared_ptr<Engine::Sprite>> profilePictures;
  int contentTitleLimit = 12;
  static constexpr double min_convert = 1.0 / 60000;
  static constexpr double hr_convert = 1.0 / 3600000;
  static constexpr double day_convert = 1.0 / 86400000;
  std::vector<Orvane::MasterInfoLauncherDashboard> dashboardInfoList;
  std::vector<Engine::Ref<Engine::Toggle>> appToggleList;
  std::string selectAppName;

  static void Show();
  static void Hide();

  void InitDashBoard(bool showLoadingUI, const std::string& appID);
  void ResponseDashboard(std::shared_ptr<GADashBoardAppprogressAck> ask);
  void OnClickAppButton(int levelIndex, int appIndex);
  void OnClickDetail() { OpenDetails(); }
  // The partner app, behind the parental gate.
  static void OpenDetails();
  void OnClickDetailButtonForLauncher();
  void OnClickConfirm();
  void OnClickBG() { Hide(); }

  // The launcher layout: the app's identification is the launcher's.
  static bool IsLauncherLayout();

  // The figure and unit key of a time spent in milliseconds; none for a negative time. The
  // thresholds are whole milliseconds: a minute from 60,000, an hour from 3,600,000, a day from
  // 86,400,000; the figure is rounded half to even.
  struct TimeSpentText {
    std::string number;
    std::string unitKey;
  };
  static std::optional<TimeSpentText> TimeSpent(int64_t milliseconds);
  // Longer than limit + 1 characters: the first `limit` characters and "...".
  static std::string ShortenTitle(const std::string& name, int limit = 12);
  // The week shown: from today + (firstDayOfWeek - today's day of the week + 1) days to six days
  // later ("yyyy. MM. dd - yyyy. MM. dd").
  static std::string WeekLabelText(Engine::DateTime today,
                                   Engine::DayOfWeek firstDayOfWeek = Engine::DayOfWeek::Sunday);

  static void BuildScene(Engine::Scene scene);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ApplyTimeSpent(int64_t milliseconds, Engine::Text* number, Engine::Text* unit);
  void ApplyFavourites(const std::shared_ptr<GADashBoardAppprogressAck>& ask);
  void ShowFavouriteState(bool bookFound, bool songFound);
  void WireAppToggles();
  // The lower-case identification name of the app-identification row of this app's package.
  static std::string OwnAppIdentificationName();
};
