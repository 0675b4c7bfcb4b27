#pragma once
// What the learning records read of the layers above them: the play state of the root object
// (offline flag, the current exercise, its start time, the partner-facing app id), the signed-in
// global account and the profile store. The app, lessons and accounts layers install these at
// start-up (again after a world reset, which clears them). A hook left unset answers empty:
// online, no exercise, no account, no profile store.
#include <functional>
#include <optional>
#include <string>

#include "app/state/ExerciseInfo.h"

// The ids of the signed-in global account.
struct GlobalAccountIds {
  std::string accountId;
  std::string sessionId;
};

struct RecordsAppHooks {
  // The play-offline flag.
  std::function<bool()> isOfflineMode;
  // The current exercise (none before the first launch).
  std::function<::ExerciseInfo()> exerciseInfo;
  // Engine time in seconds when the current exercise started.
  std::function<float()> startExeciseTime;
  // The partner-facing app identifier (may be empty).
  std::function<std::string()> hoplarkAppID;
  // The signed-in global account, only when the current account information is of the global kind
  // and holds an account.
  std::function<std::optional<GlobalAccountIds>()> globalAccountInfo;
  // The profile store's current profile id; none when there is no profile store.
  std::function<std::optional<std::string>()> profileStore;

  static RecordsAppHooks& Current();

  static bool IsOfflineMode();
  // Unset: an empty exercise of master-data version 0.
  static ::ExerciseInfo ExerciseInfo();
  static float StartExeciseTime();
  static std::string HoplarkAppID();
  static std::optional<GlobalAccountIds> GlobalAccountInfo();
  static std::optional<std::string> ProfileStore();
};
