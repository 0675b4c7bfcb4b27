#include "platform/device/Push.h"

#include "platform/runtime/Errors.h"
#include "platform/runtime/PerWorld.h"

namespace Engine {

namespace {
struct PushState {
  std::string configured = "lumeno-push-token";
  std::string token;
  std::set<std::string> topics;
  Signal<const std::string&> tokenReceived;
  Signal<const PushMessage&> messageReceived;
};
PerWorld<PushState> push;

PushState& P() { return *push; }
}  // namespace

std::string Push::Token() { return P().token; }

void Push::Register() {
  P().token = P().configured;
  P().tokenReceived.Invoke(P().token);
}

Signal<const std::string&>& Push::OnTokenReceived() { return P().tokenReceived; }
Signal<const PushMessage&>& Push::OnMessageReceived() { return P().messageReceived; }

void Push::SubscribeToTopic(const std::string& topic) {
  // Topic names are letters, digits and "-_.~%", as the messaging service requires.
  if (topic.empty() ||
      topic.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.~%") !=
          std::string::npos)
    throw ArgumentException("Invalid topic name: \"" + topic + "\"", "topic");
  P().topics.insert(topic);
}

void Push::UnsubscribeFromTopic(const std::string& topic) { P().topics.erase(topic); }
std::set<std::string> Push::Topics() { return P().topics; }
void Push::SetConfiguredToken(std::string token) { P().configured = std::move(token); }
void Push::Deliver(const PushMessage& message) { P().messageReceived.Invoke(message); }

}  // namespace Engine
