#pragma once
// The current session as the message client, the record log and the content downloads read and
// keep it; the accounts above install their session set at start-up in each world. Without one
// both ids read empty and nothing is kept.
#include <memory>
#include <string>

class ISessionStore {
 public:
  virtual ~ISessionStore() = default;
  virtual std::string SessionId() const = 0;
  virtual std::string AccId() const = 0;
  // Keeps (session, account id) as the current session and stores them.
  virtual void SaveSession(const std::string& session, const std::string& accId) = 0;

  // The installed store of this world, or none.
  static ISessionStore* Current();
  static void Install(std::shared_ptr<ISessionStore> store);
  // The installed store's ids; empty without one.
  static std::string Session();
  static std::string AccountId();
};
