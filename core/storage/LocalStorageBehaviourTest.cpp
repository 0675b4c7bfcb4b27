#include "core/storage/LocalStorageBehaviour.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "core/crypto/HexUtils.h"
#include "core/storage/LocalFileStorage.h"
#include "platform/device/Application.h"
#include "platform/runtime/Encoding.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace Utils::Engine::IO {
namespace {

namespace fs = std::filesystem;
using ::Utils::IO::LocalFileStorage;

struct Progress {
  int stars = 0;
  std::string level;
  VESK_RECORD(Progress, stars, level)
};

class LocalStorageBehaviourTest : public ::Engine::TestWorld {
 protected:
  void SetUp() override {
    ::Engine::TestWorld::SetUp();
    ::Engine::ApplicationOptions options;
    options.dataFolder = root_.string();
    ::Engine::Application::Configure(options);
  }
  void TearDown() override {
    ::Engine::TestWorld::TearDown();
    ::Engine::Application::Configure({});
  }
  fs::path StoreFile(const std::string& name) const {
    return fs::path(::Engine::Application::PersistentDataPath()) / ("store_" + name + ".save");
  }
  LocalStorageBehaviour* Make(LocalStorageBehaviour::Settings settings) {
    auto* object = ::Engine::GameObject::Create("Storage");
    return object->AddComponent<LocalStorageBehaviour>(std::move(settings));
  }

  Peers::TempFolder temp_;
  fs::path root_ = temp_ / "data";
};

TEST_F(LocalStorageBehaviourTest, NameIsStrippedAndFileLivesInPersistentFolder) {
  struct Case {
    std::string name, stripped;
  };
  for (const auto& c : {Case{"my save/1", "mysave1"}, Case{"default", "default"}, Case{"a-b.c_d", "a-b.c_d"},
                        Case{"../etc/passwd", "..etcpasswd"}, Case{"Ünïcode名前٣", "Ünïcode名前٣"},
                        Case{"tab\there!", "tabhere"}}) {
    auto* storage = Make({.storageName = c.name});
    EXPECT_EQ(storage->storageName(), c.stripped);
    EXPECT_TRUE(fs::exists(StoreFile(c.stripped))) << c.name;
    EXPECT_EQ(LocalStorageBehaviour::StripIllegalCharacters(c.name), c.stripped);
  }
}

TEST_F(LocalStorageBehaviourTest, ForwardsToTheStoreAndSavesWhenDestroyed) {
  auto* storage = Make({});
  ASSERT_NE(storage->Storage(), nullptr);
  storage->SetStringData("name", false, "Mia");
  storage->SetData("progress", false, Progress{3, "B1"});
  EXPECT_EQ(storage->Count(), 2);
  EXPECT_TRUE(storage->IsModified());
  EXPECT_EQ(storage->GetData<Progress>("progress").level, "B1");
  ::Engine::Destroy(storage->gameObject());
  Step();
  LocalFileStorage reopened(StoreFile("default").string());
  EXPECT_EQ(reopened.GetStringData("name").value(), "Mia");
  EXPECT_EQ(reopened.GetData<Progress>("progress").stars, 3);
}

// Texts in an encoding of the caller's choosing, through the component and in the reopened file.
TEST_F(LocalStorageBehaviourTest, TextsInAGivenEncoding) {
  auto* storage = Make({.storageName = "texts"});
  const auto* utf16 = &::Engine::Encoding::Unicode();
  storage->SetStringData("wide", false, "h\u00e9", utf16);
  EXPECT_EQ(*storage->GetByteData("wide"), (std::vector<uint8_t>{'h', 0, 0xe9, 0}));
  EXPECT_EQ(storage->GetStringData("wide", utf16).value(), "h\u00e9");
  std::string text;
  EXPECT_TRUE(storage->TryGetStringData("wide", utf16, text));
  EXPECT_EQ(text, "h\u00e9");
  // Missing: none and false, the text emptied.
  EXPECT_FALSE(storage->GetStringData("absent", utf16).has_value());
  EXPECT_FALSE(storage->TryGetStringData("absent", utf16, text));
  EXPECT_EQ(text, "");
  // The UTF-8 forms decode too: a byte that is not UTF-8 reads as U+FFFD.
  const uint8_t bad[] = {'o', 'k', 0xff};
  storage->SetByteData("bad", false, bad);
  EXPECT_EQ(storage->GetStringData("bad").value(), "ok\uFFFD");
  EXPECT_TRUE(storage->TryGetStringData("bad", text));
  EXPECT_EQ(text, "ok\uFFFD");
  storage->Save();
  LocalFileStorage reopened(StoreFile("texts").string());
  EXPECT_EQ(reopened.GetStringData("wide", utf16).value(), "h\u00e9");
}

TEST_F(LocalStorageBehaviourTest, EncodingFormsCheckKeyThenEncoding) {
  auto* storage = Make({.storageName = "checks"});
  auto param = [](auto&& call) -> std::string {
    try {
      call();
    } catch (const ::Engine::ArgumentException& e) {
      return e.ParamName() + ": " + e.Message();
    }
    return "none";
  };
  std::string text;
  const auto* utf8 = &::Engine::Encoding::UTF8();
  for (const auto* encoding : {utf8, static_cast<const ::Engine::Encoding*>(nullptr)}) {
    EXPECT_EQ(param([&] { storage->SetStringData("", false, "x", encoding); }),
              "key: The key cannot be empty.");
    EXPECT_EQ(param([&] { storage->GetStringData("", encoding); }), "key: The key cannot be empty.");
    EXPECT_EQ(param([&] { storage->TryGetStringData("", encoding, text); }), "key: The key cannot be empty.");
  }
  for (auto& call : std::vector<std::function<void()>>{
           [&] { storage->SetStringData("k", false, "x", nullptr); },
           [&] { storage->GetStringData("k", nullptr); },
           [&] { storage->TryGetStringData("k", nullptr, text); },
       }) {
    try {
      call();
      ADD_FAILURE();
    } catch (const ::Engine::ArgumentNullException& e) {
      EXPECT_EQ(e.ParamName(), "encoding");
    }
  }
  EXPECT_EQ(storage->Count(), 0);
  // An empty text gives no bytes, which the store refuses.
  EXPECT_EQ(param([&] { storage->SetStringData("k", false, "", utf8); }).substr(0, 7), "offset:");
}

TEST_F(LocalStorageBehaviourTest, DisposeDestroysTheComponent) {
  auto* storage = Make({.storageName = "gone"});
  storage->SetStringData("k", false, "v");
  auto* object = storage->gameObject();
  storage->Dispose();
  Step();
  EXPECT_EQ(object->GetComponent<LocalStorageBehaviour>(), nullptr);
  LocalFileStorage reopened(StoreFile("gone").string());
  EXPECT_EQ(reopened.GetStringData("k").value(), "v");
}

TEST_F(LocalStorageBehaviourTest, EncryptionUsesTheFirstDigitsOfVectorAndSalt) {
  const std::string iv = "000102030405060708090a0b0c0d0e0f", salt = "1011121314151617";
  auto* storage = Make({.storageName = "secure",
                        .enableEncryption = true,
                        .encryptionInitialVector = iv + "ff",
                        .encryptionSalt = salt + "0"});
  storage->SetStringData("secret", true, "hidden");
  EXPECT_TRUE(storage->Save());
  ::Engine::Destroy(storage->gameObject());
  Step();
  LocalFileStorage reopened(StoreFile("secure").string());
  EXPECT_TRUE(reopened.GetEntry("secret")->IsSecured());
  reopened.SetupEncryption(::Utils::HexUtils::HexToBytes(iv), ::Utils::HexUtils::HexToBytes(salt));
  EXPECT_EQ(reopened.GetStringData("secret").value(), "hidden");
}

TEST_F(LocalStorageBehaviourTest, ShortVectorOrSaltIsLoggedAndStoreOpensWithoutEncryption) {
  struct Case {
    std::string iv, salt, message;
  };
  for (const auto& c :
       {Case{std::string(31, 'a'), std::string(16, 'b'),
             "The encryption initial vector must be 16 bytes long represented in HEX."},
        Case{std::string(32, 'a'), "0123", "The encryption salt must be 8 bytes long represented in HEX."}}) {
    ::Engine::LogCapture log;
    auto* storage = Make({.storageName = "weak",
                          .enableEncryption = true,
                          .encryptionInitialVector = c.iv,
                          .encryptionSalt = c.salt});
    // The line is the message as it stands, as the log wrapper writes an error with a context.
    ASSERT_EQ(log.Entries().size(), 1u) << c.message;
    EXPECT_EQ(log.Entries()[0].type, ::Engine::LogType::Error);
    EXPECT_EQ(log.Entries()[0].message, c.message);
    ASSERT_NE(storage->Storage(), nullptr) << "the store opens anyway";
    storage->SetStringData("secret", true, "words");
    EXPECT_FALSE(storage->Save()) << "secured entries cannot be written without encryption";
    storage->SetStringData("plain", false, "words");
    ::Engine::Destroy(storage->gameObject());
    Step();
    fs::remove(StoreFile("weak"));
  }
}

// The vector and salt are measured in characters: a character beyond ASCII among the first 32 is
// named whole in the error that ends the creation.
TEST_F(LocalStorageBehaviourTest, VectorLengthCountsCharacters) {
  ::Engine::LogCapture log;
  auto* storage = Make({.storageName = "wide",
                        .enableEncryption = true,
                        .encryptionInitialVector = std::string(31, 'a') + "\u00e9" + "0"});
  EXPECT_EQ(storage->Storage(), nullptr);
  EXPECT_TRUE(log.Contains("Invalid hex character: \u00e9"));
}

TEST_F(LocalStorageBehaviourTest, NonHexDigitEndsTheCreation) {
  ::Engine::LogCapture log;
  auto* storage = Make({.storageName = "bad",
                        .enableEncryption = true,
                        .encryptionInitialVector = "zz0102030405060708090a0b0c0d0e0f"});
  EXPECT_EQ(storage->Storage(), nullptr);
  EXPECT_TRUE(log.Contains("Invalid hex character: z"));
  EXPECT_THROW(storage->Count(), ::Engine::InvalidOperationException);
}

}  // namespace
}  // namespace Utils::Engine::IO
