#pragma once
// The partner app's launch message as the app keeps it for the run: who signed in there, which
// profile, which content. Plain data.
#include <cstdint>
#include <string>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Reflection.h"

// The partner app's launch message: who signed in there, which profile, which content.
struct KidsAppAuthentication {
  std::string deviceId, accountId, accountEmail, refreshToken;
  Engine::DateTime refreshTokenExpireTime = Engine::DateTime::MinValue();  // carried, read by nothing
  bool HasAccountInfo() const { return !accountId.empty() && !refreshToken.empty(); }
  bool IsSameAccountID(const std::string& id) const { return !accountId.empty() && accountId == id; }
  // Every text empty, the expiry time the minimum date-time.
  void Reset() { *this = {}; }
  VESK_FIELDS(KidsAppAuthentication, void, deviceId, accountId, accountEmail, refreshToken,
              refreshTokenExpireTime)
};
struct KidsAppProfile {
  std::string profileId;
  bool IsSameProfileID(const std::string& id) const { return !id.empty() && id == profileId; }
  VESK_FIELDS(KidsAppProfile, void, profileId)
};
struct KidsAppContent {
  int32_t contentId = 0;
  int32_t contentType = 0;
  bool IsNullOrEmpty() const { return contentId == 0 || contentType == 0; }
  void Reset() { *this = {}; }
  VESK_FIELDS(KidsAppContent, void, contentId, contentType)
};
struct KidsAppsMessage {
  KidsAppAuthentication authentication;
  KidsAppProfile profile;
  KidsAppContent content;
  void Reset() { *this = {}; }
  bool HasAnyMessage() const {
    return authentication.HasAccountInfo() || !profile.profileId.empty() ||
           (content.contentId != 0 && content.contentType != 0);
  }
  VESK_FIELDS(KidsAppsMessage, void, authentication, profile, content)
};
