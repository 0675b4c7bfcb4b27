#pragma once
// What the learning records read of the layers above them when they stamp a record: the play
// state of the root object (offline flag, the current exercise, its start time, the
// partner-facing app id), the signed-in global account and the profile store.
//
// Contract: answers the current values at each call; the app installs one at start-up in each world.
//
// Without an installed source every answer is empty: online, no exercise, no account, no profile store.
#include <memory>
#include <optional>
#include <string>

#include "appbase/state/ExerciseInfo.h"

// The ids of the signed-in global account.
struct GlobalAccountIds {
  std::string accountId;
  std::string sessionId;
};

class RecordStampSource {
 public:
  virtual ~RecordStampSource() = default;

  // The play-offline flag.
  virtual bool IsOfflineMode() const { return false; }
  // The current exercise as the play state holds it (none, of version 0, before the first launch).
  virtual ::ExerciseInfo ExerciseInfo() const { return {0, 0, 0, 0}; }
  // Engine time in seconds when the current exercise started.
  virtual float StartExeciseTime() const { return 0.0f; }
  // The partner-facing app identifier (may be empty).
  virtual std::string HoplarkAppID() const { return {}; }
  // The signed-in global account, only when the current account information is of the global kind
  // and holds an account.
  virtual std::optional<GlobalAccountIds> GlobalAccountInfo() const { return std::nullopt; }
  // The profile store's current profile id; none when there is no profile store.
  virtual std::optional<std::string> ProfileStore() const { return std::nullopt; }

  // The installed source of this world, or one that answers empty.
  static const RecordStampSource& Current();
  static void Install(std::shared_ptr<const RecordStampSource> source);
};
