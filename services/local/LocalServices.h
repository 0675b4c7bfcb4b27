#pragma once
// The app's web services on one machine, for a person to try the online app: the servers the tests
// start too (services/servers), started together on 127.0.0.1 with their data in a folder of their own.
//
//   message server (HTTPS)  the version check with one region, the account service, profiles,
//                           lesson progress, rewards, terms, signed URLs and launcher messages,
//                           and the data-collection endpoints
//   content server (HTTP)   the sample bundles with their manifest and file list, the master
//                           data with its hash list, and the sample videos at the addresses they
//                           stream from (by byte ranges too), each answered only at a signed
//                           address (every file it serves whole goes to the log)
//   report service (HTTPS)  the speech-score upload and score lists, and the handwriting photos,
//                           below "/v1", for the access tokens the message server issued
//   speech socket (ws)      the streaming recognizer: it hears the audio (pocketsphinx), or the target text,
//   or what it is told
//
// Each start takes the ports of the one before (kept in the data folder), so an app that runs on
// across a restart finds the services where it left them; a port another program holds stops the
// start with a message that says so.
//
// The data folder keeps the message server's state (passwords as salted hashes, tokens as
// digests), every collected learning event, the stored recordings and photos, the packed content,
// the certificate the app is to trust with its key, the ports and the app's options. The sample account's
// password is new at each start, and the account comes with a first child ("Sam") without an English level;
// verification codes are random and go to the log, as a mail would.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/servers/SelfSignedCertificate.h"

namespace Peers {
class BundleServerPeer;
class HandwritingServicePeer;
class LoopbackHttpServer;
class MessageServerPeer;
class SpeechServicePeer;
class SpeechSocketPeer;
}  // namespace Peers

namespace SampleServices {

class LocalServices {
 public:
  struct Options {
    std::string dataFolder;
    // Where the sample content and master data come from.
    std::vector<std::string> resourceRoots;
    std::string masterDataFile;
    // What the speech socket hears: `heard` when given, else what the recognizer hears in the
    // audio (`recognize`), else the target text itself.
    std::optional<std::string> heard;
    bool recognize = false;
    // Rounds of the password hashes (fewer make tests quicker).
    int passwordRounds = 210000;
    // How long an access token a refresh replaced still opens the services: the app's photo
    // client refreshes before each of its calls, several at once.
    std::chrono::seconds replacedTokenGrace{60};
  };
  static constexpr const char* kSampleEmail = "parent@example.com";

  // Starts every service; std::runtime_error when the folder or the content cannot be set up.
  // `log` hears what a person should see (addresses, the password, codes, what arrives).
  LocalServices(Options options, std::function<void(const std::string&)> log);
  // Stops the servers and keeps the state.
  ~LocalServices();
  LocalServices(const LocalServices&) = delete;
  LocalServices& operator=(const LocalServices&) = delete;

  const std::string& SamplePassword() const { return samplePassword_; }
  std::string VersionUri() const;
  std::string DataCollectionUri() const;
  std::string CdnListUri() const;
  std::string ReportServiceUri() const;
  std::string SpeechSocketUri() const;
  // The certificate file the app trusts, the content settings file it builds in.
  std::string CaFile() const;
  std::string ContentSettingsFile() const;
  // The app's options for these services, as one line of text.
  std::string AppArguments() const;

  Peers::MessageServerPeer& MessageServer() { return *message_; }

 private:
  void SetUpFolder();
  void MakePrivate();
  void PublishContent();
  void LoadState();
  // The TLS identity of the last start while it is good, else a new one (both kept in the folder).
  void KeepIdentity();
  // The ports of the last start, by server (none when there was none).
  nlohmann::json KeptPorts() const;
  void SaveState();
  void KeepNewEvents();
  void KeepRecordings();
  void KeepPhotos();
  void AddSampleAccount();
  std::string Path(const std::string& name) const;

  Options options_;
  std::function<void(const std::string&)> log_;
  Peers::SelfSignedCertificate identity_;
  std::string samplePassword_;
  std::unique_ptr<Peers::MessageServerPeer> message_;
  std::unique_ptr<Peers::BundleServerPeer> content_;
  std::unique_ptr<Peers::LoopbackHttpServer> report_;
  // Plain HTTP: the verification links a parent opens in a browser.
  std::unique_ptr<Peers::LoopbackHttpServer> links_;
  std::unique_ptr<Peers::SpeechServicePeer> speech_;
  std::unique_ptr<Peers::HandwritingServicePeer> handwriting_;
  std::unique_ptr<Peers::SpeechSocketPeer> socket_;
  std::mutex keepMutex_;
  std::size_t keptRecordings_ = 0;
  std::size_t keptPhotos_ = 0;
};

}  // namespace SampleServices
