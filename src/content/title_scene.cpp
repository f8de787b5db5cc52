/*
 * Takes the player from the title to the main scene or the tutorial. OnCreate makes the shared
 * instances that do not exist yet, and InitCo then awaits the sign-in, the download and
 * GlobalPropertie in that order before Leave picks the way on. The routines learn of progress
 * elsewhere by polling shared state with Until, so a step holds the title until its condition
 * comes true. StartOver runs the whole sequence again, so its steps have to bear repeating.
 */
#include "content/title_scene.hpp"

#include "base/format.hpp"
#include "base/log.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/bundles/asset_bundle_manager.hpp"
#include "content/global_propertie.hpp"
#include "content/platform/info_log.hpp"
#include "content/platform/resolution.hpp"
#include "content/platform/sign_in.hpp"
#include "content/platform/support_mail.hpp"
#include "content/play_time.hpp"
#include "content/preference_keys.hpp"
#include "content/tables/global_data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/services/device.hpp"
#include "engine/services/preferences.hpp"
#include "net/connections.hpp"
#include "net/requests/quests.hpp"
#include "net/requests/session.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/temp_confirm_box.hpp"
#include "ui/global_method.hpp"
#include "ui/text/language.hpp"
#include "ui/windows/window_stack.hpp"

using Definition::ConnectType;
using GlobalMethod::AddInfoText;

namespace {

// How long SignInCo leaves whiteImage up before hiding it.
constexpr float coverSeconds = 0.2f;
// How long the host server may take to answer before the console says where the title waits.
constexpr double hostPatienceSeconds = 2;

// Reads through ServerMessage::instance, so it may be called only once that exists.
const MsgStruct::ClientInfo& Client() { return ServerMessage::instance->clientInfo; }

// Leaves the first line for the player to fill in and puts the account, version, download state
// and collected info text below it.
std::string ContactMailBody() {
  const AssetBundleManager& manager = AssetBundleManager::Get();
  return "Please fill in this section.\n" + SupportMail::Signature(Client().nickName, Client().uID) +
         Format("\nClient version: {0}\nPlay time: {1}\ndownLoadProgress: {2} /downLoadAssetBundleCount: {3}\n{4}",
                ServerMessage::Driver::clientVersion, Time::Now(), manager.downLoadProgress,
                manager.downLoadAssetBundleCount, GlobalMethod::GetAddInfoText());
}

}  // namespace

void TitleScene::OnCreate() {
  instance = this;
  backGroumdAudioSource->SetVolume(Preferences::GetFloat(Keys::BackGroundVolume, 1));
  versionText->SetText(Language::EarlyText("Title/Version", "Version: {0}", ServerMessage::Driver::clientVersion));

  // Each instance is created only if there is none, so a return to the title keeps those already
  // running.
  if (!GlobalMethod::instance) Instantiate(Template{"GlobalMethod"});
  if (!ServerMessage::instance) Instantiate(Template{"ServerMessage"});
  if (!AssetBundleLoader::instance) Instantiate(Template{"AssetBundleLoader"});
  // Has to follow the creation above. The lists are handed over on each OnCreate, even to a loader
  // that was already there.
  AssetBundleLoader::instance->essentialBundleList = essentialBundleList;
  AssetBundleLoader::instance->tutorialBundleList = tutorialBundleList;
  // On a return to the title, the sound manager plays the music.
  if (!GlobalPropertie::instance) backGroumdAudioSource->Play();
}

void TitleScene::OnFrame() {
  // Once there is a mode, the back key belongs to the close stack, which asks the same question.
  if (GlobalPropertie::CurrentMode() != Definition::Mode::None || !Input::WasKeyPressed(Key::Escape)) return;
  TempConfirmBox::instance()->Init(
      GlobalMethod::EndGameCB, BtnType::YesOrNo, Language::EarlyText("ConfirmBox/End", "End"),
      Language::EarlyText("ConfirmBox/게임종료질의_문장", "Are you sure you want to quit the game?"));
}

void TitleScene::StartOver() {
  // Without this, an earlier InitCo could still be waiting, and both would go on to Leave.
  StopAllRoutines();
  Start(InitCo());
}

Routine TitleScene::InitCo() {
  GlobalMethod::ChangeSavedResolutionAndFrame();
  co_await SignInCo();
  // Started and not awaited, so it runs beside the download. It begins only after the sign-in is
  // complete.
  RoutineHandle playTimeReport = Start(ReportPlayTimeCo());
  co_await DownloadCo();

  co_await Until([] { return static_cast<bool>(GlobalPropertie::instance); });
  GlobalPropertie::instance->mode = Definition::Mode::Title;
  // The routine is stopped before GlobalPropertie sends the play time, so that the two do not
  // report side by side.
  playTimeReport.Stop();
  GlobalPropertie::instance->SendPlayTime();
  // Only fills a gap: a language that is already selected stays.
  if (Language::Current().empty()) Language::Select(Definition::DEFALULT_LANGUAGE);

  Leave();
  GlobalMethod::ShowInfoText(false);
}

Routine TitleScene::SignInCo() {
  const Ref<ServerMessage::Driver> server = ServerMessage::instance;
  // The choice is kept in the server object and in a local, so the messages below name the type
  // this sign-in began with.
  const ConnectType type = server->connectType = LoadLoginType();
  AddInfoText(Format("InitCo: {0}", type));
  co_await Seconds(coverSeconds);
  whiteImage->Hide();

  // Awaited one after the other, so that the damage notice is closed before the second routine can
  // ask its own question.
  co_await TellOfDamagedPreferencesCo();
  co_await KeepDeviceIdentifierCo();

  AddInfoText("Start NetworkAbleCheckCo");
  co_await Until(Device::IsNetworkReachable);

  AddInfoText(Format("Start loging to {0}", type));
  if (type == ConnectType::GoogleToken) {
    GlobalMethod::InitGoolgeConfig();
    co_await GlobalMethod::KeepGettingGoogleToken();
  }
  AddInfoText(Format("Complete login to {0}", type));

  // The title shows no more than "Connecting..." until the host server answers, and asks it only once. The console
  // says where it waits only while nothing answers there: the connect failed, or the answer is late.
  bool isHostAnswered = false;
  // Connected before the host is asked, so that an early answer is not missed. The handler writes
  // to a local of this routine and must not outlive it.
  const Subscription answered = ServerMessage::hostAnswered.Connect([&isHostAnswered] { isHostAnswered = true; });
  // One clock covers both the address lookup and the connect. If the lookup takes 1.5 seconds, the
  // host has 0.5 left before the console speaks.
  const double askedAt = Time::PreciseRealNow();
  const auto isLate = [askedAt] { return Time::PreciseRealNow() - askedAt >= hostPatienceSeconds; };
  bool isWaitTold = false;
  const auto tellOfWait = [server, &isWaitTold] {
    // The exchange returns the old value, so the first call logs and later ones return at once.
    // Both waits below can therefore call this freely.
    if (std::exchange(isWaitTold, true)) return;
    Log::Info("Waiting for the host server at {}:{}", server->liveServerIP, server->hostServerPort);
  };
  co_await ServerMessage::AsyncGetIpEndPoint(
      server->liveServerIP, server->hostServerPort,
      [server](const IPEndPoint& host) { server->callBackHostIPEndPoint = host; });
  // Being late ends only this wait. The next one has no limit, so a slow lookup costs a log line
  // and not the sign-in.
  co_await Until([server, isLate] { return server->callBackHostIPEndPoint.has_value() || isLate(); });
  if (!server->callBackHostIPEndPoint) tellOfWait();
  co_await Until([server] { return server->callBackHostIPEndPoint.has_value(); });
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the wait above saw it
  const std::string address = server->callBackHostIPEndPoint->address;
  AddInfoText("Host Live Connect to: " + address.substr(std::max<size_t>(address.size(), 2) - 2));
  HostSocket& host = HostSocket::instance();
  host.StartConnect();
  // Neither connecting nor connected counts as given up. That also describes a socket that was
  // never started, so StartConnect has to come first.
  const auto hasHostGivenUp = [&host] { return !host.isConnecting && !host.IsConnected(); };
  co_await Until([&isHostAnswered, isLate, hasHostGivenUp] { return isHostAnswered || isLate() || hasHostGivenUp(); });
  if (!isHostAnswered) tellOfWait();
  // The sign-in is complete only when the game socket says so, however the wait for the host
  // ended. The account's ID is read after this.
  co_await Until([] { return GameSocket::instance().IsLogin; });

  AddInfoText(Format("UserUID: {0}", Client().uID));
  AddInfoText(Format("CDN Number: {0}", server->cdnNumber));
}

Routine TitleScene::TellOfDamagedPreferencesCo() {
  const auto& damaged = Preferences::DamagedFile();
  if (!damaged || toldOfDamage) co_return;
  // Set before the wait, so that a StartOver while the notice is open does not bring it up again.
  toldOfDamage = true;
  const Ref<TempConfirmBox> box = TempConfirmBox::instance();
  box->Init(nullptr, BtnType::Confirm, Language::EarlyText("ConfirmBox/안내", "Notice"),
            Language::EarlyText("ConfirmBox/PreferencesDamaged",
                                "The settings file was damaged. It is kept as {0}, and the game goes on with the "
                                "settings that could still be read.",
                                damaged->string()));
  // The box may be gone as well as hidden, so the null test has to come before node().
  co_await Until([box] { return !box || !box->node().IsShown(); });
}

// An account is found by the device's identifier, so a sign-in with one that the disk did not take would be lost. The
// disk takes a new one while the title goes on drawing.
Routine TitleScene::KeepDeviceIdentifierCo() {
  while (true) {
    // Called for its effect, with the result dropped. The loop ends only once the identifier is
    // known to be stored.
    Device::UniqueIdentifier();
    // The check below means something only when no save is still under way.
    co_await Until([] { return !Preferences::IsSaving(); });
    if (Device::IsIdentifierStored()) co_return;
    const Ref<TempConfirmBox> box = TempConfirmBox::instance();
    // No goes to the callback. Yes just closes the box, and the loop tries the disk again.
    box->Init(GlobalMethod::QuitOnNoCB, BtnType::YesOrNo, Language::EarlyText("ConfirmBox/안내", "Notice"),
              Language::EarlyText("ConfirmBox/CannotSave",
                                  "The game cannot save its files in {0}: the disk is full or read-only.\n"
                                  "Try again? No quits the game.",
                                  Preferences::File().parent_path().string()));
    co_await Until([box] { return !box || !box->node().IsShown(); });
  }
}

Routine TitleScene::DownloadCo() {
  AssetBundleManager& manager = AssetBundleManager::Get();
  Time::SetScale(1);
  MakeTempAssetBundleMap();
  // The manifest is set elsewhere, and isWaitDownload is cleared only once it is there.
  co_await Until([&] { return manager.m_AssetBundleManifest.has_value(); });
  manager.isWaitDownload = false;

  co_await Until([] { return GlobalData::instance != nullptr; });
  AddInfoText(Format("bundle Download Start: {0} /TStep: {1}", AssetBundleLoader::IsReady(), Client().tutorialStep));
  // Taken once before the loop, so the total in the bar and the text stays the same while files
  // arrive.
  const std::vector<std::string> bundles = AssetBundleLoader::instance->StartUpBundles();
  while (!AssetBundleLoader::IsReady()) {
    const int done = manager.GetDownLoadAssetBundleCount(bundles);
    // 3 of 12 bundles put the slider at 0.25. With an empty list the max makes it 0 / 1 instead of
    // a division by zero.
    allDownloadSlider->SetValue(static_cast<float>(done) / static_cast<float>(std::max<size_t>(bundles.size(), 1)));
    oneDownLoadSlider->SetValue(manager.downLoadProgress);
    downloadText->SetText(Language::EarlyText("Title/FileLoad", "File load ({0}/{1})", done, bundles.size()));
    // Gives the frame back. Without it the loop would keep the title from drawing until the loader
    // was ready.
    co_await NextFrame();
  }
  AddInfoText("bundle Download Complete");
  downloadText->SetText(Language::EarlyText("Title/Loading", "Loading..."));
}

void TitleScene::Leave() {
  // Any step but 0 goes straight to the main scene and leaves the control settings alone.
  if (Client().tutorialStep != 0) return GlobalPropertie::instance->LoadScene(Definition::Mode::MainScene);
  // Reached only at step 0: the three control settings are overwritten, whatever was stored,
  // before the tutorial is requested.
  Preferences::SetInt(Keys::IsAutoSkill, 1);
  Preferences::SetInt(Keys::IsSemiAuto, 1);
  Preferences::SetInt(Keys::ControlMode, 0);
  ServerMessage::RequestTutorialStart(Client().tutorialStep);
}

void TitleScene::MessageContactUs() { SupportMail::Compose("Contact us", ContactMailBody()); }

void TitleScene::MakeTempAssetBundleMap() {
  // A reference, so the assignment below replaces the manager's own map and drops its earlier
  // entries.
  auto& names = AssetBundleManager::Get().tempAssetBundleMap;
  names = AssetBundleManager::ReadBuiltInMap();
  AddInfoText(Format("Complete MakeTempAssetBundleMap: {0}", names.size()));
}

ConnectType TitleScene::LoadLoginType() {
  // The fallback to DeviceID applies to this sign-in only. It is not written back, so the stored
  // value stays as it was.
  const auto stored = static_cast<ConnectType>(Preferences::GetInt(Keys::LoginType));
  // Nothing here can sign for the Apple type.
  return stored == ConnectType::None || stored == ConnectType::Apple ? ConnectType::DeviceID : stored;
}

std::string TitleScene::GetFileSize(int64_t byteCount) {
  constexpr double kilobyte = 1024;
  constexpr double megabyte = kilobyte * kilobyte;
  const auto bytes = static_cast<double>(byteCount);
  // A negative count shows as "0 Bytes". 1023 is still given in bytes, and 1024 is the first to
  // become KB.
  if (bytes < kilobyte) return Format("{0} Bytes", std::max<int64_t>(byteCount, 0));
  // 1536 bytes are passed on as 1.5 KB and 5242880 as 5 MB. There is no larger unit, so 2 GB
  // counts as 2048 MB.
  return bytes < megabyte ? Format("{0:##} KB", bytes / kilobyte) : Format("{0:##} MB", bytes / megabyte);
}
