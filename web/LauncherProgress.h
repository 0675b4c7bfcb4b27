#pragma once
// What the launcher answers change above the message client: the play state's try-me lesson and
// reward, and the learning manager's reward list. The lesson flow installs it at start-up in each
// world; without one nothing is kept and a completion calls back at once.
#include <functional>
#include <memory>
#include <string>

class ILauncherProgress {
 public:
  virtual ~ILauncherProgress() = default;
  // The try-me lesson (lower case): both the play state's try-me lesson and its current lesson.
  virtual void SetTryMeLesson(const std::string& lessonMid) = 0;
  virtual void SetRewardMid(int rewardMid) = 0;
  // Reloads the reward list and calls back when done (never, without an access token).
  virtual void GetRewardData(std::function<void()> onDone) = 0;

  // The installed progress of this world, or none.
  static ILauncherProgress* Current();
  static void Install(std::shared_ptr<ILauncherProgress> progress);
};
