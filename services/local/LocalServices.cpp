#include "services/local/LocalServices.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/runtime/Md5.h"
#include "services/local/SampleBundles.h"
#include "services/servers/BundleServerPeer.h"
#include "services/servers/HandwritingServicePeer.h"
#include "services/servers/LoopbackHttpServer.h"
#include "services/servers/MessageServerPeer.h"
#include "services/servers/PortTaken.h"
#include "services/servers/SentenceRecognizer.h"
#include "services/servers/SpeechServicePeer.h"
#include "services/servers/SpeechSocketPeer.h"

namespace SampleServices {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr const char* kSampleAccountId = "acc-parent";
constexpr const char* kSampleProfileId = "p-sample-child";
constexpr const char* kMasterDataName = "master_data_online.bytes";
constexpr const char* kPortsName = "ports.json";
constexpr const char* kKeyName = "key.pem";
// The certificate lasts a month and is made anew when less than a day of it is left.
constexpr long kIdentityLifetime = 30L * 86400;
constexpr long kIdentityMargin = 86400;

// Random characters of `alphabet`, drawn without bias.
std::string RandomText(std::size_t length, std::string_view alphabet) {
  std::string out;
  while (out.size() < length) {
    unsigned char byte = 0;
    if (RAND_bytes(&byte, 1) != 1) throw std::runtime_error("no random bytes");
    if (byte < 256 - 256 % alphabet.size()) out += alphabet[byte % alphabet.size()];
  }
  return out;
}

// A password the app's password rule takes: twelve characters in three groups, each with a
// capital, a small letter and a digit.
std::string NewPassword() {
  std::string password;
  for (int group = 0; group < 3; ++group) {
    if (group) password += '-';
    password += RandomText(1, "ABCDEFGHJKLMNPQRSTUVWXYZ") + RandomText(1, "abcdefghijkmnpqrstuvwxyz") +
                RandomText(1, "23456789") + RandomText(1, "abcdefghijkmnpqrstuvwxyz");
  }
  return password;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every file of the services is their own (0600), whatever the umask.
void WriteAll(int fd, const std::string& bytes, const fs::path& file) {
  for (std::size_t at = 0; at < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      throw std::runtime_error("cannot write " + file.string());
    }
    at += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) throw std::runtime_error("cannot write " + file.string());
}

// Written through a new file and a rename, so a reader never sees half a file.
void WriteFile(const fs::path& file, const std::string& bytes) {
  fs::path temp = file;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0 || ::fchmod(fd, 0600) != 0) {
    if (fd >= 0) ::close(fd);
    throw std::runtime_error("cannot write " + temp.string());
  }
  WriteAll(fd, bytes, temp);
  fs::rename(temp, file);
}

void AppendLine(const fs::path& file, const std::string& line) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0 || ::fchmod(fd, 0600) != 0) {
    if (fd >= 0) ::close(fd);
    throw std::runtime_error("cannot write " + file.string());
  }
  WriteAll(fd, line + "\n", file);
}

// A file name of our own for a stored file key (keys come from clients).
std::string StoredName(const std::string& key, const char* extension) {
  return Engine::Md5::Hex(key) + extension;
}

}  // namespace

LocalServices::LocalServices(Options options, std::function<void(const std::string&)> log)
    : options_(std::move(options)), log_(std::move(log)) {
  if (!log_) log_ = [](const std::string&) {};
  SetUpFolder();
  KeepIdentity();
  const Json ports = KeptPorts();
  auto port = [&ports](const char* server) {
    return ports.contains(server) && ports[server].is_number_integer() ? ports[server].get<int>() : 0;
  };
  // A kept port another program took: the app that runs against these services cannot reach
  // them elsewhere, so they do not start.
  auto start = [this](const char* server, auto make) {
    try {
      return make();
    } catch (const Peers::PortTaken& e) {
      throw std::runtime_error(std::string(e.what()) + ": the " + server +
                               " listened there at the last start (" + Path(kPortsName) +
                               "); stop that program, or remove the file to take new ports");
    }
  };

  Peers::MessageServerPeer::Options messageOptions;
  messageOptions.tls = true;
  messageOptions.certificate = identity_;
  messageOptions.passwordRounds = options_.passwordRounds;
  messageOptions.replacedTokenGrace = options_.replacedTokenGrace;
  messageOptions.randomTokens = true;
  messageOptions.signedUrlsWithoutToken = true;
  messageOptions.keepArrivals = false;
  messageOptions.firstChildForNewAccounts = true;
  messageOptions.port = port("message server");
  message_ =
      start("message server", [&] { return std::make_unique<Peers::MessageServerPeer>(messageOptions); });
  message_->SetRegions(std::vector<std::string>{"Local"});
  message_->SetCodeSource([] { return RandomText(6, "0123456789"); });
  message_->SetOnCodeSent([this](const std::string& address, const std::string& code) {
    log_("verification code for " + address + ": " + code);
  });
  // An e-mail sign-up is verified by opening its link, as the mail would carry it.
  links_ = start("verification-link server", [&] {
    return std::make_unique<Peers::LoopbackHttpServer>(
        Peers::LoopbackHttpServer::Options{.port = port("verification-link server")});
  });
  links_->Get("/verify/[^/]+", [this](const httplib::Request& req, httplib::Response& res) {
    message_->AnswerVerificationLink(req, res);
  });
  message_->SetLinkBase(links_->Url("/verify/"));
  message_->SetOnLinkSent([this](const std::string& address, const std::string& link) {
    log_("verification link for " + address + ": " + link);
  });
  LoadState();
  AddSampleAccount();

  content_ = start("content server",
                   [&] { return std::make_unique<Peers::BundleServerPeer>(port("content server")); });
  PublishContent();
  content_->SetOnServed([this](const std::string& path, std::size_t bytes) {
    log_("served: " + path.substr(1) + " (" + std::to_string(bytes) + " bytes)");
  });
  // Addresses the app names in full are signed as they are; content paths are the content server's.
  message_->SetSigner([this](const std::string& path) {
    if (path.rfind("http://", 0) == 0 || path.rfind("https://", 0) == 0)
      return Peers::BundleServerPeer::Sign(path);
    return Peers::BundleServerPeer::Sign(content_->FolderUrl(path));
  });

  report_ = start("report service", [&] {
    return std::make_unique<Peers::LoopbackHttpServer>(
        Peers::LoopbackHttpServer::Options{.tls = true,
                                           .certificate = identity_,
                                           .logBodies = false,
                                           .loggedRequests = 256,
                                           .port = port("report service")});
  });
  // A token is good while the message server serves it, and acts only for its account's children.
  auto access = [this](const std::string& token, const std::string& profileId) {
    return profileId.empty() ? message_->IsLiveAccessToken(token) : message_->OwnsProfile(token, profileId);
  };
  speech_ = std::make_unique<Peers::SpeechServicePeer>(*report_, access);
  handwriting_ = std::make_unique<Peers::HandwritingServicePeer>(*report_, access);
  socket_ = start("speech socket", [&] {
    return std::make_unique<Peers::SpeechSocketPeer>(Peers::SpeechSocketPeer::Answer::Scores,
                                                     port("speech socket"));
  });
  socket_->SetKeptSessions(100);
  socket_->SetHeard(options_.heard);
  if (options_.recognize && !options_.heard)
    socket_->SetRecognizer(std::make_shared<Peers::SentenceRecognizer>());
  socket_->SetOnSession([this](const Peers::SpeechSocketPeer::Session& session) {
    if (session.finalTranscript) {
      std::ostringstream score;
      score << session.finalScore;
      log_("speech: \"" + session.targetTranscript + "\" heard \"" + *session.finalTranscript + "\", score " +
           score.str());
    } else {
      log_("speech: \"" + session.targetTranscript + "\" ended without a result");
    }
  });

  // What was kept from earlier runs, then everything new as it arrives.
  {
    std::lock_guard lock(keepMutex_);
    Json recordings = fs::exists(Path("speech/recordings.json"))
                          ? Json::parse(ReadText(Path("speech/recordings.json")), nullptr, false)
                          : Json::array();
    for (const auto& r : recordings.is_array() ? recordings : Json::array()) {
      Peers::SpeechServicePeer::Recording recording;
      recording.fileKey = r.value("fileKey", "");
      recording.profileId = r.value("profileId", "");
      recording.sentence = r.value("sentence", "");
      recording.program = r.value("program", "");
      recording.subprogram = r.value("subprogram", "");
      recording.activityType = r.value("activityType", "");
      recording.lessonNumber = r.value("lessonNumber", int64_t{0});
      recording.createTm = r.value("createTm", int64_t{0});
      recording.score = r.value("score", 0.0f);
      std::error_code ec;
      fs::path audio = Path("speech/" + StoredName(recording.fileKey, ".mp3"));
      if (recording.fileKey.empty() || !fs::exists(audio, ec)) continue;
      recording.mp3 = ReadText(audio);
      speech_->AddRecording(std::move(recording));
      ++keptRecordings_;
    }
    Json photos = fs::exists(Path("handwriting/photos.json"))
                      ? Json::parse(ReadText(Path("handwriting/photos.json")), nullptr, false)
                      : Json::array();
    for (const auto& p : photos.is_array() ? photos : Json::array()) {
      Peers::HandwritingServicePeer::Photo photo;
      photo.fileKey = p.value("fileKey", "");
      photo.profileId = p.value("profileId", "");
      photo.activityId = p.value("activityId", "");
      photo.itemId = p.value("itemId", "");
      photo.metadataJson = p.value("metadata", "{}");
      std::error_code ec;
      fs::path image = Path("handwriting/" + StoredName(photo.fileKey, ".img"));
      if (photo.fileKey.empty() || !fs::exists(image, ec)) continue;
      photo.bytes = ReadText(image);
      handwriting_->AddPhoto(std::move(photo));
      ++keptPhotos_;
    }
  }
  message_->SetOnRequest([this] {
    SaveState();
    KeepNewEvents();
  });
  speech_->SetOnStored([this] { KeepRecordings(); });
  handwriting_->SetOnStored([this] { KeepPhotos(); });
  SaveState();

  // The content settings the app builds in, and its options.
  Json settings{{"settingsInfos", Json::array({{{"TargetPlatform", 11},
                                                {"DownloadUri", content_->FolderUrl("bundles")},
                                                {"ManifestName", SampleBundles::kManifestName}}})},
                {"masterDataDownloadUri", content_->FolderUrl("masterdata")},
                {"jenkinsBuildNumber", "local"},
                {"accountType", 1},
                {"marketRegion", "global"},
                {"releaseYear", "2024"}};
  WriteFile(ContentSettingsFile(), settings.dump(2));
  // The next start takes the same ports, so an app still running finds the services again.
  WriteFile(Path(kPortsName), Json{{"message server", message_->Server().Port()},
                                   {"verification-link server", links_->Port()},
                                   {"content server", content_->Server().Port()},
                                   {"report service", report_->Port()},
                                   {"speech socket", socket_->Port()}}
                                      .dump(2) +
                                  "\n");
  WriteFile(Path("lumeno.args"), AppArguments() + "\n");
  MakePrivate();
}

LocalServices::~LocalServices() {
  // The handlers use the peers and this object: no request may be running once they go.
  report_->Stop();
  links_->Stop();
  message_->Server().Stop();
  content_.reset();
  socket_.reset();
  SaveState();
  KeepNewEvents();
  KeepRecordings();
  KeepPhotos();
}

std::string LocalServices::Path(const std::string& name) const {
  return (fs::path(options_.dataFolder) / name).string();
}

void LocalServices::SetUpFolder() {
  if (options_.dataFolder.empty()) throw std::runtime_error("no data folder given");
  std::error_code ec;
  for (const char* sub : {"", "collected", "speech", "handwriting", "content"}) {
    fs::create_directories(Path(sub), ec);
    if (ec) throw std::runtime_error("cannot make " + Path(sub) + ": " + ec.message());
  }
  MakePrivate();
}

void LocalServices::MakePrivate() {
  // The state is the services' own: nobody else on the machine reads it (what earlier runs or
  // the content packing left is made private too).
  std::error_code ec;
  ::chmod(options_.dataFolder.c_str(), 0700);
  for (const auto& entry : fs::recursive_directory_iterator(options_.dataFolder, ec)) {
    std::error_code typeError;
    if (entry.is_symlink(typeError)) continue;
    ::chmod(entry.path().c_str(), entry.is_directory(typeError) ? 0700 : 0600);
  }
}

void LocalServices::KeepIdentity() {
  // The app trusts the certificate it read at its start: a restart keeps it while it is good.
  std::error_code ec;
  if (fs::exists(CaFile(), ec) && fs::exists(Path(kKeyName), ec)) {
    identity_.certificatePem = ReadText(CaFile());
    identity_.privateKeyPem = ReadText(Path(kKeyName));
    if (identity_.ValidFor(kIdentityMargin)) return;
  }
  identity_ = Peers::SelfSignedCertificate::Make("localhost", kIdentityLifetime);
  WriteFile(Path(kKeyName), identity_.privateKeyPem);
  WriteFile(CaFile(), identity_.certificatePem);
}

nlohmann::json LocalServices::KeptPorts() const {
  std::error_code ec;
  if (!fs::exists(Path(kPortsName), ec)) return Json::object();
  Json ports = Json::parse(ReadText(Path(kPortsName)), nullptr, false);
  if (!ports.is_object()) {
    log_("ports: " + Path(kPortsName) + " is not a list of ports; new ones are taken");
    return Json::object();
  }
  for (auto it = ports.begin(); it != ports.end();)
    if (!it->is_number_integer() || it->get<int64_t>() <= 0 || it->get<int64_t>() > 65535)
      it = ports.erase(it);
    else
      ++it;
  return ports;
}

void LocalServices::LoadState() {
  std::error_code ec;
  if (!fs::exists(Path("state.json"), ec)) return;
  try {
    message_->LoadState(ReadText(Path("state.json")));
  } catch (const std::invalid_argument& e) {
    throw std::runtime_error(Path("state.json") + " is not the services' state (" + e.what() +
                             "); move it away to start afresh");
  }
  log_("state: " + Path("state.json"));
}

void LocalServices::AddSampleAccount() {
  samplePassword_ = NewPassword();
  if (message_->GetAccount(kSampleAccountId).accountId.empty()) {
    Peers::MessageServerPeer::Account account;
    account.accountId = kSampleAccountId;
    account.email = kSampleEmail;
    account.pw = samplePassword_;
    message_->AddAccount(account);
  } else {
    message_->SetPassword(kSampleAccountId, samplePassword_);
  }
  // The app's online start needs a child on the account (an empty list restarts it): a first
  // child without an English level, so that the placement test comes first.
  if (message_->Profiles(kSampleAccountId).empty())
    message_->AddProfile(
        kSampleAccountId,
        {{"profId", kSampleProfileId}, {"profName", "Sam"}, {"birthYear", 2019}, {"englishLevel", 0}});
}

void LocalServices::PublishContent() {
  if (options_.resourceRoots.size() != 2)
    throw std::runtime_error("the content needs its two resource roots");
  SampleBundles packed;
  try {
    packed = SampleBundles::Pack(options_.resourceRoots[0], options_.resourceRoots[1],
                                 options_.masterDataFile, Path("content"));
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("cannot pack the sample content: ") + e.what());
  }
  for (const auto& bundle : packed.bundles) content_->PutFile("bundles", bundle.name, ReadText(bundle.file));
  content_->PutFile("bundles", SampleBundles::kManifestName, ReadText(packed.manifest));
  content_->PutFile("bundles", "fileInfo", packed.fileList);
  // The videos, at the addresses the master data streams them from.
  for (const auto& [path, file] : SampleBundles::StreamedFiles(options_.resourceRoots[1])) {
    auto slash = path.rfind('/');
    content_->PutFile(slash == std::string::npos ? "" : path.substr(0, slash), path.substr(slash + 1),
                      ReadText(file));
  }
  // A child's first recommended lesson follows its English level: the first lesson of that level.
  message_->SetFirstLessons(SampleBundles::FirstLessons(options_.masterDataFile));
  message_->SetPageLessons(SampleBundles::PageLessons(options_.masterDataFile));
  std::string masterData = ReadText(options_.masterDataFile);
  content_->PutFile("masterdata", std::string(kMasterDataName) + "", masterData);
  content_->PutFile("masterdata", "master_data_hash.txt",
                    std::string(kMasterDataName) + "\t" + Engine::Md5::Hex(masterData) + "\n");
  log_("content: " + std::to_string(packed.bundles.size()) + " bundles at " + content_->FolderUrl("bundles"));
}

void LocalServices::SaveState() {
  std::lock_guard lock(keepMutex_);
  try {
    WriteFile(Path("state.json"), message_->SaveState());
  } catch (const std::exception& e) {
    log_(std::string("state not saved: ") + e.what());
  }
}

void LocalServices::KeepNewEvents() {
  std::lock_guard lock(keepMutex_);
  for (const auto& text : message_->TakeCollectedEvents()) {
    AppendLine(Path("collected/events.jsonl"), text);
    auto event = Json::parse(text, nullptr, false);
    std::string name = event.is_object() ? event.value("eventName", "") : "";
    log_("collected: " + (name.empty() ? std::string("an event") : name) +
         (event.is_object() && event.contains("activityId") && event["activityId"].is_string()
              ? " of " + event["activityId"].get<std::string>()
              : std::string()));
  }
}

void LocalServices::KeepRecordings() {
  std::lock_guard lock(keepMutex_);
  auto recordings = speech_->Recordings();
  if (recordings.size() == keptRecordings_) return;
  Json list = Json::array();
  for (const auto& r : recordings) {
    WriteFile(Path("speech/" + StoredName(r.fileKey, ".mp3")), r.mp3);
    list.push_back({{"fileKey", r.fileKey},
                    {"profileId", r.profileId},
                    {"sentence", r.sentence},
                    {"program", r.program},
                    {"subprogram", r.subprogram},
                    {"activityType", r.activityType},
                    {"lessonNumber", r.lessonNumber},
                    {"createTm", r.createTm},
                    {"score", r.score},
                    {"file", StoredName(r.fileKey, ".mp3")}});
  }
  for (std::size_t i = keptRecordings_; i < recordings.size(); ++i)
    log_("recording: \"" + recordings[i].sentence + "\" of " + recordings[i].profileId);
  keptRecordings_ = recordings.size();
  WriteFile(Path("speech/recordings.json"), list.dump(2));
}

void LocalServices::KeepPhotos() {
  std::lock_guard lock(keepMutex_);
  auto photos = handwriting_->Photos();
  if (photos.size() == keptPhotos_) return;
  Json list = Json::array();
  for (const auto& p : photos) {
    WriteFile(Path("handwriting/" + StoredName(p.fileKey, ".img")), p.bytes);
    list.push_back({{"fileKey", p.fileKey},
                    {"profileId", p.profileId},
                    {"activityId", p.activityId},
                    {"itemId", p.itemId},
                    {"metadata", p.metadataJson},
                    {"file", StoredName(p.fileKey, ".img")}});
  }
  for (std::size_t i = keptPhotos_; i < photos.size(); ++i)
    log_("photo: " + photos[i].activityId + " " + photos[i].itemId + " of " + photos[i].profileId);
  keptPhotos_ = photos.size();
  WriteFile(Path("handwriting/photos.json"), list.dump(2));
}

std::string LocalServices::VersionUri() const { return message_->VersionUri(); }
std::string LocalServices::DataCollectionUri() const { return message_->DevelopmentDataCollectionUri(); }
std::string LocalServices::CdnListUri() const { return message_->CdnListUri(); }
std::string LocalServices::ReportServiceUri() const { return speech_->BaseUrl(); }
std::string LocalServices::SpeechSocketUri() const { return socket_->Url(); }
std::string LocalServices::CaFile() const { return Path("ca.pem"); }
std::string LocalServices::ContentSettingsFile() const { return Path("AssetbundleSettings.json"); }

std::string LocalServices::AppArguments() const {
  return "--version-uri " + VersionUri() + " --data-collection-uri " + DataCollectionUri() +
         " --cdn-list-uri " + CdnListUri() + " --speech-uri " + ReportServiceUri() + " --speech-socket-uri " +
         SpeechSocketUri() + " --report-service-uri " + ReportServiceUri() + " --ca-file " + CaFile() +
         " --content-settings " + ContentSettingsFile();
}

}  // namespace SampleServices
