#include "tools/pack/packer.hpp"

#include <gmock/gmock.h>

#include "base/files.hpp"
#include "engine/bundles/bundle.hpp"
#include "engine/bundles/bundle_manifest.hpp"
#include "engine/components.hpp"
#include "engine/reflect/register.hpp"
#include "tests/support/scratch_folder.hpp"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Signpost : Component {
  VYR_COMPONENT(Signpost, Component, icon, chime, words, leadsTo);

  Sprite icon;
  Sound chime;
  Term words;
  Template leadsTo;
};

class PackerTest : public testing::Test {
 protected:
  PackerTest() {
    RegisterEngineComponents();
    RegisterComponent<Signpost>();
    Write("terms/town.csv", "key,English,Korean\nHello,Hello,안녕\n");
  }

  void Write(const std::string& file, const std::string& text) {
    ReplaceFile(options.assets / file, file.ends_with(".xml") ? "<library>\n" + text + "</library>" : text);
  }

  Bundle Open(const std::string& file) const { return Bundle(ReadFile(options.output / file).value()); }

  BundleManifest Manifest() const {
    return BundleManifest::Parse(Open("android/android").Load(AssetKind::Text, BundleManifest::assetName)->bytes);
  }

  ScratchFolder folder;
  PackOptions options{folder / "assets", folder / "content", folder / "cache"};
};

TEST_F(PackerTest, FindsEachAssetsBundleAndTheirDependencies) {
  Write("builtin/title.xml", "<scene name='Title'><node><Signpost leadsTo='Sign'/></node></scene>");
  Write("town.xml", R"(
    <template name="Sign"><Signpost chime="Ding" words="Hello"/></template>
    <sound name="Ding"><voice/></sound>
    <sound name="Tune" tempo="120"><voice notes="C4 E4"/></sound>
    <scene name="Town"><node><Signpost chime="Tune" leadsTo="Sign"/></node></scene>)");
  ASSERT_THAT(Pack(options).faults, IsEmpty());

  const BundleManifest manifest = Manifest();
  EXPECT_THAT(manifest.AllBundles(), ElementsAre("common", "town", "tune"));
  EXPECT_THAT(manifest.AllDependencies("town"), ElementsAre("tune"));
  EXPECT_EQ(manifest.Hash("town"), ContentHash(*ReadFile(options.output / "android/town")));
  EXPECT_THAT(Open("android/common").AssetNames(),
              ElementsAre("template/Sign.xml", "sound/Ding.xml", "text/LanguageSource.bin"));

  const Bundle builtIn = Open("builtin");
  EXPECT_TRUE(builtIn.Load(AssetKind::Sound, "Ding")->bytes.starts_with("RIFF"));
  EXPECT_FALSE(builtIn.Has(AssetKind::Sound, "Tune"));
  EXPECT_EQ(builtIn.Load(AssetKind::Text, "AssetBundleMap")->bytes, "town,town\ntune,tune\n");
}

TEST_F(PackerTest, RedoesOnlyWhatAnEditReaches) {
  Write("parts.xml", R"(<const name="high" value="1"/>
    <part name="tall-post"><node pos="0 ${2*high} 0"/></part><part name="gate"><tall-post/></part>)");
  Write("places.xml", "<scene name='Town'><gate/></scene><scene name='Moor'><node/></scene><scene name='Old'/>");
  Pack(options);
  const BundleManifest before = Manifest();
  EXPECT_EQ(Pack(options).newResults, 0);

  Write("parts.xml", R"(<const name="high" value="2"/>
    <part name="tall-post"><node pos="0 ${2*high} 0"/></part><part name="gate"><tall-post/></part>)");
  Write("places.xml", "<scene name='Town'><gate/></scene><scene name='Moor'><node/></scene>");
  std::filesystem::remove(options.output / "android/moor");
  ASSERT_THAT(Pack(options).faults, IsEmpty());
  EXPECT_EQ(Open("android/town").Load(AssetKind::Scene, "Town")->element.children.at(0).Get("pos"), "0 4 0");
  EXPECT_EQ(ContentHash(*ReadFile(options.output / "android/moor")), before.Hash("moor"));
  EXPECT_FALSE(exists(options.output / "android/old"));
}

TEST_F(PackerTest, ReportsEveryFaultWithItsPlaceOnEveryRun) {
  Write("broken.xml", "<template name='Open'>");
  Write("terms/more.csv", "key,English,Korean\nHello,Hi,안녕\nBye,Bye,\n");
  Write("town.xml", R"(<template name="A"><Sundial/></template>
    <template name="B"><Signpost colour="red"/></template>
    <template name="C"><Signpost icon="Lost" words="Farewell"/></template>
    <template name="C"/>
    <sound name="Sour"><voice notes="H4"/></sound>
    <scene name="Good"/><template name="Good"/>)");
  for (const bool keepGoing : {false, true}) {
    options.keepGoing = keepGoing;
    const auto faults = Pack(options).faults;
    for (const char* fault : {"broken.xml:", "town.csv:2: the term \"Hello\"", "more.csv:3: ", "town.xml:2: ",
                              "town.xml:3: ", "town.xml:4: unknown sprite \"Lost\"", "town.xml:4: unknown term",
                              "town.xml:5: ", "town.xml:6: \"H4\"", "town.xml:7: \"Good\""}) {
      EXPECT_THAT(faults, Contains(HasSubstr(fault)));
    }
    EXPECT_EQ(exists(options.output / "android/good"), keepGoing);
  }
}

TEST_F(PackerTest, ChecksTheTablesAndGivesHeroesTheirOwnBundles) {
  std::filesystem::copy("assets/tables", options.assets / "tables");
  Write("units.xml", "<template name='Leon'/><template name='Goblin'/>");
  Write("tables/spawn_lists.csv", "id,monsterID,delayTime,isBoss\n1,11001,0,false\n1,99,0,false\n");
  options.keepGoing = true;
  const auto faults = Pack(options).faults;
  EXPECT_THAT(faults, Contains(HasSubstr("spawn_lists.csv:3: monsters.csv has no row 99")));
  EXPECT_THAT(faults, Contains(HasSubstr("monsters.csv:3: unknown template \"Ellin\"")));
  EXPECT_THAT(Manifest().AllBundles(), ElementsAre("common", "globaldata", "leon"));
  EXPECT_TRUE(Open("android/globaldata").Has(AssetKind::Text, "monsters.csv"));

  Write("tables/spawn_lists.csv", "id,monsterID,delayTime,isBoss\n1,11001,soon,false\n");
  EXPECT_THAT(Pack(options).faults, Contains(HasSubstr("tables/spawn_lists.csv:2:3: ")));
}

}  // namespace
