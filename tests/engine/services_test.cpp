#include "base/files.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/services/device.hpp"
#include "engine/services/game_service.hpp"
#include "engine/services/opener.hpp"
#include "engine/services/preferences.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/support/world_test.hpp"

namespace {

class ServicesTest : public WorldTest {
 protected:
  ~ServicesTest() override { Services::Close(); }

  ScratchFolder home;
};

TEST_F(ServicesTest, PreferencesAndDeviceOutliveARunInAPrivateFile) {
  Services::Open(home.path);
  const std::string device = Device::UniqueIdentifier();
  Preferences::SetInt("count", -3);
  Preferences::SetFloat("volume", 1);
  Preferences::SetString("name", "용사");
  Services::Close();
  EXPECT_FALSE(Preferences::HasKey("count"));
  EXPECT_NE(Device::UniqueIdentifier(), device);

  Services::Open(home.path);
  EXPECT_EQ(Device::UniqueIdentifier(), device);
  EXPECT_EQ(Preferences::GetInt("count"), -3);
  EXPECT_EQ(Preferences::GetFloat("volume"), 1);
  EXPECT_EQ(Preferences::GetString("name"), "용사");
  EXPECT_EQ(Preferences::GetInt("name", 7), 7);
  using std::filesystem::perms;
  EXPECT_EQ(status(home / "preferences.json").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(ServicesTest, DamagedPreferencesFallBackToDefaults) {
  for (const char* text : {"", R"({"count": 4)", "[1]", R"({"count": {}})", "\xff\xfe"}) {
    ReplaceFile(home / "preferences.json", text);
    Preferences::Open(home / "preferences.json");
    EXPECT_EQ(Preferences::GetInt("count", 7), 7) << text;
    Preferences::SetInt("count", 1);
    EXPECT_EQ(Preferences::GetInt("count"), 1) << text;
  }
}

TEST_F(ServicesTest, OnlyWebAndMailAddressesAreOpened) {
  std::vector<std::string> opened;
  Opener::SetLauncher([&](const std::string& address) { opened.push_back(address); });
  for (const char* address : {"HTTPS://a.example", "mailto:a@b", "file:///etc", "--help", "", "http://a\nb"}) {
    Opener::Open(address);
  }
  EXPECT_THAT(opened, testing::ElementsAre("HTTPS://a.example", "mailto:a@b"));
}

TEST_F(ServicesTest, TheGameServiceSignsInOnlyWithATokenSetting) {
  GameService& service = GameService::Current();
  service.Activate({.requestIdToken = true});
  std::vector<bool> results;
  const auto note = [&](bool success, const std::string&) { results.push_back(success); };
  service.Authenticate(note);
  ReplaceFile(home / "settings.txt", "# gameServiceToken = no\ngameServiceToken = a=b \n");
  Services::Open(home.path);
  service.Authenticate(note);
  EXPECT_THAT(results, testing::ElementsAre(false, true));
  EXPECT_EQ(service.IdToken(), "a=b");
}

TEST_F(ServicesTest, WithoutASoundDeviceSourcesWorkInSilence) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  Audio::Open();
  Mount("<sound name='Bell'/>");
  const auto source = Make("<AudioSource clip='Bell' playOnShow='true'/>")->Get<AudioSource>();
  EXPECT_TRUE(source->IsPlaying());
  source->node().Hide();
  EXPECT_FALSE(source->IsPlaying());

  source->clip = {"Gong"};
  source->node().Show();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("missing sound Gong"));
  Audio::Close();
}

}  // namespace
