/*
 * Parses card colours and cuts out lesson numbers, falling back to white or an empty string.
 */
#include "lessons/map/LessonCardFormat.h"

#include <vector>

#include "platform/runtime/HtmlColor.h"

namespace Lessons {

std::optional<Engine::Color> ParseHtmlColor(const std::string& text) {
  return Engine::TryParseHtmlColor(text);
}

Engine::Color HtmlColorAt(const std::vector<std::string>& list, std::size_t index) {
  if (index >= list.size()) return Engine::Color::white();
  return ParseHtmlColor(list[index]).value_or(Engine::Color::white());
}

// "Lesson 01" gives "01"; the size test keeps substr from throwing on a shorter text.
std::string LessonNumber(const std::string& lessonNumId) {
  return lessonNumId.size() > 7 ? lessonNumId.substr(7) : std::string();
}

}  // namespace Lessons
