#pragma once
// Push messaging, recorded: the device token (from configuration), topic subscriptions and
// messages that arrive while the app runs.
#include <map>
#include <set>
#include <string>

#include "platform/scene/Signal.h"

namespace Engine {

struct PushMessage {
  std::string title;
  std::string body;
  std::map<std::string, std::string> data;
};

class Push {
 public:
  // The token once registration has happened; empty before.
  static std::string Token();
  // Registration: the token arrives through OnTokenReceived (at once on this stand-in).
  static void Register();
  static Signal<const std::string&>& OnTokenReceived();
  static Signal<const PushMessage&>& OnMessageReceived();

  static void SubscribeToTopic(const std::string& topic);
  static void UnsubscribeFromTopic(const std::string& topic);
  static std::set<std::string> Topics();

  // Configuration and test script.
  static void SetConfiguredToken(std::string token);
  static void Deliver(const PushMessage& message);
};

}  // namespace Engine
