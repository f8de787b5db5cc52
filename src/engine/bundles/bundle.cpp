/*
 * Reads and writes zip archives of assets in memory through libzip. Opening one sorts its entries
 * into a map by kind and lower-case name, and refuses the archive if an entry does not fit.
 * Loading looks up that map, unpacks the entry on first use and keeps the result. Writing goes the
 * other way, from items to entries, and uses the same folder names, endings and escaped slashes,
 * so that the reader finds them again.
 */
#include "engine/bundles/bundle.hpp"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>

#include "base/files.hpp"
#include "base/strings.hpp"
#include "engine/services/device.hpp"

namespace {

constexpr int fastestDeflate = 1;
constexpr std::string_view xmlEnding = ".xml", bytesEnding = ".bin";  // of the same length
constexpr time_t fixedEntryTime = 946728000;                          // any will do, as long as it is always the same

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

std::string FolderOf(AssetKind kind) { return ToLower(EnumName(kind)); }

std::optional<AssetKind> KindOfFolder(std::string_view folder) {
  for (const AssetKind kind : EnumValues<AssetKind>()) {
    if (FolderOf(kind) == folder) return kind;
  }
  return std::nullopt;
}

// The source points at the caller's bytes without copying them, so they must stay in place as long
// as it is read.
Source SourceOf(std::string_view bytes) {
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

// The archive shares the source with the caller.
zip_t* OpenArchive(const Source& source, int flags) {
  zip_t* archive = source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr;
  if (!archive) throw BundleError("not a zip archive");
  // libzip takes over one reference when it opens the archive. The extra one lets the caller's
  // pointer free its own, and keeps the source readable after the archive is closed.
  zip_source_keep(source.get());
  return archive;
}

// The bytes are only read when the archive is closed, so they must live until then. A path that is
// already in the archive makes the add fail, and so throws.
void AddEntry(zip_t* archive, const std::string& path, std::string_view bytes) {
  Source source = SourceOf(bytes);
  const zip_int64_t index = zip_file_add(archive, path.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  if (index < 0) throw BundleError(fmt::format("cannot add {}: {}", path, zip_strerror(archive)));
  // Only a successful add takes over the source; before that, a throw must still free it here.
  std::ignore = source.release();
  zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, fastestDeflate);
  zip_file_set_mtime(archive, index, fixedEntryTime, 0);
}

std::string BytesOf(const Source& source) {
  zip_stat_t status;
  if (zip_source_stat(source.get(), &status) != 0 || zip_source_open(source.get()) != 0) {
    throw BundleError("cannot read the new archive");
  }
  std::string bytes(status.size, '\0');
  zip_source_read(source.get(), bytes.data(), bytes.size());
  zip_source_close(source.get());
  return bytes;
}

}  // namespace

// `bytes` is declared before `archive`, so it is ready when the archive opens on it and outlives
// it on destruction.
Bundle::Bundle(std::string archiveBytes)
    : bytes(std::move(archiveBytes)), archive(OpenArchive(SourceOf(bytes), ZIP_RDONLY), zip_discard) {
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count <= 0) throw BundleError("the archive is empty");
  for (zip_int64_t index = 0; index < count; ++index) {
    const char* path = zip_get_name(archive.get(), index, 0);
    Index(path ? path : "");
  }
}

std::shared_ptr<Bundle> Bundle::OpenBuiltIn() {
  const auto file = Application::ContentFolder() / builtInName;
  auto archiveBytes = ReadFile(file);
  if (!archiveBytes) throw BundleError(fmt::format("cannot read {}; build the target \"content\"", file.string()));
  return std::make_shared<Bundle>(std::move(*archiveBytes));
}

std::string Bundle::Write(const std::vector<Item>& items) {
  const Source target = SourceOf({});
  // Until the close succeeds, any throw discards the unfinished archive.
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(OpenArchive(target, ZIP_TRUNCATE), zip_discard);
  for (const Item& item : items) {
    const std::string stem = FolderOf(item.kind) + '/' + EntryName(item.name);
    if (!item.xml.empty()) AddEntry(archive.get(), stem + std::string(xmlEnding), item.xml);
    // An item with neither XML nor bytes still gets an empty ".bin" entry, so that the reader
    // knows it exists. One with both gets two entries.
    if (item.xml.empty() || !item.bytes.empty()) AddEntry(archive.get(), stem + std::string(bytesEnding), item.bytes);
  }
  if (zip_close(archive.get()) != 0) throw BundleError(zip_strerror(archive.get()));
  // A successful close has already freed the archive, so it must not be discarded as well. After a
  // failed one it is still there to give its error.
  std::ignore = archive.release();
  return BytesOf(target);
}

bool Bundle::IsPlainName(std::string_view name) { return WhyNotPlain(name).empty(); }

std::string Bundle::WhyNotPlain(std::string_view name) {
  // Taken as unsigned, since the bytes of UTF-8 letters beyond ASCII could be negative and would
  // count as control characters.
  const auto isControl = [](unsigned char letter) { return letter < ' '; };
  if (name.empty()) return "a name cannot be empty";
  if (name.size() > longestName) return fmt::format("a name cannot be longer than {} bytes", longestName);
  if (name.starts_with('.')) return "a name cannot start with \".\"";
  if (name.find("..") != name.npos) return "a name cannot hold \"..\"";
  if (name.find('/') != name.npos) return "a name cannot hold a slash";
  if (name.find('\\') != name.npos) return "a name cannot hold a backslash";
  if (std::ranges::any_of(name, isControl)) return "a name cannot hold a control character";
  return {};
}

std::string Bundle::WhyNotAssetName(std::string_view assetName) {
  // The reader checks the entry's file name, ending included.
  const std::string entry = EntryName(assetName);
  // Leaves room for the ending: 160 - 4 = 156 bytes, in which a slash counts as the three of
  // "%2F".
  const size_t longest = longestName - xmlEnding.size();
  if (entry.size() > longest) return fmt::format("a name cannot be longer than {} bytes", longest);
  if (std::string problem = WhyNotPlain(entry); !problem.empty()) return problem;
  // With its ending, "a." would become "a..xml", which the reader refuses for its "..".
  if (entry.ends_with('.')) return "a name cannot end with \".\"";
  return {};
}

std::string Bundle::EntryName(std::string_view assetName) { return ReplaceAll(assetName, "/", "%2F"); }

void Bundle::Index(const std::string& path) {
  const auto parts = Split(path, '/');
  const auto kind = KindOfFolder(parts.front());
  const bool isXml = path.ends_with(xmlEnding);
  if (parts.size() != 2 || !kind || !IsPlainName(parts[1]) || !(isXml || path.ends_with(bytesEnding))) {
    throw BundleError("the archive holds an entry that is no asset");
  }
  // "template/Leon.xml" is filed under its kind and "leon", and "template/Leon.bin" joins the same
  // entry. Only the last ending is cut, so "a.b.xml" gives "a.b". The stem is not empty, because a
  // file name that starts with a dot was refused above.
  Entry& entry = entries[{*kind, ToLower(parts[1].substr(0, parts[1].rfind('.')))}];
  (isXml ? entry.xmlPath : entry.bytesPath) = path;
}

std::vector<std::string> Bundle::AssetNames() const { return Paths(/*ofScenes=*/false); }
std::vector<std::string> Bundle::ScenePaths() const { return Paths(/*ofScenes=*/true); }

std::vector<std::string> Bundle::Paths(bool ofScenes) const {
  std::vector<std::string> paths;
  for (const auto& [key, entry] : entries) {
    if (!IsAskedForByName(key.first) || (key.first == AssetKind::Scene) != ofScenes) continue;
    // An asset with both entries is listed once, by its XML.
    paths.push_back(entry.xmlPath.empty() ? entry.bytesPath : entry.xmlPath);
  }
  return paths;
}

bool Bundle::Has(AssetKind kind, std::string_view name) const {
  return entries.contains({kind, ToLower(EntryName(name))});
}

std::shared_ptr<const AssetData> Bundle::Load(AssetKind kind, std::string_view name) const {
  const auto found = entries.find({kind, ToLower(EntryName(name))});
  if (found == entries.end()) return nullptr;
  const Entry& entry = found->second;
  if (entry.loaded) return entry.loaded;

  auto asset = std::make_shared<AssetData>();
  if (!entry.xmlPath.empty()) asset->element = ParseXml(Read(entry.xmlPath), entry.xmlPath);
  if (!entry.bytesPath.empty()) asset->bytes = Read(entry.bytesPath);
  // Kept as long as the bundle lives, and shared by later calls. When reading or parsing throws,
  // nothing is kept and the next call tries again.
  return entry.loaded = asset;
}

std::string Bundle::Read(const std::string& path) const {
  zip_stat_t status;
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive.get(), path.c_str(), 0), zip_fclose);
  // The stated size is tested before memory of that size is taken.
  if (file && zip_stat(archive.get(), path.c_str(), 0, &status) == 0 && status.size <= largestEntry) {
    std::string content(status.size, '\0');
    char beyond = 0;  // the checksum is tested on reading past the end
    const bool whole = zip_fread(file.get(), content.data(), content.size()) == std::ssize(content);
    // Zero means that the entry ends where it said and its checksum fits. One more byte or an
    // error counts as damage.
    if (whole && zip_fread(file.get(), &beyond, 1) == 0) return content;
  }
  throw ContentError({std::make_shared<const std::string>(path)}, "the bundle's entry is damaged");
}
