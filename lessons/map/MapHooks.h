#pragma once
// What the lesson map needs of the layers above it: the current child's name and avatar (the
// profile store), the parents' dashboard, and the report service's address. Installed at
// start-up; unset: no name, no avatar, no dashboard.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Math.h"

struct MapHooks {
  std::function<std::optional<std::string>()> currentProfileName;
  std::function<std::string()> currentProfileImage;
  // Opens the parents' dashboard (given the current level).
  std::function<void(int level)> showDashboard;
  // Refreshes the signed URLs of content bundles, then runs `done` (unset: at once).
  std::function<void(std::vector<std::string> bundles, std::function<void()> done)> updateSignedURL;
  // The path prefix of the dashboard's model recordings (configuration).
  std::string speakingPortfolioPrefix = "launcher/dashboard/speakingportfolio/";

  static MapHooks& Current();
  static std::optional<std::string> ProfileName();
  static void UpdateSignedURL(std::vector<std::string> bundles, std::function<void()> done);
};

// An HTML colour text (Engine::TryParseHtmlColor: "#RGB", "#RRGGBB", "#RRGGBBAA", ..., or a colour
// name); none for any other text.
std::optional<Engine::Color> ParseHtmlColor(const std::string& text);
// The colour of a list entry, white when the entry is missing or does not parse.
Engine::Color HtmlColorAt(const std::vector<std::string>& list, std::size_t index);
// The lesson number of a lesson's `LessonNumID` (the text from its eighth character on).
std::string LessonNumber(const std::string& lessonNumId);
