/*
 * Checks album saving, album name rules, the choice of the pictures folder and the sign-in
 * answers, each test in a world of its own fixture. The gallery tests point the root at a
 * temporary folder before they save. The pictures folder test changes environment variables
 * through ScopedEnv, which puts them back when the test ends. The sign-in test is one sequence in
 * which each step builds on the configuration left by the one before.
 */
#include "platform/device/PhotoGallery.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/device/SignIn.h"
#include "platform/runtime/Errors.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace Engine {
namespace {

class PhotoGalleryTest : public TestWorld {};
class SignInTest : public TestWorld {};

TEST_F(PhotoGalleryTest, SavesIntoAlbumsAndRefusesPaths) {
  Peers::TempFolder folder;
  PhotoGallery::SetRoot(folder.Path());
  std::vector<uint8_t> bytes = {1, 2, 3};
  auto path = PhotoGallery::SaveImage(bytes, "Lumeno", "page.png");
  EXPECT_EQ(path, std::filesystem::path(folder.Path()) / "Lumeno" / "page.png");
  EXPECT_EQ(PhotoGallery::Pictures("Lumeno").size(), 1u);
  // The refused pairs cover a bad album, a separator in the file name, a bad second part of a
  // nested album and an empty file name.
  for (auto [album, file] : {std::pair{"..", "a.png"}, std::pair{"Lumeno", "../a.png"},
                             std::pair{"a/..", "x"}, std::pair{"Lumeno", ""}})
    EXPECT_THROW(PhotoGallery::SaveImage(bytes, album, file), ArgumentException) << album << " " << file;
  // Nothing was queued in this test, so the default pick comes back, whose outcome is Canceled.
  EXPECT_EQ(PhotoGallery::NextPick().outcome, GalleryPick::Outcome::Canceled);
}

TEST_F(PhotoGalleryTest, NestedAlbumsCheckEveryPart) {
  Peers::TempFolder folder;
  PhotoGallery::SetRoot(folder.Path());
  std::vector<uint8_t> bytes = {1, 2, 3};
  namespace fs = std::filesystem;
  struct Case {
    const char* album;
    bool accepted;
  };
  // Four of the refused names fail through an empty part: the whole name, the first, the last and
  // a middle one. The name with two ".." parts would lead from the root to "etc" beside it, which
  // is the place looked at after the loop.
  for (auto [album, accepted] : {
           Case{"Colouring/acc-42", true},
           Case{"Colouring/acc-42/2024", true},
           Case{"Lumeno", true},
           Case{"", false},
           Case{"/Colouring", false},
           Case{"Colouring/", false},
           Case{"Colouring//acc", false},
           Case{"Colouring/./acc", false},
           Case{"Colouring/../../etc", false},
           Case{"..", false},
           Case{"Colouring/a\\b", false},
       }) {
    if (accepted) {
      auto path = PhotoGallery::SaveImage(bytes, album, "pic.png");
      EXPECT_EQ(path, fs::path(folder.Path()) / album / "pic.png") << album;
      EXPECT_TRUE(fs::exists(path)) << album;
      // Pictures lists regular files whatever their ending, so a count of 1 also shows that the
      // ".tmp" file is gone.
      EXPECT_EQ(PhotoGallery::Pictures(album).size(), 1u) << album;
    } else {
      EXPECT_THROW(PhotoGallery::SaveImage(bytes, album, "pic.png"), ArgumentException) << album;
      // The name check comes before the folder is opened, so a bad name throws where a merely
      // missing folder would give an empty list.
      EXPECT_THROW(PhotoGallery::Pictures(album), ArgumentException) << album;
    }
  }
  // Nothing was written outside the root.
  EXPECT_FALSE(fs::exists(fs::path(folder.Path()).parent_path() / "etc" / "pic.png"));
}

// Sets environment variables for a scope, restoring the old values.
class ScopedEnv {
 public:
  // An empty value unsets the variable. The old value is copied, since setenv may invalidate what
  // getenv returned, but the name is kept as a pointer and must outlive this object, as a literal
  // does.
  void Set(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value.empty())
      unsetenv(name);
    else
      setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    // Newest first, so that a name set several times ends at its first saved value. For a variable
    // set to "", "x" and "", the saved values are the original, unset and "x"; they are replayed
    // as "x", unset, original.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second)
        setenv(it->first, it->second->c_str(), 1);
      else
        unsetenv(it->first);
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(PhotoGalleryTest, UserPicturesFolderFollowsTheXdgSettingsAndIsMade) {
  namespace fs = std::filesystem;
  Peers::TempFolder home;
  fs::create_directories(fs::path(home.Path()) / ".config");
  {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is read.
    std::ofstream(fs::path(home.Path()) / ".config" / "user-dirs.dirs")
        << "# written by xdg-user-dirs-update\n"
        << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
        << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  }
  ScopedEnv env;
  env.Set("HOME", home.Path());
  env.Set("XDG_CONFIG_HOME", "");
  env.Set("XDG_PICTURES_DIR", "");
  // With both variables unset the entry is found in "$HOME/.config", after the comment and desktop
  // lines are passed over.
  EXPECT_EQ(PhotoGallery::UserPicturesFolder(), fs::path(home.Path()) / "Bilder");
  EXPECT_TRUE(fs::is_directory(fs::path(home.Path()) / "Bilder"));
  // The environment wins over the file, which still names the other folder.
  env.Set("XDG_PICTURES_DIR", home / "chosen");
  EXPECT_EQ(PhotoGallery::UserPicturesFolder(), fs::path(home / "chosen"));
  env.Set("XDG_PICTURES_DIR", "");
  // No such config folder exists, so the entry is absent and the default under the home folder is
  // used.
  env.Set("XDG_CONFIG_HOME", home / "elsewhere");
  EXPECT_EQ(PhotoGallery::UserPicturesFolder(), fs::path(home.Path()) / "Pictures");
  EXPECT_TRUE(fs::is_directory(fs::path(home.Path()) / "Pictures"));
}

TEST_F(SignInTest, AnswersWithTheConfiguredIdentityOnlyAsRequested) {
  SignInResult result;
  // The result is read right after the call, so the callback has to run before SignInWith returns.
  SignIn::SignInWith(SignInProvider::Google, [&](const SignInResult& r) { result = r; });
  EXPECT_EQ(result.outcome, SignInOutcome::Faulted);
  // A fault's status code goes by its name; a code without one by its number.
  EXPECT_EQ(result.StatusCodeName(), "SIGN_IN_FAILED");
  result.statusCode = static_cast<SignInStatusCode>(99);
  EXPECT_EQ(result.StatusCodeName(), "99");
  SignIn::Configure(SignInProvider::Google, {SignInOutcome::Success,
                                             {"id-token", "user-1", "a@b.c", "Kim", "code"},
                                             SignInStatusCode::SUCCESS,
                                             ""});
  SignIn::SignInWith(SignInProvider::Google, [&](const SignInResult& r) { result = r; });
  // The identity is configured, yet its token stays empty until the sign-in configuration below is
  // set.
  EXPECT_EQ(result.user.idToken, "");
  SignIn::GoogleConfiguration() = GoogleSignInConfiguration{"client", false, true, true, true};
  SignIn::SignInWith(SignInProvider::Google, [&](const SignInResult& r) { result = r; });
  EXPECT_EQ(result.user.idToken, "id-token");
  EXPECT_EQ(result.user.email, "a@b.c");
  EXPECT_TRUE(SignIn::IsSignedIn(SignInProvider::Google));
  SignIn::SignOut(SignInProvider::Google);
  EXPECT_FALSE(SignIn::IsSignedIn(SignInProvider::Google));
  SignIn::Configure(SignInProvider::Apple, {SignInOutcome::Canceled, {}, SignInStatusCode::SUCCESS, ""});
  SignIn::SignInWith(SignInProvider::Apple, [&](const SignInResult& r) { result = r; });
  EXPECT_EQ(result.outcome, SignInOutcome::Canceled);
  // The faulted first request counts too, and signing out does not reset the count; the other
  // provider's request is not included.
  EXPECT_EQ(SignIn::SignInCount(SignInProvider::Google), 3);
}

}  // namespace
}  // namespace Engine
