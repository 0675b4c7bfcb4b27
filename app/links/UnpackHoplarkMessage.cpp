/*
 * Turns a launch URL into a message in three steps: cut it into pieces at '&', decode the pieces
 * into msgList, then read the JSON by name. A bad piece is logged or skipped and the rest still
 * count; what decides is whether an account was found at the end.
 */
#include "app/links/UnpackHoplarkMessage.h"

#include "core/json/Json.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/PercentEncoding.h"
#include "platform/runtime/Text.h"

std::optional<KidsAppsMessage> UnpackHoplarkMessage::UnpackHoplarkIOSUrl(std::string_view url) {
  msgList.clear();
  // The 7 is the length of "launch?". "launch" alone has 6 characters and is refused here, since
  // substr(7) would throw on it.
  if (url.find(kidsAppKey) == std::string_view::npos || url.size() < 7) return std::nullopt;
  UnpackMessageByData(DevideUrlByData(url.substr(7)));
  if (msgList.empty()) {
    Debug::LogWarningFormat(Common::DLogType::Warning, true, "Launch message without any name=value pair");
    return std::nullopt;
  }
  return GetHoplarkData();
}

std::vector<std::string> UnpackHoplarkMessage::DevideUrlByData(std::string_view url) {
  return Engine::Strings::Split(url, '&');
}

void UnpackHoplarkMessage::UnpackMessageByData(const std::vector<std::string>& pieces) {
  for (const auto& piece : pieces) {
    auto parts = Engine::Strings::Split(piece, '=');
    if (parts.size() < 2) continue;
    // Unescaping comes first to bring back characters such as '=' that the split would have cut
    // at.
    auto bytes = Engine::Base64::TryDecode(Engine::UnescapeDataString(parts[1]));
    if (!bytes) {
      Debug::LogErrorFormat("Launch message value of {0} is not Base64", parts[0]);
      continue;
    }
    msgList.push_back({parts[0], std::string(bytes->begin(), bytes->end())});
  }
}

std::optional<KidsAppsMessage> UnpackHoplarkMessage::GetHoplarkData() {
  KidsAppsMessage message;
  for (const auto& item : msgList) {
    bool read = true;
    if (item.name == authenticationKey) {
      KidsAppAuthentication auth;
      read = Utils::Json::TryDeserialize(item.data, auth);
      if (read) message.authentication = auth;
    } else if (item.name == profileKey) {
      KidsAppProfile profile;
      read = Utils::Json::TryDeserialize(item.data, profile);
      if (read) message.profile.profileId = profile.profileId;
    } else if (item.name == contentKey) {
      KidsAppContent content;
      read = Utils::Json::TryDeserialize(item.data, content);
      if (read) message.content = content;
    }
    if (!read) Debug::LogErrorFormat("Launch message value of {0} is not JSON", item.name);
  }
  // Checked after the whole list, so the pairs may come in any order and a later pair of the same
  // name replaces an earlier one.
  if (!message.authentication.HasAccountInfo()) return std::nullopt;
  return message;
}
