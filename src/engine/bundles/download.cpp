/*
 * Runs downloads side by side on one shared curl multi handle. The constructor sets up a transfer
 * and adds it there; after that, bytes move only while `Pump` is called, which a system of the
 * world does in its input phase. Curl then calls `ReadHeader` and `Receive`, which fill the
 * transfer, and `CollectFinished` marks the ended ones and sorts their bytes into whole or
 * partial. A download can go on from held bytes if the server's answer proves to follow them.
 */
#include "engine/bundles/download.hpp"

#include <curl/curl.h>

#include <array>
#include <charconv>
#include <optional>

#include "base/strings.hpp"
#include "engine/scene/world.hpp"

// Curl holds plain pointers to this while the transfer runs, so it lies on the heap and must not
// move.
struct Download::Transfer {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl_easy_cleanup};
  std::array<char, CURL_ERROR_SIZE> detail{};
  std::string bytes;
  std::string partial;
  std::string error;
  std::string range;                 // asked for, when some bytes were held
  size_t held = 0;                   // of `bytes`, before the transfer
  std::optional<uint64_t> resumeAt;  // where the last answer's part begins
  bool isBodyStarted = false;
  bool isRefused = false;  // the bytes that came are no part of the file
  bool done = false;
};

namespace {

constexpr long connectSeconds = 10;
constexpr long stalledSeconds = 15;
constexpr long mostRedirects = 5;
constexpr size_t largestDownload = 256 << 20;
constexpr long statusPartial = 206;
// HTTP's answer when the range asked for lies beyond the end of the file.
constexpr long statusUnfit = 416;

// Made on first use. The comma puts curl's global set-up before the first handle, as it must be.
CURLM* Transfers() {
  static const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> transfers(
      (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init()), curl_multi_cleanup);
  return transfers.get();
}

long StatusOf(const Download::Transfer& transfer) {
  long status = 0;
  curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
  return status;
}

// The held bytes stay only under a part that begins where they end; a whole file replaces them.
bool StartBody(Download::Transfer& transfer) {
  transfer.isBodyStarted = true;
  if (StatusOf(transfer) != statusPartial) {
    transfer.bytes.clear();
    return true;
  }
  // Without a noted start this is false, as an empty optional equals no number. With 1000 bytes
  // held, a part from 1000 is appended, and one from 1200 is refused.
  return transfer.held > 0 && transfer.resumeAt == transfer.held;
}

size_t Receive(char* data, size_t, size_t count, void* state) {
  auto& transfer = *static_cast<Download::Transfer*>(state);
  const bool isWanted = transfer.isBodyStarted || StartBody(transfer);
  if (!isWanted || transfer.bytes.size() + count > largestDownload) {
    transfer.isRefused = true;
    // Taking fewer bytes than were offered makes curl end the transfer with an error. The mark set
    // above then keeps `CollectFinished` from saving the bytes as a partial.
    return 0;
  }
  transfer.bytes.append(data, count);
  return count;
}

// Notes where a part begins, from "Content-Range: bytes N-M/T", for each answer on the way (redirects have their own).
size_t ReadHeader(char* data, size_t, size_t count, void* state) {
  auto& transfer = *static_cast<Download::Transfer*>(state);
  const std::string line = ToLower(std::string_view(data, count));
  constexpr std::string_view field = "content-range: bytes ";
  // A status line opens a new answer, so what a redirect said about its own part is forgotten.
  if (line.starts_with("http/")) transfer.resumeAt.reset();
  if (!line.starts_with(field)) return count;
  uint64_t first = 0;
  const char* digits = line.data() + field.size();
  const auto [end, failure] = std::from_chars(digits, line.data() + line.size(), first);
  // Reading `*end` is allowed even when the digits run to the end of the line, since the string
  // has a zero after its last letter.
  if (failure == std::errc() && end != digits && *end == '-') transfer.resumeAt = first;
  return count;
}

bool IsFileAddress(std::string_view address) { return ToLower(address.substr(0, 7)) == "file://"; }

bool IsWithin(Download::Reach reach, std::string_view address) {
  return Download::IsWebAddress(address) || (reach == Download::Reach::WebAndFiles && IsFileAddress(address));
}

void Configure(Download::Transfer& transfer, const std::string& address, Download::Reach reach) {
  CURL* handle = transfer.handle.get();
  curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR,
                   reach == Download::Reach::WebAndFiles ? "http,https,file" : "http,https");
  // Files are left out even when the first address may be one, so a server cannot redirect to the
  // local disk.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, mostRedirects);
  curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.0/8");
  // Makes a status of 400 or more an error, so that an error page is not taken for the file.
  curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, connectSeconds);
  // Together with the next line, gives up when less than a byte a second comes for 15 seconds.
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, stalledSeconds);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, ReadHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
  // A file address answers a range with no status to tell it from the whole file, so it is read whole.
  if (transfer.held > 0 && Download::IsWebAddress(address)) {
    // Counting from 0, "1000-" asks for the first byte after 1000 held ones.
    transfer.range = std::to_string(transfer.held) + "-";
    curl_easy_setopt(handle, CURLOPT_RANGE, transfer.range.c_str());
  }
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, transfer.detail.data());
  // How `CollectFinished` gets from curl's handle back to the transfer.
  curl_easy_setopt(handle, CURLOPT_PRIVATE, &transfer);
}

void CollectFinished() {
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(Transfers(), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Download::Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->done = true;
    if (message->data.result == CURLE_OK) {
      // An empty whole file arrives without a byte to replace the held ones.
      if (!transfer->isBodyStarted && StatusOf(*transfer) != statusPartial) transfer->bytes.clear();
      continue;
    }
    transfer->error = transfer->detail.front() ? transfer->detail.data() : curl_easy_strerror(message->data.result);
    // Bytes that are known not to fit leave the partial empty, which tells `BundleRequest` to drop
    // what it kept. After other failures, such as a lost connection, the held and the new bytes
    // are handed on together.
    if (!transfer->isRefused && StatusOf(*transfer) != statusUnfit) transfer->partial = std::move(transfer->bytes);
    transfer->bytes.clear();
  }
}

class Downloads : public System {
  void Step(Phase phase) override {
    // With no patience it does not wait for the network, so the frame is not held up.
    if (phase == Phase::Input) Download::Pump({});
  }
};

// Counts the downloads that have a handle, finished ones included, until they are destroyed. At
// zero, `Pump` returns without touching curl.
int liveDownloads = 0;

}  // namespace

Download::Download(const std::string& address, Reach reach, std::string held) : transfer(std::make_unique<Transfer>()) {
  if (!IsWithin(reach, address)) {
    // A refused download is done at once and has no handle, by which the destructor knows that it
    // was not added or counted.
    transfer->done = true;
    transfer->error = "refused an address that is not on the web";
    return;
  }
  World::Use<Downloads>();
  CURLM* transfers = Transfers();
  transfer->handle.reset(curl_easy_init());
  transfer->held = held.size();
  transfer->bytes = std::move(held);
  Configure(*transfer, address, reach);
  curl_multi_add_handle(transfers, transfer->handle.get());
  ++liveDownloads;
}

Download::~Download() {
  if (!transfer->handle) return;
  // The handle has to leave the shared one before it is freed with the transfer.
  curl_multi_remove_handle(Transfers(), transfer->handle.get());
  --liveDownloads;
}

bool Download::IsWebAddress(std::string_view address) {
  const std::string scheme = ToLower(address.substr(0, address.find(':')));
  return (scheme == "http" || scheme == "https") && address.substr(scheme.size()).starts_with("://");
}

bool Download::IsDone() const { return transfer->done; }
const std::string& Download::Error() const { return transfer->error; }
const std::string& Download::Bytes() const { return transfer->bytes; }
const std::string& Download::Partial() const { return transfer->partial; }

float Download::Progress() const {
  if (IsDone()) return 1;
  curl_off_t total = 0;
  curl_easy_getinfo(transfer->handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // For a part, curl gives the length of the rest alone. With 1000 bytes held and 4000 to come,
  // the total is 5000, and 3000 bytes make 0.6. While the length is unknown the progress is 0.
  if (total > 0 && StatusOf(*transfer) == statusPartial) total += static_cast<curl_off_t>(transfer->held);
  return total > 0 ? std::min(1.f, static_cast<float>(Bytes().size()) / static_cast<float>(total)) : 0;
}

bool Download::Pump(std::chrono::milliseconds patience) {
  if (liveDownloads == 0) return false;
  int running = 0;
  curl_multi_perform(Transfers(), &running);
  // Waits for traffic at most as long as asked, and then moves what arrived, so that one call can
  // already finish a download.
  if (running > 0 && patience.count() > 0) {
    curl_multi_poll(Transfers(), nullptr, 0, static_cast<int>(patience.count()), nullptr);
    curl_multi_perform(Transfers(), &running);
  }
  CollectFinished();
  return running > 0;
}
