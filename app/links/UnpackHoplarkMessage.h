#pragma once
// The partner app's launch message in its URL form:
//   "launch?auth=<b64>&prof=<b64>&content=<b64>"
// where each value is the URL-escaped Base64 of a JSON object. A message whose authentication
// lacks an account id or refresh token is no message. One parser object reads one message.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/state/KidsAppsMessage.h"

class UnpackHoplarkMessage {
 public:
  static constexpr const char* kidsAppKey = "launch";
  static constexpr const char* authenticationKey = "auth";
  static constexpr const char* profileKey = "prof";
  static constexpr const char* contentKey = "content";

  struct MsgStorage {
    std::string name;
    std::string data;  // the decoded JSON text
  };
  std::vector<MsgStorage> msgList;

  // The message, or none (not a launch URL, no account information, or nothing readable).
  std::optional<KidsAppsMessage> UnpackHoplarkIOSUrl(std::string_view url);

 private:
  std::vector<std::string> DevideUrlByData(std::string_view url);
  void UnpackMessageByData(const std::vector<std::string>& pieces);
  std::optional<KidsAppsMessage> GetHoplarkData();
};
