#pragma once
// What the message client and the server managers call in the layers above them: the root
// object, the account service client, the session set, the profile store, the play state, the
// learning manager and the content-server picker. Each layer installs its hooks at start-up
// (again after a world reset, which clears them). A hook left unset does nothing, and a query
// hook left unset answers empty.
#include <functional>
#include <string>
#include <vector>

#include "web/messages/ErrCode.h"

struct WebAppHooks {
  // ---- root object ----
  // Restarts the app (the recovery of every start-up failure box).
  std::function<void()> reStartApplication;
  // Opens the app's store page (the new-version box).
  std::function<void()> openMarket;

  // ---- account service client ----
  // Refreshes the signed-in account's access token and reports (exchange succeeded, result code,
  // new token); a refreshed token is already the process-wide access token when it reports.
  using RefreshCallback = std::function<void(bool success, ErrCode code, const std::string& token)>;
  std::function<void(RefreshCallback)> refreshAccessToken;

  // ---- session set of the session records ----
  std::function<std::string()> session;
  std::function<std::string()> accId;
  // Keeps (session, account id) as the current session and stores them.
  std::function<void(const std::string& session, const std::string& accId)> saveSession;

  // ---- profile store ----
  std::function<std::string()> currentProfileId;
  std::function<void(const std::string& profileId)> setLatestCreateProfileID;

  // ---- play state and learning manager ----
  // The try-me lesson (lower case): both the play state's try-me lesson and its current lesson.
  std::function<void(const std::string& lessonMid)> setTryMeLesson;
  std::function<void(int rewardMid)> setRewardMid;
  // Reloads the reward list and calls back when done (never, without an access token).
  std::function<void(std::function<void()> onDone)> getRewardData;

  // ---- content-server picker ----
  std::function<void(std::vector<std::string> names, std::function<void()> onConfirm,
                     std::function<void()> onCancel)>
      showCdnPopup;

  // ---- build ----
  // An embedded build (nothing sets it unless the build does).
  bool isEmbedded = false;

  // The hooks of this world.
  static WebAppHooks& Current();

  // Helpers that apply the rule for unset hooks.
  static void ReStartApplication();
  static std::string Session();
  static std::string AccId();
  static std::string CurrentProfileId();
};
