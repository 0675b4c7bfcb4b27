#pragma once
// The message server peer through plain types: a JSON value held as its text, the messages the
// peer received and the profiles it keeps. The JSON work is done in PeerJsonTest.cpp, so that a
// test reading the peer's JSON needs neither the JSON library nor the HTTP server's header.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace Peers {
class MessageServerPeer;
}  // namespace Peers

// A JSON value as its text; compared as the JSON value it holds.
class JsonText {
 public:
  JsonText() = default;
  explicit JsonText(std::string text) : text_(std::move(text)) {}

  // The member of that name; null when missing, as an object's subscript makes it.
  JsonText operator[](const std::string& key) const;
  // This object with the member `key` set to `value`; with every member of `members` set over it.
  JsonText With(const std::string& key, int64_t value) const;
  JsonText With(const JsonText& members) const;
  // The value as T (std::string, bool, int or int64_t).
  template <class T>
  T get() const;
  const std::string& Text() const { return text_; }

  friend bool operator==(const JsonText& a, bool b);
  friend bool operator==(const JsonText& a, int b);
  friend bool operator==(const JsonText& a, int64_t b);
  friend bool operator==(const JsonText& a, const std::string& b);
  friend bool operator==(const JsonText& a, const char* b);
  friend void PrintTo(const JsonText& value, std::ostream* os);

 private:
  std::string text_ = "null";
};

// Every message the peer received, in order.
std::vector<JsonText> Sent(const Peers::MessageServerPeer& peer);
// The messages of that number the peer received, in order.
std::vector<JsonText> SentOf(const Peers::MessageServerPeer& peer, int msgType);
// The profiles of the account on the peer.
std::vector<JsonText> ProfilesOf(const Peers::MessageServerPeer& peer, const std::string& accountId);
// Adds `profile` to the account's profiles on the peer.
void AddProfile(Peers::MessageServerPeer& peer, const std::string& accountId, const JsonText& profile);
// A child profile as the peer keeps it: avatar 4, girl, born 2018.
JsonText ServerProfileText(const std::string& id, const std::string& name, int64_t created = 100,
                           int64_t updated = 0);
// Lets the answers held at the peer's gate go on.
void OpenGate(Peers::MessageServerPeer& peer, const std::string& gate);
