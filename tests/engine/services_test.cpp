#include <thread>

#include "base/files.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/bundles/bundle_cache.hpp"
#include "engine/bundles/bundle_manifest.hpp"
#include "engine/services/device.hpp"
#include "engine/services/game_service.hpp"
#include "engine/services/opener.hpp"
#include "engine/services/preferences.hpp"
#include "tests/support/child_process.hpp"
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
  for (const char* text : {"", " \n", R"({"count": 4x)", "[1]", R"({"count": {}})", "\xff\xfe"}) {
    ReplaceFile(home / "preferences.json", text);
    Preferences::Open(home / "preferences.json");
    EXPECT_EQ(Preferences::GetInt("count", 7), 7) << text;
    Preferences::SetInt("count", 1);
    EXPECT_EQ(Preferences::GetInt("count"), 1) << text;
  }
}

// One bad byte must not cost the account that the device's id finds: the whole lines stay, the file is kept aside.
TEST_F(ServicesTest, ADamagedFileKeepsItsWholeLinesAndIsMovedAsideNeverOver) {
  const std::string start = "{\n  \"DeviceIdentifier\": \"0123abcd\",\n  \"volume\": ";
  const std::tuple<const char*, std::string, const char*> damages[] = {
      {"cut short", start + "0.", "preferences.json.damaged"},
      {"a stray byte", start + "0.5\x01\n}\n", "preferences.json.damaged-1"},
      {"a comma for a point", start + "0,5,\n  \"count\": 3\n}\n", "preferences.json.damaged-2"}};
  for (const auto& [damage, text, aside] : damages) {
    ReplaceFile(home / "preferences.json", text);
    Services::Open(home.path);
    EXPECT_EQ(Device::UniqueIdentifier(), "0123abcd") << damage;
    EXPECT_TRUE(Device::IsIdentifierStored()) << damage;
    EXPECT_EQ(Preferences::GetFloat("volume", 1), 1) << damage;
    EXPECT_EQ(Preferences::DamagedFile(), home / aside) << damage;
    EXPECT_EQ(ReadFile(home / aside), text) << damage;
    Services::Close();
  }
  EXPECT_EQ(ReadFile(home / "preferences.json.damaged"), std::get<1>(damages[0]))
      << "an earlier copy is never written over";

  Services::Open(home.path);
  EXPECT_EQ(Preferences::DamagedFile(), std::nullopt);
  EXPECT_EQ(Preferences::GetInt("count"), 3);
  EXPECT_EQ(Device::UniqueIdentifier(), "0123abcd");
  Services::Close();

  // In a folder that takes no new name, the damaged file stays where it is, and nothing is written over it.
  ReplaceFile(home / "preferences.json", std::get<1>(damages[1]));
  permissions(home / "preferences.json", std::filesystem::perms::all);
  using enum std::filesystem::perms;
  permissions(home.path, owner_read | owner_exec | others_read | others_exec);
  const int answer = RunInChild({.asAnotherUser = true}, [&] {
    Preferences::Open(home / "preferences.json");
    if (Preferences::DamagedFile() != home / "preferences.json") return 1;
    return Preferences::Save() || Preferences::GetString("DeviceIdentifier") != "0123abcd" ? 2 : 0;
  });
  permissions(home.path, owner_all);
  EXPECT_EQ(answer, 0) << "1: it was not told as damaged, 2: it was written over or lost its id";
  EXPECT_EQ(ReadFile(home / "preferences.json"), std::get<1>(damages[1]));
}

// A file written by hand holds its settings on one line, so that line is all there is to read the id from.
TEST_F(ServicesTest, AOneLineFileOfTheIdCutShortKeepsTheId) {
  ReplaceFile(home / "preferences.json", R"({"DeviceIdentifier": "0123abcd")");
  Services::Open(home.path);
  EXPECT_EQ(Device::UniqueIdentifier(), "0123abcd");
  EXPECT_EQ(Preferences::DamagedFile(), home / "preferences.json.damaged");
}

// The sound file is written on a full disk only once it can be: until then the damaged one must stay where the next
// start reads the id from it, and not only aside under a name that no start reads. Its id is on the disk meanwhile.
TEST_F(ServicesTest, ADamagedFileOnAFullDiskStillGivesTheIdToTheNextStart) {
  const std::string damaged = "{\n  \"DeviceIdentifier\": \"0123abcd\",\n  \"volume\": 0,5\n}\n";
  ReplaceFile(home / "preferences.json", damaged);
  const int answer = RunInChild({.largestFile = 16}, [&] {
    Preferences::Open(home / "preferences.json");
    if (Preferences::Save()) return 1;
    if (!Device::IsIdentifierStored()) return 2;
    Preferences::Close();
    return 0;
  });
  ASSERT_EQ(answer, 0) << "1: the full disk took the file, 2: the id that the file holds was not counted as stored";
  EXPECT_EQ(ReadFile(home / "preferences.json.damaged"), damaged);

  Services::Open(home.path);
  EXPECT_EQ(Device::UniqueIdentifier(), "0123abcd");
  EXPECT_TRUE(Device::IsIdentifierStored());
  EXPECT_EQ(Preferences::DamagedFile(), home / "preferences.json.damaged-1");
  Services::Close();
  Services::Open(home.path);
  EXPECT_EQ(Preferences::DamagedFile(), std::nullopt) << "the sound file took its place";
  EXPECT_EQ(Device::UniqueIdentifier(), "0123abcd");
}

// A sync may hold a frame up, so a start syncs nothing and the saves sync on a thread of their own: a settings save
// replaces the file that holds the device id, which a power cut must not take with it. Saves made in a row reach the
// disk in order, the last one whole.
TEST_F(ServicesTest, EverySaveIsSyncedInTheBackgroundAndARowKeepsItsLast) {
  const auto syncsOf = [](const std::function<void()>& action) {
    const int before = SyncsMade();
    action();
    while (Preferences::IsSaving()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return SyncsMade() - before;
  };
  EXPECT_EQ(syncsOf([&] { Services::Open(home.path); }), 0);
  EXPECT_EQ(syncsOf([] { Device::UniqueIdentifier(); }), 2) << "the file and its folder";
  EXPECT_TRUE(Device::IsIdentifierStored());
  EXPECT_GE(syncsOf([] {
              for (const int room : {101, 102, 103}) {
                Preferences::SetInt("LastEnteredChatRoomNumber", room);
                Preferences::SaveInBackground();
              }
            }),
            2);
  EXPECT_TRUE(Preferences::IsSaved("LastEnteredChatRoomNumber"));
  EXPECT_NE(ReadFile(home / "preferences.json")->find("\"LastEnteredChatRoomNumber\": 103"), std::string::npos);
  EXPECT_EQ(syncsOf([&] {
              BundleCache::Write("http://host/android/common", ContentHash("bytes"), "bytes");
              Device::UniqueIdentifier();
            }),
            0)
      << "a torn bundle fails its hash, and the id is on the disk already";
  Services::Close();
  Services::Open(home.path);
  EXPECT_EQ(Preferences::GetInt("LastEnteredChatRoomNumber"), 103);
  EXPECT_TRUE(Device::IsIdentifierStored());
  EXPECT_FALSE(FilesBelow(home / "bundles").empty());
}

// Every sign-in asks for the id, and a settings save may be syncing then: the frame goes on without waiting for it.
TEST_F(ServicesTest, AskingForTheIdWaitsForNoSave) {
  Services::Open(home.path);
  Device::UniqueIdentifier();
  int finished = 0;
  for (int save = 0; save < 20; ++save) {
    Preferences::SetInt("LastEnteredChatRoomNumber", save);
    Preferences::SaveInBackground();
    Device::UniqueIdentifier();
    finished += Preferences::IsSaving() ? 0 : 1;
  }
  EXPECT_LT(finished, 20) << "each ask waited for the save's sync";
  EXPECT_TRUE(Device::IsIdentifierStored());
}

// A disk that fails turns read-only, and may have damaged the file on its way: the id of a whole line is on the disk
// and signs in, where one that the damage took is new, and refused.
TEST_F(ServicesTest, ADamagedFileOnAReadOnlyHomeSignsInOnlyWithTheIdThatItHolds) {
  const std::pair<std::string, bool> files[] = {
      {"{\n  \"DeviceIdentifier\": \"0123abcd\",\n  \"volume\": 0,5\n}\n", true},
      {"{\n  \"DeviceIdentifier\": \"0123\x01"
       "abcd\",\n  \"volume\": 0.5\n}\n",
       false}};
  for (const auto& [text, isIdWhole] : files) {
    const ScratchFolder folder;
    ReplaceFile(folder / "preferences.json", text);
    permissions(folder / "preferences.json", std::filesystem::perms::all);
    using enum std::filesystem::perms;
    permissions(folder.path, owner_read | owner_exec | others_read | others_exec);
    const int answer = RunInChild({.asAnotherUser = true}, [&] {
      Preferences::Open(folder / "preferences.json");
      if (!Preferences::DamagedFile()) return 1;
      if ((Device::UniqueIdentifier() == "0123abcd") != isIdWhole) return 2;
      return Device::IsIdentifierStored() == isIdWhole ? 0 : 3;
    });
    permissions(folder.path, owner_all);
    EXPECT_EQ(answer, 0) << text << " (1: not told as damaged, 2: the wrong id, 3: stored said " << !isIdWhole << ")";
    EXPECT_EQ(ReadFile(folder / "preferences.json"), text);
  }
}

// Root reads every file, so the file is made unreadable to another user, who then runs the game.
TEST_F(ServicesTest, AFileThatIsThereButCannotBeReadStopsTheStartAndStaysAsItIs) {
  const auto file = home / "preferences.json";
  ReplaceFile(file, R"({"DeviceIdentifier": "0123abcd"})", FileAccess::OwnerOnly);
  if (geteuid() != 0) permissions(file, std::filesystem::perms::none);
  permissions(home.path, std::filesystem::perms::all);
  const int answer = RunInChild({.asAnotherUser = true}, [&] {
    try {
      Services::Open(home.path);
      return 1;
    } catch (const std::runtime_error& failure) {
      return std::string_view(failure.what()).find(file.string()) == std::string_view::npos ? 2 : 0;
    }
  });
  EXPECT_EQ(answer, 0) << "1: it started, 2: the message does not name the file";
  if (geteuid() != 0) permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(ReadFile(file), R"({"DeviceIdentifier": "0123abcd"})");
}

// A read-only folder and a full disk: the last file stays whole, and a new id that the disk did not take says so.
TEST_F(ServicesTest, AnIdThatTheDiskDidNotTakeIsNotCountedAsStored) {
  const std::pair<const char*, ChildLimits> disks[] = {{"a read-only folder", {.asAnotherUser = true}},
                                                       {"a full disk", {.largestFile = 16}}};
  const std::string last = "{\n  \"DeviceIdentifier\": \"0123abcd\"\n}\n";
  for (const auto& [disk, limits] : disks) {
    const ScratchFolder saved, fresh;
    ReplaceFile(saved / "preferences.json", last, FileAccess::OwnerOnly);
    for (const ScratchFolder* folder : {&saved, &fresh}) {
      permissions(folder->path, std::filesystem::perms::owner_all | std::filesystem::perms::others_read |
                                    std::filesystem::perms::others_exec);
    }
    if (limits.asAnotherUser && geteuid() == 0) {
      std::filesystem::permissions(saved / "preferences.json", std::filesystem::perms::all);
    }
    const int answer = RunInChild(limits, [&] {
      Preferences::Open(saved / "preferences.json");
      Preferences::SetString("name", std::string(100, 'x'));
      if (Preferences::Save()) return 1;
      Preferences::Open(fresh / "preferences.json");
      if (Device::UniqueIdentifier().empty()) return 2;
      return Device::IsIdentifierStored() ? 3 : 0;
    });
    EXPECT_EQ(answer, 0) << disk << " (1: the save said it was done, 3: the id counted as stored)";
    EXPECT_EQ(ReadFile(saved / "preferences.json"), last) << disk;
    EXPECT_FALSE(exists(fresh / "preferences.json")) << disk;
  }
}

// A second game on one home would sign into the same account and write over the first one's files when it closes.
TEST_F(ServicesTest, ASecondGameOnOneHomeSaysThatTheFirstRunsThereAndTouchesNothing) {
  Services::Open(home.path);
  const std::string device = Device::UniqueIdentifier();
  ASSERT_TRUE(Device::IsIdentifierStored());
  const auto before = ReadFile(home / "preferences.json");
  const auto secondGame = [&] {
    try {
      Services::Open(home.path);
      Preferences::SetString("DeviceIdentifier", "second");
      Services::Close();
      return 1;
    } catch (const std::runtime_error& failure) {
      return std::string_view(failure.what()).find("already runs") == std::string_view::npos ? 2 : 0;
    }
  };
  EXPECT_EQ(RunInChild({}, secondGame), 0) << "1: it ran, 2: it did not say why it ended";
  EXPECT_EQ(ReadFile(home / "preferences.json"), before);
  EXPECT_EQ(Device::UniqueIdentifier(), device);

  Services::Close();
  EXPECT_EQ(RunInChild({}, secondGame), 1) << "once the first has closed, the home is free";
}

// A home that takes no new file still holds the id that both games would sign in with.
TEST_F(ServicesTest, ASecondGameOnAReadOnlyHomeEndsToo) {
  ReplaceFile(home / "preferences.json", R"({"DeviceIdentifier": "0123abcd"})");
  permissions(home / "preferences.json", std::filesystem::perms::all);
  using enum std::filesystem::perms;
  permissions(home.path, owner_read | owner_exec | others_read | others_exec);
  const int answer = RunInChild({.asAnotherUser = true}, [&] {
    Services::Open(home.path);
    if (Device::UniqueIdentifier() != "0123abcd" || !Device::IsIdentifierStored()) return 1;
    return RunInChild({}, [&] {
      try {
        Services::Open(home.path);
        return 2;
      } catch (const std::runtime_error& failure) {
        return std::string_view(failure.what()).find("already runs") == std::string_view::npos ? 3 : 0;
      }
    });
  });
  permissions(home.path, owner_all);
  EXPECT_EQ(answer, 0) << "1: the first did not sign in with the stored id, 2: the second ran, 3: it did not say why";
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
