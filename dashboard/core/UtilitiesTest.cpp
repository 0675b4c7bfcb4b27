/*
 * Tests three small helpers: the localized text of an enum value, the sprite made from a picture
 * file, and the sound played by buttons and toggles. Each test sets up real input, such as a
 * database, a PNG on disk or game objects, and checks the result through the public calls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "dashboard/core/CommonButtonSound.h"
#include "dashboard/core/EnumExtensions.h"
#include "dashboard/core/MediaFileExtensions.h"
#include "dashboard/core/SoundManager.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizationDatabase.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Files.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "tests/peers/TempFolder.h"

namespace Fixture {
// One value for each path: Reading is looked up by its name, Speaking by a separate key, and
// Writing has no entry in the test's database.
VESK_ENUM(Skill, int, Reading = 0, Speaking = 1, Writing = 2)
// Speaking has a text key of its own.
inline const char* LocalizationID(Skill skill) { return skill == Skill::Speaking ? "SKILL_TALK" : nullptr; }
// No LocalizationID is declared for this enumeration, so the text lookup must also work without
// one.
VESK_ENUM(Plain, int, First = 0)
}  // namespace Fixture

namespace VazDashboard {
namespace {

class UtilitiesTest : public Engine::TestWorld {};

TEST_F(UtilitiesTest, EnumTextsUseTheirOwnKeyOrTheirName) {
  auto db = std::make_shared<Localization::Internal::LocalizationDatabase>();
  db->SetLocalized("Reading", "Read");
  db->SetLocalized("SKILL_TALK", "Talk");
  // A decoy: this text would come back if the value's name were used although it has its own key.
  db->SetLocalized("Speaking", "wrong");
  db->SetLocalized("First", "One");
  Localization::Localization::SetDB(db);
  using Extensions::EnumExtensions;
  EXPECT_EQ(EnumExtensions::GetLocalizedText(Fixture::Skill::Reading), "Read");
  EXPECT_EQ(EnumExtensions::GetLocalizedText(Fixture::Skill::Speaking), "Talk");
  EXPECT_EQ(EnumExtensions::GetLocalizedText(Fixture::Plain::First), "One");
  // With no entry for the name, the result must equal what a direct lookup gives, whatever that is
  // for a missing key.
  EXPECT_EQ(EnumExtensions::GetLocalizedText(Fixture::Skill::Writing),
            Localization::Localization::LT("Writing"));
}

TEST_F(UtilitiesTest, PhotoFilesBecomeCentredSpritesOfTheWholePicture) {
  using Extensions::MediaFileExtensions;
  Peers::TempFolder folder;
  // Width and height differ so that swapping them would be noticed.
  auto picture = Engine::Texture2D::Create(6, 4);
  Engine::Files::WriteAllBytes(folder / "photo.png", picture->EncodeToPNG());

  auto sprite = MediaFileExtensions::ToSprite(VeskMedia::MediaFile(folder / "photo.png"));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture()->width(), 6);
  EXPECT_EQ(sprite->texture()->height(), 4);
  EXPECT_EQ(sprite->rect().width, 6.0f);
  EXPECT_EQ(sprite->rect().height, 4.0f);

  // No file at all and a path without a file both give a null sprite instead of an exception.
  EXPECT_EQ(MediaFileExtensions::ToSprite(std::nullopt), nullptr);
  EXPECT_EQ(MediaFileExtensions::ToSprite(VeskMedia::MediaFile(folder / "missing.png")), nullptr);
}

TEST_F(UtilitiesTest, ButtonSoundsPlayOnClicksAndOnBothToggleChanges) {
  auto* managerObject = Engine::GameObject::Create("SoundManager");
  auto* source = managerObject->AddComponent<Engine::AudioSource>();
  // Added after the audio source on the same object; the checks below show that it becomes the
  // shared instance and uses that source.
  auto* manager = managerObject->AddComponent<CommonSound::SoundManager>();
  EXPECT_EQ(CommonSound::SoundManager::instance(), manager);
  EXPECT_EQ(manager->audiosource(), source);

  auto clip = Engine::AudioClip::Create("click", 1000, 1, 1000);
  // Reports whether a sound is playing and then stops it. Without the stop, the sound of the
  // button press would still be running and would satisfy the toggle checks too.
  auto played = [&] {
    bool playing = source->isPlaying();
    source->Stop();
    return playing;
  };
  // Made inactive so that the clip is set before the sound wakes.
  auto* go = Engine::GameObject::Create("Button");
  go->SetActive(false);
  auto* button = go->AddComponent<Engine::Button>();
  auto* toggle = go->AddComponent<Engine::Toggle>();
  go->AddComponent<CommonSound::CommonButtonSound>()->audioClip = clip;
  go->SetActive(true);
  button->Press();
  EXPECT_TRUE(played());
  toggle->SetIsOn(true);
  EXPECT_TRUE(played());
  // Switching off must play as well, not just switching on.
  toggle->SetIsOn(false);
  EXPECT_TRUE(played());

  // Without a clip nothing is wired.
  auto* silent = Engine::GameObject::Create("Silent");
  auto* silentButton = silent->AddComponent<Engine::Button>();
  silent->AddComponent<CommonSound::CommonButtonSound>();
  // The last check stopped the source, so any sound found now would come from this press.
  silentButton->Press();
  EXPECT_FALSE(played());
}

}  // namespace
}  // namespace VazDashboard
