/*
 * Packs made-up asset folders and checks both what comes out and what is refused. The tests write
 * XML, CSV and text sources under options.assets, call Pack, and then read the faults it returns
 * or the bundles and manifest under options.output. Sources, output and cache share the fixture's
 * scratch folder, so a later Pack in the same test builds on the earlier ones, while another test
 * starts from nothing. The tests on tables copy the shipped ones from assets/tables, a path
 * relative to the working directory.
 */
#include "tools/pack/packer.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/files.hpp"
#include "engine/bundles/bundle.hpp"
#include "engine/bundles/bundle_manifest.hpp"
#include "engine/components.hpp"
#include "engine/reflect/register.hpp"
#include "tests/support/scratch_folder.hpp"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// A component with one field for each kind of reference that the tests need: sprite, sound, term
// and template. A single attribute is enough to make one asset depend on another, or to name one
// that does not exist.
struct Signpost : Component {
  VYR_COMPONENT(Signpost, Component, icon, chime, words, leadsTo, lean);
  // The packer holds lean to this range: a value of 1.5 is refused in the test on misread content.
  static constexpr FieldRange fieldRanges[] = {{"lean", 0, 1}};

  Sprite icon;
  Sound chime;
  Term words;
  Template leadsTo;
  float lean = 0;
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

  // A bundle that was not written makes value() throw, which fails the test at once.
  Bundle Open(const std::string& file) const { return Bundle(ReadFile(options.output / file).value()); }

  // The manifest is itself a text asset, in a bundle named after the platform's folder.
  BundleManifest Manifest() const {
    return BundleManifest::Parse(Open("android/android").Load(AssetKind::Text, BundleManifest::assetName)->bytes);
  }

  // The folder must stay above options, whose paths are built from it: members are initialised in
  // the order in which they are declared.
  ScratchFolder folder;
  PackOptions options{folder / "assets", folder / "content", folder / "cache"};
};

TEST_F(PackerTest, FindsEachAssetsBundleAndTheirDependencies) {
  // The built-in scene reaches Sign, which lies in another file, and through it the sound Ding. It
  // does not reach Tune.
  Write("builtin/title.xml", "<scene name='Title'><node><Signpost leadsTo='Sign'/></node></scene>");
  Write("town.xml", R"(
    <template name="Sign"><Signpost chime="Ding" words="Hello"/></template>
    <sound name="Ding"><voice/></sound>
    <sound name="Tune" tempo="120"><voice notes="C4 E4"/></sound>
    <scene name="Town"><node><Signpost chime="Tune" leadsTo="Sign"/></node></scene>)");
  ASSERT_THAT(Pack(options).faults, IsEmpty());

  const BundleManifest manifest = Manifest();
  // Title and Town both use Sign, which uses Ding, and those two end up in common. Town alone uses
  // Tune, which has a bundle of its own and is the one dependency listed for town; common is not
  // listed.
  EXPECT_THAT(manifest.AllBundles(), ElementsAre("common", "town", "tune"));
  EXPECT_THAT(manifest.AllDependencies("town"), ElementsAre("tune"));
  // The manifest's hash is taken over the bundle's bytes as they lie on disk.
  EXPECT_EQ(manifest.Hash("town"), ContentHash(*ReadFile(options.output / "android/town")));
  EXPECT_THAT(Open("android/common").AssetNames(),
              ElementsAre("template/Sign.xml", "sound/Ding.xml", "text/LanguageSource.bin"));

  const Bundle builtIn = Open("builtin");
  // The built-in bundle carries its own copy of what its scene reaches, here Ding, already
  // rendered: RIFF is how a WAV file begins. Tune is out of its reach, so it has to be absent.
  EXPECT_TRUE(builtIn.Load(AssetKind::Sound, "Ding")->bytes.starts_with("RIFF"));
  EXPECT_FALSE(builtIn.Has(AssetKind::Sound, "Tune"));
  EXPECT_EQ(builtIn.Load(AssetKind::Text, "AssetBundleMap")->bytes, "town,town\ntune,tune\n");
}

TEST_F(PackerTest, RedoesOnlyWhatAnEditReaches) {
  // With high at 1, the post stands at "0 2 0". The scene Town gets it by two steps, through gate
  // and then tall-post, so a change to the constant has to travel that far.
  Write("parts.xml", R"(<const name="high" value="1"/>
    <part name="tall-post"><node pos="0 ${2*high} 0"/></part><part name="gate"><tall-post/></part>)");
  Write("places.xml", "<scene name='Town'><gate/></scene><scene name='Moor'><node/></scene><scene name='Old'/>");
  Pack(options);
  const BundleManifest before = Manifest();
  // Nothing was edited between the two runs, so the second has nothing to make anew.
  EXPECT_EQ(Pack(options).newResults, 0);

  // Now 2*2 gives "0 4 0". Town's own text is the same as before, so only the change in the other
  // file can cause its new bundle.
  Write("parts.xml", R"(<const name="high" value="2"/>
    <part name="tall-post"><node pos="0 ${2*high} 0"/></part><part name="gate"><tall-post/></part>)");
  Write("places.xml", "<scene name='Town'><gate/></scene><scene name='Moor'><node/></scene>");
  // The edit does not reach Moor, but its output is gone. The packer must notice that and put back
  // a bundle with the same hash.
  std::filesystem::remove(options.output / "android/moor");
  ASSERT_THAT(Pack(options).faults, IsEmpty());
  EXPECT_EQ(Open("android/town").Load(AssetKind::Scene, "Town")->element.children.at(0).Get("pos"), "0 4 0");
  EXPECT_EQ(ContentHash(*ReadFile(options.output / "android/moor")), before.Hash("moor"));
  // The scene Old was taken out of the source, so its bundle has to go as well.
  EXPECT_FALSE(exists(options.output / "android/old"));
}

TEST_F(PackerTest, ReportsEveryFaultWithItsPlaceOnEveryRun) {
  Write("broken.xml", "<template name='Open'>");
  Write("terms/more.csv", "key,English,Korean\nHello,Hi,안녕\nBye,Bye,\n");
  // The wrapper shifts these lines by one: Sundial is at 2, colour at 3, and Lost and Farewell
  // both at 4, which must yield two separate faults. The second C is at 5, the bad note at 6, and
  // the name shared by a scene and a template at 7.
  Write("town.xml", R"(<template name="A"><Sundial/></template>
    <template name="B"><Signpost colour="red"/></template>
    <template name="C"><Signpost icon="Lost" words="Farewell"/></template>
    <template name="C"/>
    <sound name="Sour"><voice notes="H4"/></sound>
    <scene name="Good"/><template name="Good"/>)");
  // The second pass finds a cache left by the first, and the faults must all be reported again.
  // The strict pass comes first, so no earlier run can have written android/good when its absence
  // is checked.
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
  // The shipped monsters.csv names more templates than these two, so its row for Ellin has to be a
  // fault.
  Write("units.xml", "<template name='Leon'/><template name='Goblin'/>");
  Write("tables/spawn_lists.csv", "id,monsterID,delayTime,isBoss\n1,11001,0,false\n1,99,0,false\n");
  // The bundles are examined despite the faults, which takes a pack that keeps going.
  options.keepGoing = true;
  const auto faults = Pack(options).faults;
  EXPECT_THAT(faults, Contains(HasSubstr("spawn_lists.csv:3: monsters.csv has no row 99")));
  EXPECT_THAT(faults, Contains(HasSubstr("monsters.csv:3: unknown template \"Ellin\"")));
  // Leon has a bundle of his own, while Goblin, also named by the tables, has none. The tables
  // themselves go to globaldata.
  EXPECT_THAT(Manifest().AllBundles(), ElementsAre("common", "globaldata", "leon"));
  EXPECT_TRUE(Open("android/globaldata").Has(AssetKind::Text, "monsters.csv"));

  // A fault in one table hides none in a later one.
  const std::string items = ReadFile("assets/tables/items.csv").value();
  Write("tables/items.csv", std::string(items).replace(items.find("itemGrade"), 9, "grade"));
  // The word "soon" stands in the third column, where a time belongs, hence 2:3 in the fault.
  Write("tables/spawn_lists.csv", "id,monsterID,delayTime,isBoss\n1,11001,soon,false\n");
  EXPECT_THAT(Pack(options).faults, AllOf(Contains(HasSubstr("tables/items.csv:1:3: this column must be itemGrade")),
                                          Contains(HasSubstr("tables/spawn_lists.csv:2:3: "))));
}

// Damage of one kind in a file of its own, and the fault that names it.
struct Damage {
  const char* file;
  std::string text;
  const char* fault;
};

// Each level names the one below twice, so that the last is 2^levels times the first.
std::string Doubling(const char* element, const char* first, const char* level) {
  // The patterns arrive as arguments, so they need fmt::runtime in place of a check at compile
  // time. In a level's pattern {0} is the level itself and {1} the one below it.
  std::string library = fmt::format(fmt::runtime(first), 0);
  // After 30 levels the last stands for 2^30 of the first, more than a thousand million. A packer
  // that expanded it before counting would run out of time or memory.
  for (int i = 1; i <= 30; ++i) library += fmt::format(fmt::runtime(level), i, i - 1);
  return library + "\n" + element;
}

TEST_F(PackerTest, RefusesContentThatTheGameWouldMisread) {
  // The limit is 156 bytes, as the faults below say, so this name has 157. The one after it has
  // 153, which fits by itself but not once an ending of four bytes is added.
  const std::string longName(Bundle::longestName + 1, 'n');
  // Its entry, with the ending, would be over the reader's limit.
  const std::string nearlyLongName(Bundle::longestName - 3, 'n');
  const std::string settings = "# hosts\nliveServerIP: 192.0.2.7\n\nport = 1\n= 2\n port=2\n";
  // Some cases pass one limit and fail another: two loops of 1000 are each allowed, but nested
  // they make 1,000,000 elements. In escape.xml, %2F is the escaped form of a slash, so the two
  // names would collide. The cases for Settings.txt share one text, as each looks for a different
  // fault in it.
  const Damage damages[] = {
      {"typo.xml", "<template name='Gob'>\n<Signpost words='Gob\xC3\x28lins'/></template>",
       "typo.xml:3: the text is not UTF-8"},
      {"terms/typo.csv", "key,English,Korean\nGoblins,Gob\xFFlins,Goblins\n", "typo.csv:2:2: the cell is not UTF-8"},
      {"builtin/Story.txt", "Once\nGob\xE2\x82lins\n", "Story.txt:2: the text is not UTF-8"},
      {"builtin/Settings.txt", settings, "Settings.txt:2: a setting is written"},
      {"builtin/Settings.txt", settings, "Settings.txt:5: "},
      {"builtin/Settings.txt", settings, "Settings.txt:6: port is also set at "},
      {"builtin/Settings.txt", settings, "Settings.txt:4; the game would take only this line"},
      {"lean.xml", "<template name='Lean'>\n<node><Signpost lean='1.5'/></node></template>",
       "lean.xml:3: Signpost.lean: it is from 0 to 1, not 1.5"},
      {"nan.xml", "<template name='Nan'>\n<node pos='0 nan 0'/></template>", "nan.xml:3: pos: \"nan\" is not a number"},
      {"loud.xml", "<sound name='Blast' gain='1e30'><voice/></sound>", "loud.xml:2: a sound's gain is from 0 to 1"},
      {"ring.xml", "<sound name='Ring'><voice resonance='2'/></sound>", "ring.xml:2: a voice's resonance"},
      {"loop.xml", "<template name='Many'>\n<node><repeat count='5000000'><node/></repeat></node></template>",
       "loop.xml:3: repeat counts at most"},
      {"nest.xml",
       "<template name='Nest'><node>\n<repeat count='1000'>\n<repeat count='1000'><node/></repeat></repeat>"
       "</node></template>",
       "nest.xml:4: the loop makes more than"},
      {"doubled.xml",
       Doubling("<template name='Doubled'><d30/></template>", "<part name='d{0}'><node/></part>",
                "<part name='d{0}'><node><d{1}/><d{1}/></node></part>"),
       "doubled.xml:2: the part makes more than 200000 elements"},
      {"words.xml",
       Doubling("<template name='Words'><Signpost chime='$c30'/></template>", "<const name='c{0}' value='ab'/>",
                "<const name='c{0}' value='$c{1}$c{1}'/>"),
       "words.xml:3: the value comes out longer than"},
      {"empty.xml",
       Doubling("<template name='Empty'><Signpost words='Zz$e30'/></template>", "<const name='e{0}' value=''/>",
                "<const name='e{0}' value='$e{1}$e{1}'/>"),
       "empty.xml:3: unknown term \"Zz\""},
      {"long.xml", "<sprite name='" + longName + "'><glyph text='A'/></sprite>",
       "long.xml:2: a name cannot be longer than 156 bytes"},
      {"nearly.xml", "<sprite name='" + nearlyLongName + "'><glyph text='A'/></sprite>",
       "nearly.xml:2: a name cannot be longer than 156 bytes"},
      {"end.xml", "<sprite name='A.'><glyph text='A'/></sprite>", "end.xml:2: a name cannot end with \".\""},
      {"dot.xml", "<sprite name='.hidden'><glyph text='A'/></sprite>", "dot.xml:2: a name cannot start with \".\""},
      {"comma.xml", "<sprite name='a,b'><glyph text='A'/></sprite>", "comma.xml:2: a name cannot hold a comma"},
      {"slash.xml", "<sprite name='a\\b'><glyph text='A'/></sprite>", "slash.xml:2: a name cannot hold a backslash"},
      {"escape.xml", "<sprite name='A/B'><glyph text='A'/></sprite>\n<sprite name='A%2FB'><glyph text='B'/></sprite>",
       "escape.xml:3: \"A%2FB\" is also declared at "},
  };
  // All the damage goes into one pack, so each fault must be reported in spite of the others.
  // Settings.txt is written several times with the same text, which changes nothing.
  for (const auto& [file, text, fault] : damages) Write(file, text);
  // Sparse: the packer must refuse it without reading it.
  ReplaceFile(options.assets / "builtin/Huge.txt", "");
  // Shifting by 20 multiplies by 1,048,576, so the size is 270 MiB, or 283,115,520 bytes. The file
  // has to exist before it can be resized, hence the empty one written first.
  std::filesystem::resize_file(options.assets / "builtin/Huge.txt", 270 << 20);

  const auto faults = Pack(options).faults;
  for (const auto& [file, text, fault] : damages) EXPECT_THAT(faults, Contains(HasSubstr(fault))) << file;
  EXPECT_THAT(faults, Contains(HasSubstr("Huge.txt:1: this is 270 MiB; the game reads no asset over 256 MiB")));
  // Without keepGoing, a pack with faults leaves no built-in bundle behind.
  EXPECT_FALSE(exists(options.output / "builtin"));
}

TEST_F(PackerTest, NamesWhereAPartWasGivenAValueAndWhereAPartWasDeclaredFirst) {
  // The fence here counts as the first one declared, so the fault falls on the copy in parts.xml
  // and points back to this file.
  Write("a.xml", R"(<part name="fence"><node name="Other"/></part>)");
  Write("parts.xml", R"(<part name="fence"><node/></part>
    <part name="post" icon="" onClick="">
      <node><Signpost icon="$icon"/><Button onClick="$onClick"/></node>
    </part>
    <template name="Later"><Signpost leadsTo="Square"/></template>)");
  Write("town.xml", R"(<template name="Square">
      <post icon="Typo"/>
      <post
         onClick="Nowhere"/>
      <fence/>
    </template>
    <template name="Last"><Signpost leadsTo="Later"/></template>)");
  const auto faults = Pack(options).faults;
  // Exactly three faults are allowed. Last leads to Later and Later to the damaged Square, but
  // neither may repeat the faults of Square.
  EXPECT_THAT(faults, UnorderedElementsAre(
                          HasSubstr("town.xml:3: unknown sprite \"Typo\""),
                          AllOf(HasSubstr("town.xml:5: "), HasSubstr("\"Nowhere\"")),
                          AllOf(HasSubstr("parts.xml:2: \"fence\" is also declared at "), EndsWith("a.xml:2"))));
}

// A copy of the shipped tables with one change.
struct TableDamage {
  const char* file;
  // The text to look for; its first occurrence in the table is replaced.
  std::string from;
  std::string to;
  const char* fault;
  // The cases of an id or key given twice set this, because their fault also names the row that
  // had it first.
  const char* twin = "";  // where the fault ends
};

TEST_F(PackerTest, RefusesTablesThatTheGameWouldMisread) {
  const std::string monsters = ReadFile("assets/tables/monsters.csv").value();
  // The search includes the line break before the id, so that 10001 inside another cell does not
  // match; adding 1 steps over that break to the row's start.
  const size_t leon = monsters.find("\n10001,") + 1;
  const std::string leonRow = monsters.substr(leon, monsters.find('\n', leon) + 1 - leon);
  const TableDamage damages[] = {
      {"monsters.csv", "10002,Ellin,", leonRow + "10002,Ellin,", "monsters.csv:3: id 10001 is also at ",
       "monsters.csv:2"},
      {"items.csv", "21102,", "021101,", "items.csv:3: id 021101 is also at ", "items.csv:2"},
      {"config.csv", "ArenaPlayTime,", " TableVersion ,", "config.csv:3: keyString TableVersion is also at ",
       "config.csv:2"},
      {"monsters.csv", "prefabName,iconName", "iconName,prefabName",
       "monsters.csv:1:7: this column must be prefabName, not \"iconName\""},
      {"tutorial.csv", "120,130,", "120,120,", "tutorial.csv:4: next leads round in a circle: 120, 120"},
      {"tutorial.csv", "130,140,", "130,120,", "tutorial.csv:5: next leads round in a circle: 120, 130, 120"},
      {"achievements.csv", "102,102,1,StageClear,0,0,10,101,", "102,102,1,StageClear,0,0,10,102,",
       "achievements.csv:4: prevQuestID leads round in a circle: 102, 102"},
      {"day_quests.csv", "1,1,1,StageClear,0,0,5,0,", "1,1,1,StageClear,0,0,5,1,",
       "day_quests.csv:2: prevQuestID leads round in a circle: 1, 1"},
      {"day_quests.csv", "1,1,1,StageClear,0,0,5,0,", "1,1,1,StageClear,0,0,5,99,",
       "day_quests.csv:2: day_quests.csv has no row 99"},
      {"flags.csv", "Lion", "L\xE9on", "flags.csv:2:2: the cell is not UTF-8"},
      {"stages.csv", "30001,", "29999,", "stages.csv:2: the first row must be 30001"},
      {"stages.csv", ",25004,20,5001", ",25994,20,5001", "stages.csv:2: items.csv has no row 25994"},
      {"stages.csv", ",25004,20,5001", ",25004,20,5999", "stages.csv:2: item_groups.csv has no row 5999"},
      {"item_groups.csv", "4001,25001,", "4001,25999,", "item_groups.csv:2: items.csv has no row 25999"},
      {"achievements.csv", "Crystal,0,10,Item,28013,", "Crystal,0,10,Item,28999,",
       "achievements.csv:3: items.csv has no row 28999"},
      {"recommend_rewards.csv", "5,Item,26002,", "5,Rune,26002,",
       "recommend_rewards.csv:4: runes.csv has no row 26002"},
      {"items.csv", "Leon Soul Stone,None,All,,0,1500,200,HeroIconLeon01,None,10001,",
       "Leon Soul Stone,None,All,,0,1500,200,HeroIconLeon01,None,10999,",
       "items.csv:32: monsters.csv has no row 10999"},
      {"achievements.csv", "MonsterKill,13003,", "MonsterKill,13999,",
       "achievements.csv:30: monsters.csv has no row 13999"},
      {"achievements.csv", "ArenaGradeUp,7,", "ArenaGradeUp,9,", "achievements.csv:27: arena_grades.csv has no row 9"},
  };
  // The game reads ids as numbers, so these name the rows that they would name without the zeros.
  const TableDamage harmless[] = {
      {"spawn_lists.csv", "1001,11001,", "1001,011001,", "spawn_lists.csv"},
      {"day_quests.csv", "1,1,1,StageClear,0,0,5,0,", "1,1,1,StageClear,0,0,5,00,", "day_quests.csv"},
      {"recommend_rewards.csv", "5,Item,26002,", "5,Gold,26002,", "recommend_rewards.csv"},
  };
  // Each call starts from a fresh copy of the tables, so no damage carries over to the next case.
  // On the first call there is nothing to remove, which remove_all accepts.
  const auto packWith = [&](const TableDamage& damage) {
    std::filesystem::remove_all(options.assets / "tables");
    std::filesystem::copy("assets/tables", options.assets / "tables");
    const std::string text = ReadFile(options.assets / "tables" / damage.file).value();
    const size_t at = text.find(damage.from);
    // If a shipped table no longer holds the text, the case is reported by name. The check after
    // it is needed as well, because replacing at npos would throw and cut off the remaining cases.
    EXPECT_NE(at, std::string::npos) << damage.from;
    if (at != std::string::npos) {
      ReplaceFile(options.assets / "tables" / damage.file,
                  std::string(text).replace(at, damage.from.size(), damage.to));
    }
    return Pack(options).faults;
  };
  for (const TableDamage& damage : damages) {
    EXPECT_THAT(packWith(damage), Contains(AllOf(HasSubstr(damage.fault), EndsWith(damage.twin))))
        << damage.file << ": " << damage.to;
  }
  // Here the fault is just the table's name, and no fault may mention it. An empty list cannot be
  // asked for: no templates are written in this test, so monsters.csv has faults of its own.
  for (const TableDamage& damage : harmless) {
    EXPECT_THAT(packWith(damage), Each(Not(HasSubstr(damage.fault)))) << damage.file << ": " << damage.to;
  }
}

}  // namespace
