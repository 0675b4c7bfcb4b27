// The account service of the message server peer: sign-up with its verification (a link for
// an e-mail address when a link listener is set, else a code), the resend of codes, the
// forgotten-password reset and the change of password, the legacy account messages (sign-up,
// reset, e-mail change). Every code the peer expects is the one set with SetVerificationCode, or
// with a code source the latest code sent to the account.
#include <openssl/rand.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "services/servers/IdentityProviderPeer.h"
#include "services/servers/LoopbackHttpServer.h"
#include "services/servers/MessageServerPeer.h"

namespace Peers {

namespace {

using Json = MessageServerPeer::Json;

// Handles account messages by number: AnswerAccountService finds the account, checks what the
// request brings, changes the state and fills the answer, or replaces it with a refusal numbered
// one above the request (3131 is refused as 3132). With a code source, codes pass from SendCode to
// CodeMatches through sentCodes_, which has one slot per account, so a later code replaces an
// earlier one whatever it was sent for. Links pass from SendSignUpVerification to
// OpenVerificationLink through linkTokens_ and need no code. The setters and OpenVerificationLink
// lock mutex_; the sending, matching and answering methods take no lock of their own.
Json Refuse(int msgType, int errCode) { return Json{{"msgType", msgType + 1}, {"errCode", errCode}}; }

// A field that is missing or not a string reads as empty, so the callers can't tell it from an
// empty one: {"phoneNr": 123} gives "".
std::string TextOf(const Json& body, const char* name) {
  return body.contains(name) && body[name].is_string() ? body[name].get<std::string>() : std::string();
}

}  // namespace

void MessageServerPeer::SetVerificationCode(std::string code) {
  std::lock_guard lock(mutex_);
  verificationCode_ = std::move(code);
}

// Switches SendCode and CodeMatches together: with a source each account has its own latest code,
// and with an empty function both go back to the fixed code.
void MessageServerPeer::SetCodeSource(std::function<std::string()> source) {
  std::lock_guard lock(mutex_);
  codeSource_ = std::move(source);
}

void MessageServerPeer::SetOnCodeSent(
    std::function<void(const std::string& address, const std::string& code)> listener) {
  std::lock_guard lock(mutex_);
  onCodeSent_ = std::move(listener);
}

// Takes only the id from the account; the address is passed separately because it can differ from
// the stored one, as in an e-mail change (1223).
std::string MessageServerPeer::SendCode(const Account& account, const std::string& address) {
  std::string code = codeSource_ ? codeSource_() : verificationCode_;
  // Recorded before the listener is told, so the code is already the expected one when it becomes
  // known. The fixed code needs no record, as CodeMatches compares with it directly.
  if (codeSource_) sentCodes_[account.accountId] = code;
  if (onCodeSent_) onCodeSent_(address, code);
  return code;
}

// Setting this listener also chooses the way of verification: without it SendSignUpVerification
// sends a code instead of a link.
void MessageServerPeer::SetOnLinkSent(
    std::function<void(const std::string& address, const std::string& link)> listener) {
  std::lock_guard lock(mutex_);
  onLinkSent_ = std::move(listener);
}

// The token is appended to the base as it is, so the base must end with its own slash, like the
// default "/verify/". When it is empty, the peer's own server address is used.
void MessageServerPeer::SetLinkBase(std::string base) {
  std::lock_guard lock(mutex_);
  linkBase_ = std::move(base);
}

void MessageServerPeer::SendSignUpVerification(const Account& account, const std::string& address) {
  if (!onLinkSent_) {
    SendCode(account, address);
    return;
  }
  // Only the latest link of a sign-up verifies it.
  std::erase_if(linkTokens_, [&](const auto& entry) { return entry.second == account.accountId; });
  // A link opens the account to whoever holds it: 128 random bits, whatever the peer's other tokens.
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for a link");
  std::string token = NewToken("vl-") + "-";
  // Writes each byte as two hex digits, high half first: 0xa7 becomes "a7". The 16 bytes add 32
  // characters.
  for (unsigned char b : bytes) token += "0123456789abcdef"[b >> 4], token += "0123456789abcdef"[b & 15];
  linkTokens_[token] = account.accountId;
  onLinkSent_(address, (linkBase_.empty() ? server_->Url("/verify/") : linkBase_) + token);
}

// Returns false for an unknown token or an account that is gone. The token stays in linkTokens_
// after use, so opening the same link again succeeds until a newer link replaces it.
bool MessageServerPeer::OpenVerificationLink(const std::string& token) {
  {
    std::lock_guard lock(mutex_);
    auto it = linkTokens_.find(token);
    if (it == linkTokens_.end()) return false;
    auto* account = AccountById(it->second);
    if (!account) return false;
    account->emailVerified = true;
  }
  // Called after the inner block has released mutex_, so the notification does not run under this
  // lock.
  NotifyRequest();
  return true;
}

void MessageServerPeer::AnswerVerificationLink(const httplib::Request& req, httplib::Response& res) {
  // Takes what follows the last slash: "/verify/vl-x" gives "vl-x". Without a slash rfind gives
  // npos, and adding one wraps to 0, so the whole path is taken.
  std::string token = req.path.substr(req.path.rfind('/') + 1);
  auto page = [](const std::string& title, const std::string& line) {
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Lumeno</title></head><body><h1>" +
           title + "</h1><p>" + line + "</p></body></html>\n";
  };
  if (OpenVerificationLink(token)) {
    res.set_content(page("Your email address is verified", "Go back to the app and press OK."),
                    "text/html; charset=utf-8");
  } else {
    res.status = 404;
    res.set_content(page("This link does not work",
                         "It is not valid or a newer one was sent. Ask the app to "
                         "send the link again."),
                    "text/html; charset=utf-8");
  }
}

// With a code source an account that was sent nothing, or whose code was erased after use, matches
// no code. The fixed code is the same for all accounts and is not used up.
bool MessageServerPeer::CodeMatches(const std::string& accountId, const std::string& code) const {
  if (!codeSource_) return code == verificationCode_;
  auto it = sentCodes_.find(accountId);
  return it != sentCodes_.end() && !code.empty() && it->second == code;
}

// Returns true when the message was answered here, refusals included, and false when it was not.
// Successful cases mostly add fields to the answer they are given, and some, like 3109, leave it
// untouched.
bool MessageServerPeer::AnswerAccountService(int msgType, const Json& request, Json& answer) {
  auto byUser = [&](const std::string& email, const std::string& phone) { return UserNamed(email, phone); };
  switch (msgType) {
    case 3131: {
      auto email = TextOf(request, "email");
      auto phone = TextOf(request, "phoneNr");
      // Exactly one of the two must be given: both or neither is refused. The comma expression
      // here and below sets the answer first and then returns true.
      if (email.empty() == phone.empty()) return answer = Refuse(msgType, 2503), true;
      // The sign-up of a user still unverified is sent again: a new token and code.
      if (auto* pending = byUser(email, phone);
          pending && !(email.empty() ? pending->phoneVerified : pending->emailVerified) &&
          PasswordMatches(*pending, TextOf(request, "pw"))) {
        // The account and its id stay, but the new token overwrites the old one, so 3133 no longer
        // accepts the token of the earlier sign-up.
        auto token = NewToken("vt-");
        verificationTokens_[pending->accountId] = token;
        if (email.empty())
          SendCode(*pending, phone);
        else
          SendSignUpVerification(*pending, email);
        answer["accountId"] = pending->accountId;
        answer["verificationToken"] = token;
        return true;
      }
      // A pending user who comes with a different password ends here too, as the resend above asks
      // for the matching one.
      if (!email.empty() && byUser(email, "")) return answer = Refuse(msgType, 2303), true;
      if (!phone.empty() && byUser("", phone)) return answer = Refuse(msgType, 2309), true;
      // Counts bytes: 7 are refused, 8 accepted. A taken address is reported before a short
      // password.
      if (TextOf(request, "pw").size() < 8) return answer = Refuse(msgType, 2304), true;
      Account account;
      account.accountId = NewToken("acc-");
      account.email = email;
      account.phoneNr = phone;
      account.passwordHash = HashPassword(TextOf(request, "pw"));
      // The way not used counts as verified: a phone sign-up starts with emailVerified true and
      // phoneVerified false.
      account.emailVerified = email.empty();
      account.phoneVerified = phone.empty();
      account.sessionId = NewToken("s-");
      account.refreshToken = NewToken("rt-");
      auto token = NewToken("vt-");
      verificationTokens_[account.accountId] = token;
      answer["accountId"] = account.accountId;
      answer["verificationToken"] = token;
      // Stored before AddFirstChild, which gets only the id. The local copy stays good for the
      // sending below, which reads nothing but its id.
      accounts_[account.accountId] = account;
      AddFirstChild(account.accountId);
      if (email.empty())
        SendCode(account, phone);
      else
        SendSignUpVerification(account, email);
      return true;
    }
    case 3133: {
      auto* account = AccountById(TextOf(request, "accountId"));
      if (!account) return answer = Refuse(msgType, 2104), true;
      // The token ties the code to the sign-up that was answered with it; it is checked before the
      // code, so a wrong token gives 2402 even if the code is wrong too.
      if (verificationTokens_[account->accountId] != TextOf(request, "verificationToken"))
        return answer = Refuse(msgType, 2402), true;
      if (!CodeMatches(account->accountId, TextOf(request, "verificationCode")))
        return answer = Refuse(msgType, 2401), true;
      account->emailVerified = account->phoneVerified = true;
      // Used up: with a code source the same code does not match a second time.
      sentCodes_.erase(account->accountId);
      answer["email"] = account->email;
      return true;
    }
    // Sends again without renewing the verification token, so the one from 3131 remains valid.
    case 3109:
    case 3117: {
      auto* account = AccountById(TextOf(request, "accountId"));
      if (!account) return answer = Refuse(msgType, 2104), true;
      if (msgType == 3109)
        SendSignUpVerification(*account, account->email);
      else
        SendCode(*account, account->phoneNr);
      return true;
    }
    case 3105: {
      auto* account = byUser(TextOf(request, "email"), TextOf(request, "phoneNr"));
      if (!account) return answer = Refuse(msgType, 2201), true;
      // Sends to the address stored in the account, not to the text of the request.
      SendCode(*account, request.contains("email") ? account->email : account->phoneNr);
      return true;
    }
    case 3107: {
      auto* account = byUser(TextOf(request, "accountEmail"), TextOf(request, "accountPhoneNr"));
      if (!account) return answer = Refuse(msgType, 2201), true;
      // Expects the code that 3105 sent, or any later one for this account, since they share a
      // slot.
      if (!CodeMatches(account->accountId, TextOf(request, "verificationCode")))
        return answer = Refuse(msgType, 2401), true;
      account->passwordHash = HashPassword(TextOf(request, "pw"));
      sentCodes_.erase(account->accountId);
      return true;
    }
    case 3111: {
      auto* account = AccountByToken(TextOf(request, "accessToken"));
      if (!PasswordMatches(*account, TextOf(request, "currPass")))
        return answer = Refuse(msgType, 2202), true;
      account->passwordHash = HashPassword(TextOf(request, "newPass"));
      return true;
    }
    // An unverified user's sign-in is refused with the account's id, for its verification page.
    case 3201: {
      bool byPhone = request.contains("phoneNr");
      auto* account = byPhone ? byUser("", TextOf(request, "phoneNr")) : byUser(TextOf(request, "email"), "");
      // False leaves an unknown user, a wrong password or a verified user unanswered here; the
      // account's id is told only when the password matches.
      if (!account || !PasswordMatches(*account, TextOf(request, "pw"))) return false;
      if (byPhone ? account->phoneVerified : account->emailVerified) return false;
      answer = Refuse(msgType, byPhone ? 2207 : 2203);
      answer["accountId"] = account->accountId;
      return true;
    }
    // Whether the pending user has verified the address.
    case 3135: {
      auto* account = byUser(TextOf(request, "email"), "");
      answer["result"] = account && account->emailVerified;
      return true;
    }
    // A provider's identity token names a known account when that provider signed it for us and
    // it has not expired.
    case 3207:
    case 3213: {
      auto subject =
          (msgType == 3213 ? apple_ : google_)->Verify(TextOf(request, "accessToken"), idTokenAudience_);
      // The subject the provider vouches for is itself used as the account id.
      auto* account = subject ? AccountById(*subject) : nullptr;
      if (!account) return answer = Refuse(msgType, 2106), true;
      answer = AccountLoginAnswer(*account, TextOf(request, "deviceId"));
      // Set after the assignment above, which replaces the whole answer and any number in it.
      answer["msgType"] = msgType + 1;
      return true;
    }
    // The legacy account messages of the embedded editions.
    case 1213: {
      auto* account = byUser(TextOf(request, "email"), "");
      if (!account) return answer = Refuse(msgType, 2201), true;
      if (!PasswordMatches(*account, TextOf(request, "pw"))) return answer = Refuse(msgType, 2202), true;
      std::string session = NewToken("s-");
      // Messages 1205, 1221, 1223 and 1225 name their account by a session like this one, not by
      // its id.
      sessions_[session] = Session{account->accountId};
      answer["session"] = session;
      answer["accId"] = account->accountId;
      return true;
    }
    case 1215:
      // 1 means the address is free, 0 that an account has it.
      answer["emailAvailable"] = byUser(TextOf(request, "email"), "") ? 0 : 1;
      return true;
    // This sign-up sends a code even when a link listener is set, and its answer has no session;
    // 1229 opens one once the code is right.
    case 1227: {
      auto email = TextOf(request, "email");
      if (byUser(email, "")) return answer = Refuse(msgType, 1010), true;
      Account account;
      account.accountId = NewToken("acc-");
      account.email = email;
      account.passwordHash = HashPassword(TextOf(request, "pw"));
      account.emailVerified = false;
      accounts_[account.accountId] = account;
      AddFirstChild(account.accountId);
      SendCode(account, email);
      return true;
    }
    case 1231:
    case 1217: {
      auto* account = byUser(TextOf(request, "email"), "");
      if (!account) return answer = Refuse(msgType, 2201), true;
      SendCode(*account, account->email);
      return true;
    }
    // Code checks of the legacy messages open a session for the account.
    case 1219:
    case 1229: {
      auto* account = byUser(TextOf(request, "email"), "");
      if (!account) return answer = Refuse(msgType, 2201), true;
      if (!CodeMatches(account->accountId, TextOf(request, "verifyCode")))
        return answer = Refuse(msgType, 2401), true;
      // 1219 and 1229 differ only here: the first also sets a new password.
      if (msgType == 1219) account->passwordHash = HashPassword(TextOf(request, "pw"));
      account->emailVerified = true;
      sentCodes_.erase(account->accountId);
      std::string session = NewToken("s-");
      sessions_[session] = Session{account->accountId};
      answer["session"] = session;
      answer["accId"] = account->accountId;
      return true;
    }
    case 1223: {
      if (byUser(TextOf(request, "newEmail"), "")) return answer = Refuse(msgType, 1010), true;
      // The code goes to the new address but is kept under the account, whose e-mail stays the old
      // one until 1225. An unknown session is answered without sending anything.
      if (auto* account = AccountById(AccountOfSession(TextOf(request, "session"))))
        SendCode(*account, TextOf(request, "newEmail"));
      return true;
    }
    case 1225: {
      auto* account = AccountById(AccountOfSession(TextOf(request, "session")));
      if (!CodeMatches(account->accountId, TextOf(request, "verifyCode")))
        return answer = Refuse(msgType, 2401), true;
      account->email = TextOf(request, "newEmail");
      sentCodes_.erase(account->accountId);
      answer["session"] = TextOf(request, "session");
      answer["accId"] = account->accountId;
      return true;
    }
    case 1205: {
      auto* account = AccountById(AccountOfSession(TextOf(request, "session")));
      // Only the e-mail comes from the account; the other fields are the same for everyone.
      answer["account"] = Json{{"email", account->email},
                               {"createTm", 1700000000000LL},
                               {"sysLang", 10},
                               {"useCellular", 0},
                               {"option", ""},
                               {"profLimit", 5}};
      return true;
    }
    case 1221: {
      auto* account = AccountById(AccountOfSession(TextOf(request, "session")));
      if (!PasswordMatches(*account, TextOf(request, "oldPw"))) return answer = Refuse(msgType, 2202), true;
      account->passwordHash = HashPassword(TextOf(request, "newPw"));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace Peers
