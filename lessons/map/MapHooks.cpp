/*
 * Keeps one set of replaceable callbacks per world, with fallbacks for those left unset, and
 * offers small helpers for colours and lesson numbers.
 */
#include "lessons/map/MapHooks.h"

#include <vector>

#include "platform/runtime/HtmlColor.h"
#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<MapHooks> hooks;
}  // namespace

MapHooks& MapHooks::Current() { return *hooks; }

std::optional<std::string> MapHooks::ProfileName() {
  return hooks->currentProfileName ? hooks->currentProfileName() : std::nullopt;
}

void MapHooks::UpdateSignedURL(std::vector<std::string> bundles, std::function<void()> done) {
  // Without a hook, done runs at once, so the caller still continues.
  if (hooks->updateSignedURL) return hooks->updateSignedURL(std::move(bundles), std::move(done));
  if (done) done();
}

std::optional<Engine::Color> ParseHtmlColor(const std::string& text) {
  return Engine::TryParseHtmlColor(text);
}

Engine::Color HtmlColorAt(const std::vector<std::string>& list, std::size_t index) {
  if (index >= list.size()) return Engine::Color::white();
  return ParseHtmlColor(list[index]).value_or(Engine::Color::white());
}

std::string LessonNumber(const std::string& lessonNumId) {
  // Drops the first seven characters: a ten-character id keeps its last three.
  return lessonNumId.size() > 7 ? lessonNumId.substr(7) : std::string();
}
