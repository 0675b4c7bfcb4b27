#include "lessons/map/MapHooks.h"

#include <vector>

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<MapHooks> hooks;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

MapHooks& MapHooks::Current() { return *hooks; }

std::optional<std::string> MapHooks::ProfileName() {
  return hooks->currentProfileName ? hooks->currentProfileName() : std::nullopt;
}

void MapHooks::UpdateSignedURL(std::vector<std::string> bundles, std::function<void()> done) {
  if (hooks->updateSignedURL) return hooks->updateSignedURL(std::move(bundles), std::move(done));
  if (done) done();
}

std::optional<Engine::Color> ParseHtmlColor(const std::string& text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

Engine::Color HtmlColorAt(const std::vector<std::string>& list, std::size_t index) {
  if (index >= list.size()) return Engine::Color::white();
  return ParseHtmlColor(list[index]).value_or(Engine::Color::white());
}

std::string LessonNumber(const std::string& lessonNumId) {
  return lessonNumId.size() > 7 ? lessonNumId.substr(7) : std::string();
}
