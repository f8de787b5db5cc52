#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <thread>

#include "base/files.hpp"
#include "engine/bundles/bundle_cache.hpp"
#include "engine/bundles/bundle_manifest.hpp"
#include "engine/bundles/bundle_request.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/support/world_test.hpp"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// A web server of the test's own for one file. It answers "Range: bytes=N-" as servers do, or ignores it as they may,
// and can end an answer part of the way through. It keeps what each request asked for.
class FileServer {
 public:
  // After `bytes` of the body, the answer closes, or holds its connection open without a further byte.
  struct Cut {
    size_t bytes;
    bool isHeld = false;
  };

  FileServer() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 8) != 0) {
      throw std::runtime_error("cannot listen");
    }
    // The address was bound without a port, so the system chose a free one; it is read back here
    // for Address.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    // Started last, since Serve uses the listener as soon as it runs.
    thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
  }
  FileServer(const FileServer&) = delete;
  ~FileServer() {
    // The thread must have ended before the listener is closed, because it still polls that
    // descriptor.
    thread.request_stop();
    thread.join();
    close(listener);
  }

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port) + "/1/android/camp"; }

  // Replaces all three settings at once, so a call with the file alone also clears an earlier cut.
  void Set(std::string served, std::optional<Cut> next = std::nullopt, bool ignoresRanges = false) {
    const std::scoped_lock lock(mutex);
    file = std::move(served);
    cut = next;
    isIgnoringRanges = ignoresRanges;
  }

  // The Range of each request so far, empty where it had none.
  std::vector<std::string> Ranges() const {
    const std::scoped_lock lock(mutex);
    return ranges;
  }

 private:
  void Serve(const std::stop_token& stop) {
    // Connections kept silent on purpose. They stay open until the server stops, so the client
    // sees no end of the stream.
    std::vector<int> held;
    while (!stop.stop_requested()) {
      pollfd wanted{.fd = listener, .events = POLLIN};
      // Waits 10 ms at most, so that a request to stop is soon noticed.
      if (poll(&wanted, 1, 10) <= 0) continue;
      const int client = accept(listener, nullptr, nullptr);
      if (client < 0) continue;
      if (Answer(client)) {
        held.push_back(client);
      } else {
        close(client);
      }
    }
    for (const int client : held) close(client);
  }

  // True when the connection is to be held open.
  bool Answer(int client) {
    std::string head;
    // Reads one byte at a time up to the blank line that ends the head, or until the client
    // closes.
    for (char byte = 0; !head.ends_with("\r\n\r\n") && recv(client, &byte, 1, 0) == 1;) head += byte;
    const std::scoped_lock lock(mutex);
    constexpr std::string_view field = "\r\nRange: ";
    const size_t at = head.find(field);
    // Means something only if the field was found; otherwise the sum wraps around and the next
    // line does not use it.
    const size_t from = at + field.size();
    const std::string range = at == std::string::npos ? "" : head.substr(from, head.find('\r', from) - from);
    ranges.push_back(range);
    // The number is read up to the dash: "bytes=12-" gives 12. Without a range, or when ranges are
    // ignored, the answer starts at 0.
    const size_t first = range.empty() || isIgnoringRanges ? 0 : std::stoul(range.substr(range.find('=') + 1));
    std::string answer;
    // A start at or past the end is refused with the true size. An empty file asked for from 0
    // still gets a plain 200. This path leaves a planned cut unused.
    if (first >= file.size() && first > 0) {
      answer = fmt::format("HTTP/1.1 416 Range Not Satisfiable\r\nContent-Range: bytes */{}\r\n\r\n", file.size());
      send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      return false;
    }
    if (first > 0) {
      answer =
          fmt::format("HTTP/1.1 206 Partial Content\r\nContent-Range: bytes {}-{}/{}\r\nContent-Length: {}\r\n\r\n",
                      first, file.size() - 1, file.size(), file.size() - first);
    } else {
      answer = fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", file.size());
    }
    // The head has announced the full length even if the body is cut here, which lets the client
    // tell a broken transfer from a whole one.
    answer += std::string_view(file).substr(first, cut ? cut->bytes : std::string::npos);
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    // A cut serves for one answer only, so the client's next request gets everything it asks for.
    // Without a cut the connection is closed.
    return std::exchange(cut, std::nullopt).value_or(Cut{}).isHeld;
  }

  // Not blocking, so accept cannot hang if a client leaves between poll and accept. On Linux the
  // accepted socket does not inherit this, and the reads in Answer wait for their bytes.
  int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int port = 0;
  mutable std::mutex mutex;
  std::string file;
  std::optional<Cut> cut;
  bool isIgnoringRanges = false;
  std::vector<std::string> ranges;
  std::jthread thread;
};

class BundleTest : public WorldTest {
 protected:
  BundleTest() { BundleCache::Open(folder / "cache"); }

  void Serve(std::string_view bytes) { ReplaceFile(folder / "server/camp", bytes); }

  std::unique_ptr<BundleRequest> Fetch(const std::string& version) {
    auto request = std::make_unique<BundleRequest>(address, version, Download::Reach::WebAndFiles);
    EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
    return request;
  }

  // On the real clock, as downloads take their time.
  [[nodiscard]] bool AwaitTransfer(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      RunFrames();
      Download::Pump(5ms);
    }
    // Asked once more, so that a transfer which ends in the last round still counts.
    return condition();
  }

  std::unique_ptr<BundleRequest> FetchFrom(const FileServer& server) {
    auto request = std::make_unique<BundleRequest>(server.Address(), hash);
    EXPECT_TRUE(AwaitTransfer([&] { return request->IsDone(); }));
    return request;
  }

  // The members below are built in this order: the address needs the folder, and the hash needs
  // the archive. All are ready before the constructor opens the cache.
  ScratchFolder folder;
  const std::string address = "file://" + (folder / "server/camp").string();
  const std::string archive = Bundle::Write({{AssetKind::Template, "Tent", "<template name='Tent'/>"},
                                             {AssetKind::Scene, "Camp", "<scene><node name='Fire'/></scene>"},
                                             {AssetKind::Shape, "Gear/Pole", "<shape/>"},
                                             {AssetKind::Text, "prices.csv", "", "1,2"}});
  const std::string hash = ContentHash(archive);
};

TEST_F(BundleTest, ServesItsAssetsInAnyLetterCase) {
  const auto bundle = std::make_shared<Bundle>(archive);
  // The shape is in neither list, yet it can be loaded by name below.
  EXPECT_THAT(bundle->AssetNames(), ElementsAre("template/Tent.xml", "text/prices.csv.bin"));
  EXPECT_THAT(bundle->ScenePaths(), ElementsAre("scene/Camp.xml"));
  EXPECT_EQ(bundle->Load(AssetKind::Text, "PRICES.csv")->bytes, "1,2");
  EXPECT_TRUE(bundle->Load(AssetKind::Shape, "gear/pole"));
  // A name is found only under its own kind: Tent is a template, not a sprite.
  EXPECT_FALSE(bundle->Load(AssetKind::Sprite, "Tent"));

  Assets::Mount(bundle);
  const Ref<Node> tent = Instantiate(Template{"tent"});
  // The additive load comes first, as the tent must survive it. The second load replaces the
  // scene, which destroys the tent and empties the reference.
  for (const bool additive : {true, false}) {
    const SceneRequest request({"Camp"}, additive);
    ASSERT_TRUE(RunUntil([&] { return request.IsDone(); }));
    EXPECT_TRUE(World::Find("Fire"));
    EXPECT_EQ(static_cast<bool>(tent), additive);
  }
}

TEST_F(BundleTest, ComesFromTheCacheUntilThatCopyIsDamaged) {
  Serve(archive);
  ASSERT_TRUE(Fetch(hash)->Result());
  // With the served file gone, only the cache can answer the next request.
  std::filesystem::remove(folder / "server/camp");
  EXPECT_TRUE(Fetch(hash)->Result());

  // The cached copy loses its first byte and no longer fits its hash. It is dropped, and as the
  // server has nothing either, the request fails instead of delivering it.
  ReplaceFile(folder / "cache/camp" / hash, archive.substr(1));
  EXPECT_NE(Fetch(hash)->Error(), "");
  EXPECT_FALSE(BundleCache::IsCached(address, hash));
  Serve(archive);
  EXPECT_TRUE(Fetch(hash)->Result());
  EXPECT_TRUE(BundleCache::IsCached(address, hash));
}

TEST_F(BundleTest, BadDownloadsNeverEnterTheCache) {
  std::string corrupt = archive;
  // One flipped bit keeps the size as it was, so only the hash can tell.
  corrupt[corrupt.size() / 3] ^= 1;
  for (const std::string& bytes : {archive.substr(0, archive.size() / 2), corrupt, std::string()}) {
    Serve(bytes);
    const auto request = Fetch(hash);
    EXPECT_NE(request->Error(), "");
    EXPECT_FALSE(request->Result());
  }
  // These have the hash that they promise, but are no bundles.
  for (const std::string& bytes : {std::string("text"), Bundle::Write({{AssetKind::Text, "../../escape", "", "x"}})}) {
    Serve(bytes);
    const auto request = Fetch(ContentHash(bytes));
    // An error here means a failed transfer or a wrong hash. Bytes that arrive as promised but
    // form no bundle leave it empty, so a caller must look at the result as well.
    EXPECT_EQ(request->Error(), "");
    EXPECT_FALSE(request->Result());
  }
  // Not even a partial file may be left behind.
  EXPECT_THAT(FilesBelow(folder / "cache"), IsEmpty());
}

TEST_F(BundleTest, ADownloadThatWasCutGoesOnFromTheBytesItHas) {
  const size_t half = archive.size() / 2;
  // The bytes of an unfinished download lie beside the place of the whole file, with this ending.
  const std::string partial = folder / "cache/camp" / (hash + ".part");
  struct Case {
    const char* name;
    FileServer::Cut cut;
    bool ignoresRanges;
  };
  for (const auto& [name, cut, ignoresRanges] :
       {Case{"a cut", {half}, false}, Case{"a server that sends it all again", {half}, true},
        Case{"a quit during the download", {half, true}, false}}) {
    SCOPED_TRACE(name);
    // The cache goes by the last part of the address, not by the port. A copy from the case before
    // would answer without any request to the new server.
    std::filesystem::remove_all(folder / "cache");
    FileServer server;
    server.Set(archive, cut, ignoresRanges);
    {
      // Lives in a block of its own: when the download is held, its destruction in mid-transfer is
      // the quit, and the partial file is read only after that.
      BundleRequest first(server.Address(), hash);
      if (cut.isHeld) {
        ASSERT_TRUE(AwaitTransfer([&] { return first.Progress() >= 0.5f; }));
      } else {
        ASSERT_TRUE(AwaitTransfer([&] { return first.IsDone(); }));
        EXPECT_NE(first.Error(), "");
      }
    }
    EXPECT_EQ(ReadFile(partial), archive.substr(0, half)) << "the bytes that came are kept";

    EXPECT_TRUE(FetchFrom(server)->Result());
    // The second request asks for the rest in each case. A server that ignores this sends the file
    // from its start, so those bytes must replace the kept half and not follow it.
    EXPECT_THAT(server.Ranges(), ElementsAre("", "bytes=" + std::to_string(half) + "-"));
    EXPECT_THAT(FilesBelow(folder / "cache"), ElementsAre(folder / "cache/camp" / hash)) << "and dropped when whole";
  }
}

TEST_F(BundleTest, KeptBytesThatDoNotBelongToTheFileAreFetchedAgainWhole) {
  FileServer server;
  const size_t half = archive.size() / 2;
  std::string damaged = archive.substr(0, half);
  // The length still fits, so the server willingly sends the rest; the damage shows only in the
  // hash of the whole.
  damaged[half / 2] ^= 1;
  const std::pair<const char*, std::string> cases[] = {{"damaged", damaged}, {"longer than the file", archive + "x"}};
  for (const auto& [name, kept] : cases) {
    SCOPED_TRACE(name);
    std::filesystem::remove_all(folder / "cache");
    server.Set(archive);
    // The server and its list serve both cases, so only the ranges added from here on are
    // compared.
    const size_t asked = server.Ranges().size();
    BundleCache::WritePartial(server.Address(), hash, kept);
    // A damaged start fails the whole file's hash, and one that does not fit is refused: either is fetched again at
    // once, in the same request.
    EXPECT_TRUE(FetchFrom(server)->Result());
    const auto ranges = server.Ranges();
    // The first range continues after the kept bytes, the second request has none. With one byte
    // too many the start lies past the end of the file, and the server answers 416.
    EXPECT_THAT(std::vector(ranges.begin() + static_cast<std::ptrdiff_t>(asked), ranges.end()),
                ElementsAre("bytes=" + std::to_string(kept.size()) + "-", ""));
    EXPECT_THAT(FilesBelow(folder / "cache"), ElementsAre(folder / "cache/camp" / hash));
  }
}

// Whatever a server names must be on the web: the transfer itself stays there unless the caller allows files.
TEST_F(BundleTest, OnlyTheWebIsReachedUnlessFilesAreAllowed) {
  Serve(archive);
  const std::string path = (folder / "server/camp").string();
  for (const std::string& refused :
       std::vector<std::string>{address, "FILE://" + path, "ftp://127.0.0.1/camp", path, "127.0.0.1/camp", ""}) {
    const Download download(refused);
    // Refused in the constructor: no frame has run, yet the download is already done, with an
    // error. The scheme's letter case makes no difference.
    EXPECT_TRUE(download.IsDone()) << refused;
    EXPECT_NE(download.Error(), "") << refused;
    EXPECT_EQ(download.Bytes(), "") << refused;
  }
  EXPECT_TRUE(Download::IsWebAddress("HTTP://a.example/x"));
  EXPECT_TRUE(Download::IsWebAddress("https://a.example"));
  // The scheme must match as a whole and be followed by "://".
  EXPECT_FALSE(Download::IsWebAddress("https:a.example"));
  EXPECT_FALSE(Download::IsWebAddress("httpss://a.example"));

  const Download allowed(address, Download::Reach::WebAndFiles);
  ASSERT_TRUE(RunUntil([&] { return allowed.IsDone(); }));
  EXPECT_EQ(allowed.Bytes(), archive);
  // A bundle request keeps to the web as well unless told otherwise.
  EXPECT_NE(BundleRequest(address, hash).Error(), "");
}

TEST_F(BundleTest, NamesCannotLeaveTheCacheFolder) {
  Serve(archive);
  // These last parts of an address name no folder of their own, so nothing is written for them. A
  // backslash is refused too.
  for (const std::string name : {"..", ".", "", "..\\up"}) BundleCache::Write("http://host/" + name, hash, archive);
  // The hash becomes a file name and has to pass the same test.
  BundleCache::Write(address, "../../escape", archive);
  // Looks through the whole scratch folder, not just the cache, so a file that got out by one
  // level would show.
  EXPECT_THAT(FilesBelow(folder.path), ElementsAre(folder / "server/camp"));
  // In turn: a bad bundle name, a bad dependency, a bad hash and a line without a hash.
  for (const char* line : {"../up 00", "a 00 b/c", "a ../00", "nohash"}) {
    EXPECT_THROW(BundleManifest::Parse(line), BundleError) << line;
  }
}

TEST_F(BundleTest, LimitsDropTheExpiredAndThenTheLeastRecentlyUsed) {
  const auto now = std::filesystem::file_time_type::clock::now();
  for (const auto& [name, age] : {std::pair("new", 1h), {"old", 2h}, {"used", 3h}, {"expired", 30h}}) {
    BundleCache::Write(name, hash, archive);
    // Set after the write, which would otherwise leave all four with the present time.
    std::filesystem::last_write_time(folder / "cache" / name / hash, now - age);
  }
  // Room for nine archives is more than the four need, so only age counts here and the one of 30
  // hours goes.
  BundleCache::SetLimits(24h, 9 * std::ssize(archive));
  EXPECT_EQ(FilesBelow(folder / "cache").size(), 3);
  // Reading renews the time of use. The oldest of the three becomes the newest, and with room for
  // two it is "old" that has to go.
  BundleCache::Read("used", hash);
  BundleCache::SetLimits(24h, 2 * std::ssize(archive));
  EXPECT_THAT(FilesBelow(folder / "cache"), ElementsAre(folder / "cache/new" / hash, folder / "cache/used" / hash));
}

TEST(BundleManifest, FollowsDependenciesThroughCycles) {
  // Parsed, written out and parsed again, so that ToText must keep all that Parse reads. A line
  // holds a name, a hash and then the dependencies; blank lines are skipped.
  const auto manifest = BundleManifest::Parse(BundleManifest::Parse("a 01 b\nb 02 c a\n\nc.hd 03\nc 04 b\n").ToText());
  // From a the way leads to b, then to c and back to both a and b. Each is listed once, and a
  // itself is left out.
  EXPECT_THAT(manifest.AllDependencies("a"), ElementsAre("b", "c"));
  EXPECT_THAT(manifest.BundlesWithVariant(), ElementsAre("c.hd"));
  EXPECT_EQ(manifest.Hash("b"), "02");
  // An unknown bundle has an empty hash and raises no error.
  EXPECT_EQ(manifest.Hash("d"), "");
}

}  // namespace
