#pragma once
// This run's session: the session of the session-based records and embedded editions, the
// partner app's launch message, whether the profile changed, and the blocks of the start-up
// intro and of button presses. Per world, main thread only.
//
//   if (SessionState::sessionSet->IsNullOrEmpty()) ...
#include <cstdint>
#include <string>

#include "appbase/state/SessionSet.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/PerWorld.h"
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

class SessionState {
 public:
  template <class T>
  using Value = Engine::PerWorld<T>;

  static inline Value<SessionSet> sessionSet;
  static inline Value<KidsAppsMessage> kidsAppMessage;
  static inline Value<bool> isProfileChanged{false};
  static inline Value<bool> block_button_click{false};
  static inline Value<bool> block_IntroBeforeRegionSelection{false};
};
