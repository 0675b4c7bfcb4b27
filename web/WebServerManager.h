#pragma once
// The launcher service's operations for the signed-in child profile, added to the common server
// manager: the lesson list with the try-me lesson, the completion of one content item with the
// reward it earns, the reward list, and the pause of the recommendation pop-up. Every request
// carries the process-wide access token and edition and the current profile's id. A failed
// exchange shows "DNS_FAILURE", a non-zero result code the code's text, both in the box whose OK
// restarts the app; the caller is then not called back.
#include <functional>
#include <memory>
#include <string>

#include "web/CommonWebServerManager.h"
#include "web/messages/LauncherMessages.h"

class WebServerManager : public CommonWebServerManager {
 public:
  // The single instance of this world, made on first use.
  static WebServerManager& Instance();

  // On success the try-me lesson (lower-cased) becomes the play state's try-me and current lesson.
  void LessonList(std::function<void(std::shared_ptr<GALauncherListAck>)> callback);
  // On success the answer's reward id becomes the play state's reward (-1 when it is not a
  // decimal number), and the callback runs once the reward list has been reloaded.
  void CompleteExercise(const std::string& exerciseId,
                        std::function<void(std::shared_ptr<GALauncherCompleteExerciseAck>)> callback);
  void RewardList(std::function<void(std::shared_ptr<GALauncherRewardListAck>)> callback);
  // Whether the recommendation pop-up may show now.
  void IsAdaptivePopupTime(std::function<void(bool)> callback);
  void DoNotShowForAMonth(bool isShow, std::function<void()> complete);

  // A reward id as the play state keeps it: its decimal value, or -1 when it is empty, blank or
  // not a decimal integer.
  static int ParseRewardMid(std::string_view rewardMId);
};
