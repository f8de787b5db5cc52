/*
 * Checks how the game deals with its device and how the title scene starts: sign-in, prompts,
 * opened pages, screen sizes, the on-screen log, the host server and the saved preferences. Tests
 * call the global functions or load the title, let game time run, answer dialogs through their yes
 * and no methods, and read the result from labels, preferences or the console. A test that listens
 * to the console swaps the log sink and must put the former one back, because its own sink writes
 * to a local list. Saves run outside the frames, so the tests of them also let real time pass.
 */
#include <chrono>
#include <thread>

#include "base/files.hpp"
#include "base/log.hpp"
#include "content/platform/app_info.hpp"
#include "content/platform/google_test.hpp"
#include "content/platform/info_log.hpp"
#include "content/platform/resolution.hpp"
#include "content/platform/sign_in.hpp"
#include "content/platform/store_pages.hpp"
#include "content/platform/support_mail.hpp"
#include "content/title_scene.hpp"
#include "engine/platform/screen.hpp"
#include "engine/services/device.hpp"
#include "engine/services/opener.hpp"
#include "engine/services/preferences.hpp"
#include "engine/services/settings.hpp"
#include "net/transport/tcp_stream.hpp"
#include "tests/support/game_test.hpp"
#include "tests/support/scratch_folder.hpp"
#include "ui/dialogs/temp_confirm_box.hpp"
#include "wire/messages/session.hpp"

namespace {

using namespace GlobalMethod;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Platform : public GameTest {
 protected:
  // Addresses are collected in the order of the calls and no program is started, unless a test
  // installs another launcher.
  Platform() {
    Opener::SetLauncher([this](const std::string& address) { opened.push_back(address); });
  }

  std::vector<std::string> opened;
};

TEST_F(Platform, SignInAsksAfterThreeFailuresAndNeverLogsItsToken) {
  InitGoolgeConfig();
  const RoutineHandle signIn = instance->Start(KeepGettingGoogleToken());
  // The two waits bracket the question: not yet there after 1.5 seconds, there after 2.5.
  RunSeconds(1.5f);
  EXPECT_FALSE(TempConfirmBox::IsInit());
  RunSeconds(1);
  ASSERT_TRUE(TempConfirmBox::IsInit());

  // The token must be in place before the yes, so that the renewed attempt finds it and the
  // routine can end.
  Settings::Override("gameServiceToken", "secret-token");
  TempConfirmBox::instance()->MessageYes();
  RunFrames();
  EXPECT_FALSE(signIn);
  EXPECT_EQ(player().loginToken, "secret-token");
  EXPECT_THAT(GetAddInfoText(), Not(HasSubstr("secret-token")));
}

// At the title the back key asks about quitting in the same box as the failure; a no to that leaves the title trying.
TEST_F(Platform, TheTitleKeepsSigningInWhenTheQuestionOfQuittingTookThePlaceOfTheFailure) {
  Preferences::SetInt("LoginType", 2);
  World::LoadScene({"title"});
  // Gives an empty text when no box is shown, so one check covers both whether a box is up and
  // what it says.
  const auto dialog = [] {
    return TempConfirmBox::IsInit() && TempConfirmBox::instance()->node().IsShown()
               ? TempConfirmBox::instance()->node().Find<Label>("UI/Text")->text()
               : "";
  };
  RunSeconds(4);
  ASSERT_THAT(dialog(), HasSubstr("The netword status is unstable"));
  // The question of quitting replaces the text of the failure, so the no below answers quitting
  // and not the sign-in.
  PressKey(Key::Escape);
  ASSERT_THAT(dialog(), HasSubstr("quit"));
  TempConfirmBox::instance()->MessageNo();
  // Nobody answered the failure itself, so its return shows that the title went on trying by
  // itself.
  RunSeconds(4);
  EXPECT_THAT(dialog(), HasSubstr("The netword status is unstable"));

  Settings::Override("gameServiceToken", "a-token");
  TempConfirmBox::instance()->MessageYes();
  RunSeconds(1);
  EXPECT_EQ(player().loginToken, "a-token");
}

TEST_F(Platform, TheTestScreenGivesUpOnTheFourthFailure) {
  const Ref<Node> screen = Instantiate(Template{"GoogleTest"});
  // No frame runs between the calls, so each attempt has to be settled within its own call. The
  // count shown reaches 2 and never 3, although there are four attempts.
  for (int i = 0; i < 4; ++i) screen->Get<GoogleTest>()->MessageStartLogin();
  EXPECT_THAT(screen->Find<Label>("StatText")->text(),
              testing::AllOf(HasSubstr("loginFailedCount : 2"), Not(HasSubstr("loginFailedCount : 3")),
                             testing::EndsWith("Google Login failed!\n")));
}

TEST_F(Platform, TheReconnectPromptReturnsAfterTenFailedAttempts) {
  ReConnectPopup();
  ConfirmBox::instance->MessageYes();
  Time::SetScale(10);
  RunSeconds(7.3f);
  // While the attempts are still running, asking for the prompt again shows nothing. It comes up
  // by itself within the next half second.
  ReConnectPopup();
  EXPECT_EQ(DialogText(), "");
  RunSeconds(0.5f);
  EXPECT_THAT(DialogText(), HasSubstr("was lost"));
}

TEST_F(Platform, TheRatingPromptComesAtItsLevelsUntilItIsAccepted) {
  // The prompt is not up at once, hence the wait. An answer has to close the dialog, or the next
  // call would take the old text for a new prompt.
  const auto isAskedAt = [&](int level) {
    instance->Start(RateGameCo(level));
    RunSeconds(0.6f);
    return !DialogText().empty();
  };
  // The level without a prompt goes first, while no dialog is open that could be mistaken for its
  // own.
  EXPECT_FALSE(isAskedAt(12));
  EXPECT_TRUE(isAskedAt(11));
  ConfirmBox::instance->MessageYes();
  EXPECT_FALSE(isAskedAt(15));

  OpenInstallPage();
  Preferences::SetInt("LoginType", 4);
  OpenInstallPage();
  const std::string store = Settings::Get("storePage");
  // In order: the accepted rating opens the store page, the first install call the download page,
  // and the second, with LoginType at 4, the store page again.
  EXPECT_THAT(opened, ElementsAre(store, Settings::Get("downloadPage"), store));
}

// Without an opener installed, "Contact us" did nothing on screen.
TEST_F(Platform, AMailThatNoProgramCanOpenSaysSo) {
  // The value is copied before setenv, which may change the text that getenv points to. An unset
  // variable gives null, which a string cannot be built from.
  const char* path = std::getenv("PATH");
  const std::string kept = path ? path : "";
  setenv("PATH", "/nonexistent", 1);
  // The real launcher replaces the fixture's recording one, and with this PATH it finds no program
  // to start.
  Opener::SetLauncher(Opener::LaunchOnDesktop);
  SupportMail::Compose("Contact us", "");
  setenv("PATH", kept.c_str(), 1);
  EXPECT_THAT(DialogText(), HasSubstr("No program on this device"));
}

TEST_F(Platform, APresetDrawsItsShareOfTheTallestResolutionInTheScreensProportions) {
  Screen::SetWindowSize({2560, 1440});
  Preferences::SetInt("ScreenMaxHeight", 1080);
  const std::vector<Screen::Resolution> offered{{1280, 720}, {1920, 1080}, {2560, 1440}};
  // Preset 3 is the tallest height, 1 is 640 and 2 lies halfway: (640 + 1440) / 2 = 1040. With an
  // empty list ScreenMaxHeight takes over: (640 + 1080) / 2 = 860. Widths follow at 16:9 with the
  // fraction cut off, so 1040 gives 1848.9 and is drawn as 1848.
  const struct {
    bool isListed;
    int preset;
    Screen::Resolution drawn;
  } cases[] = {
      {true, 2, {1848, 1040}}, {true, 3, {2560, 1440}},  {true, 1, {1137, 640}},  {true, 0, {1137, 640}},
      {false, 2, {1528, 860}}, {false, 3, {1920, 1080}}, {false, 1, {1137, 640}},
  };
  for (const auto& [isListed, preset, drawn] : cases) {
    Screen::SetResolutions(isListed ? offered : std::vector<Screen::Resolution>{});
    // Each case starts from exact 16:9. Carried over from the first case, 1848 by 1040 would make
    // the second 2558 wide and not 2560, as the cut fractions add up.
    Screen::SetResolution(1280, 720, false);
    ChangeResolution(preset);
    EXPECT_EQ(Screen::Size(), Vec2(drawn.width, drawn.height)) << isListed << preset;
    EXPECT_TRUE(Screen::IsFullScreen());
  }

  // The picture drawn last sets the proportions of the next.
  Screen::SetResolution(1000, 1000, false);
  // From a square picture, the 640 of preset 1 becomes 640 wide as well.
  ChangeResolution(1);
  EXPECT_EQ(Screen::Size(), Vec2(640, 640));

  // A height below the kept 1080 does not lower it.
  SetMaxHeight(900);
  EXPECT_EQ(MaxHeight(), 1080);
  // The window belongs to Screen and not to the fixture, so its size is set here for whatever runs
  // next.
  Screen::SetWindowSize({1280, 720});
}

TEST_F(Platform, TheLogShowsFiveLinesAndKeepsEachFirstRunLineOnce) {
  // Slot 0 already holds "a", as if an earlier run had stored it.
  Preferences::SetString("FirstExcuteLog0", "a");
  SetFirstExcute(true);
  for (const char* line : {"a", "b", "b", "c", "d"}) AddInfoText(line);
  // The kind of line and the wish for a console copy change nothing.
  std::vector<std::string> console;
  // SetSink hands back the former sink, which is needed to restore it. The text is copied because
  // the view need not outlast the call.
  const Log::Sink sink = Log::SetSink([&console](Log::Level, std::string_view text) { console.emplace_back(text); });
  AddInfoText("e", LogType::Error, true);
  Log::SetSink(sink);
  EXPECT_THAT(console, Not(testing::Contains("e")));

  // Six lines were added and the label keeps the last five, repeats included; the full text still
  // has the "a".
  EXPECT_EQ(instance->infoText->Get<Label>()->text(), "b\nb\nc\nd\ne\n");
  EXPECT_THAT(GetAddInfoText(), testing::EndsWith("a\nb\nb\nc\nd\ne\n"));
  // The "a" is known from slot 0, "b" takes slot 1, the second "b" is skipped, and so "c" lands in
  // slot 2.
  EXPECT_EQ(Preferences::GetString("FirstExcuteLog2"), "c");
  EXPECT_NE(GetAppInfo("bundleVersion"), "");
}

// The title asks the host server once, and waits for it at its first words, saying once where it waits.
TEST_F(Platform, TheTitleSaysOnceWhichHostServerItWaitsFor) {
  player().liveServerIP = "127.0.0.1";
  player().hostServerPort = 1;  // where nothing listens
  std::vector<std::string> console;
  const Log::Sink sink = Log::SetSink([&console](Log::Level, std::string_view text) { console.emplace_back(text); });
  World::LoadScene({"title"});
  RunSeconds(3);
  Log::SetSink(sink);

  // Three seconds of waiting must yield one line with address and port, not one for each attempt
  // or frame.
  EXPECT_THAT(console, testing::Contains(HasSubstr("127.0.0.1:1")).Times(1));
  EXPECT_EQ(TitleScene::instance->node().Find<Label>("AllDownloadSlider/DownloadText")->text(), "Connecting...");
}

// A host server that answers at once gives the console nothing to say of waiting; one that never completes the connect
// is named once its answer is late.
TEST_F(Platform, TheTitleNamesTheHostServerOnlyWhileNothingAnswers) {
  // Stands in for the connection to a host server. One kind connects at once and answers what it
  // is sent; the other never reports a connection and never counts as open.
  class Host final : public TcpStream {
   public:
    // Inside the body the plain name means the parameter, which has been moved from, so the member
    // is reached through this. The connected handler runs before the caller has been given the
    // stream, but open is already true by then.
    Host(Handlers handlers, bool answers) : handlers(std::move(handlers)), answers(answers) {
      if (answers) this->handlers.connected();
    }
    bool IsOpen() const override { return answers && open; }
    void Send(std::vector<uint8_t> bytes, std::function<void()>) override {
      MsgStruct::RESULT_HELLO_SERVER_HOST answer;
      // The answer carries the id of the request it belongs to, read from its place in the
      // request's head.
      answer.packetUniqueID = Nexo::buffer(bytes).get_front<uint32_t>(MsgStruct::SMESSAGE_HEAD::uniqueIDPosition);
      const Nexo::buffer frame = answer.ToByte();
      // The handler runs within Send, and the frame lives only until it returns.
      handlers.received(frame.data());
    }
    void Close() override {
      // The exchange lets ended run once at most, however often the stream is closed; a stream
      // that never connected does not report an end.
      if (std::exchange(open, false) && answers) handlers.ended();
    }

   private:
    Handlers handlers;
    bool answers;
    bool open = true;
  };
  player().liveServerIP = "127.0.0.1";
  for (const bool answers : {true, false}) {
    // Must be installed before the title loads and connects. The endpoint is ignored, so no port
    // needs to be set.
    NetworkWorker::SetStreamMaker([answers](const IPEndPoint&, TcpStream::Handlers handlers) {
      return std::make_shared<Host>(std::move(handlers), answers);
    });
    std::vector<std::string> console;
    const Log::Sink sink = Log::SetSink([&console](Log::Level, std::string_view text) { console.emplace_back(text); });
    World::LoadScene({"title"});
    RunSeconds(1);
    // Taken after one second: even the silent server must not be named this early, only by the end
    // of the third.
    const bool wasToldEarly =
        std::ranges::any_of(console, [](const std::string& line) { return line.find("Waiting") != std::string::npos; });
    RunSeconds(2);
    Log::SetSink(sink);
    NetworkWorker::SetStreamMaker({});
    EXPECT_FALSE(wasToldEarly) << answers;
    EXPECT_THAT(console, testing::Contains(HasSubstr("Waiting for the host server")).Times(answers ? 0 : 1)) << answers;
  }
}

// A damaged file is told of; an id that the disk did not take, which would sign into an account that the next start
// cannot find, is never used.
// The settings share their file with the device id, which a power cut after a settings save must not take.
TEST_F(Platform, ASettingsSaveIsSyncedWithoutHoldingTheFrame) {
  const ScratchFolder home;
  Preferences::Open(home / "preferences.json");
  // The counter may already stand above zero, so only the difference counts.
  const int before = SyncsMade();
  // Returns while the save may still be under way; the syncs can be counted only after the wait
  // below.
  SetCustomResolusion(2);
  while (Preferences::IsSaving()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The file's sync secures its content, the folder's sync the entry under which it is found.
  EXPECT_EQ(SyncsMade() - before, 2) << "the file and its folder";
  EXPECT_TRUE(Preferences::IsSaved("CustomResolusion"));
  // Opened again so that the value is read from the disk and not from what is in memory.
  Preferences::Open(home / "preferences.json");
  EXPECT_EQ(CustomResolusion(), 2);
}

TEST_F(Platform, TheTitleTellsOfADamagedFileAndSignsInOnlyWithAnIdThatTheDiskTook) {
  const ScratchFolder home;
  // The comma in 0,5 makes the file invalid JSON, but the id stands whole before it.
  ReplaceFile(home / "preferences.json", "{\n  \"DeviceIdentifier\": \"0123abcd\",\n  \"volume\": 0,5\n}\n");
  Preferences::Open(home / "preferences.json");
  player().liveServerIP = "127.0.0.1";
  player().hostServerPort = 1;
  std::vector<std::string> console;
  const Log::Sink sink = Log::SetSink([&console](Log::Level, std::string_view text) { console.emplace_back(text); });
  const auto dialog = [] {
    return TempConfirmBox::IsInit() && TempConfirmBox::instance()->node().IsShown()
               ? TempConfirmBox::instance()->node().Find<Label>("UI/Text")->text()
               : "";
  };
  // The title speaks of the host server only after its checks of the preferences, so such a line
  // shows that it got past them.
  const auto waitsForTheHost = [&console] {
    return std::ranges::any_of(console,
                               [](const std::string& line) { return line.find("host server") != std::string::npos; });
  };
  World::LoadScene({"title"});
  RunSeconds(2);
  EXPECT_THAT(dialog(), HasSubstr(home.path.string() + "/preferences.json.damaged"));
  // Until the player has answered, the title goes no further.
  EXPECT_FALSE(waitsForTheHost());
  TempConfirmBox::instance()->MessageYes();
  // The title goes on once the settings saves of its start are on the disk, which takes real time, not frames.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The limit turns a title that never goes on into a failed check below instead of an endless
  // loop.
  while (!waitsForTheHost() && std::chrono::steady_clock::now() < deadline) {
    RunFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(waitsForTheHost());
  // The id was rescued from the damaged file; a new one would mean another account.
  EXPECT_EQ(Device::UniqueIdentifier(), "0123abcd");

  // The id is written on a thread of its own, which the title waits for however long it takes.
  const auto awaitTheDisk = [this] {
    RunSeconds(1);
    EXPECT_FALSE(Preferences::IsSaved("DeviceIdentifier"));
    RunSeconds(1);
  };
  Preferences::Open("/proc/self/vyr/preferences.json");  // where no one, root included, can make a file
  // The lines of the first part would otherwise pass for the title having gone on without a saved
  // id.
  console.clear();
  TitleScene::instance->StartOver();
  awaitTheDisk();
  EXPECT_THAT(dialog(), HasSubstr("/proc/self/vyr: the disk is full or read-only"));
  // A yes tries the disk again, which still refuses, so the same message must return and the host
  // must stay unasked.
  TempConfirmBox::instance()->MessageYes();
  awaitTheDisk();
  EXPECT_THAT(dialog(), HasSubstr("the disk is full or read-only")) << "the disk still takes nothing";
  EXPECT_FALSE(waitsForTheHost());
  TempConfirmBox::instance()->MessageNo();
  Log::SetSink(sink);
  EXPECT_TRUE(Application::IsQuitting());
}

TEST(TitleScene, FileSizesAreRoundedToTheirUnit) {
  EXPECT_EQ(TitleScene::GetFileSize(-1), "0 Bytes");
  EXPECT_EQ(TitleScene::GetFileSize(1023), "1023 Bytes");
  // 2560 / 1024 is 2.5, which rounds up to 3. A size below zero counts as nothing, and exactly
  // 1024 KB already moves on to the next unit.
  EXPECT_EQ(TitleScene::GetFileSize(2560), "3 KB");
  EXPECT_EQ(TitleScene::GetFileSize(1 << 20), "1 MB");
}

}  // namespace
