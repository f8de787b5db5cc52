// Reads arbitrary bytes as what the content server sends: an archive, a manifest, the XML of an asset. Since chance
// seldom makes an archive, they are also written over a sound one.
#include <fuzzer/FuzzedDataProvider.h>

#include "engine/bundles/bundle.hpp"
#include "engine/bundles/bundle_manifest.hpp"

namespace {

const std::vector<Bundle::Item> kItems = {
    {AssetKind::Template, "Hero", "<template name='Hero'><node name='Body'/></template>", ""},
    {AssetKind::Scene, "maps/Forest", "<scene name='Forest'/>", "some baked bytes"},
};

void ReadArchive(std::string bytes) {
  const Bundle bundle(std::move(bytes));
  bundle.AssetNames();
  bundle.ScenePaths();
  for (const Bundle::Item& item : kItems) bundle.Load(item.kind, item.name);
}

void ReadDamagedArchive(FuzzedDataProvider& input) {
  static const std::string sound = Bundle::Write(kItems);
  std::string bytes = sound;
  while (input.remaining_bytes() > 0) {
    const auto position = input.ConsumeIntegralInRange<size_t>(0, bytes.size() - 1);
    bytes[position] = input.ConsumeIntegral<char>();
  }
  ReadArchive(std::move(bytes));
}

void ReadManifest(std::string_view text) {
  const BundleManifest manifest = BundleManifest::Parse(text);
  for (const std::string& bundle : manifest.AllBundles()) manifest.AllDependencies(bundle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  try {
    switch (input.ConsumeIntegralInRange(0, 3)) {
      case 0: ReadArchive(input.ConsumeRemainingBytesAsString()); break;
      case 1: ReadDamagedArchive(input); break;
      case 2: ReadManifest(input.ConsumeRemainingBytesAsString()); break;
      default: ParseXml(input.ConsumeRemainingBytesAsString(), "fuzzed.xml");
    }
  } catch (const BundleError&) {
    return 0;  // a refusal is the answer that damaged bytes deserve
  } catch (const ContentError&) {
    return 0;
  }
  return 0;
}
