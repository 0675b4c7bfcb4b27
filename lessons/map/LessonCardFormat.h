#pragma once
// How the lesson map shows a lesson card's colours and number.
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Math.h"

namespace Lessons {

// An HTML colour text (Engine::TryParseHtmlColor: "#RGB", "#RRGGBB", "#RRGGBBAA", ..., or a colour
// name); none for any other text.
std::optional<Engine::Color> ParseHtmlColor(const std::string& text);
// The colour of a list entry, white when the entry is missing or does not parse.
Engine::Color HtmlColorAt(const std::vector<std::string>& list, std::size_t index);
// The lesson number of a lesson's `LessonNumID` (the text from its eighth character on).
std::string LessonNumber(const std::string& lessonNumId);

}  // namespace Lessons
