/*
 * Checks how XML templates become nodes: fields read from text, parts expanded with parameters and
 * slots, and faults reported with file and line. Puppet has a field of each kind to be filled, and
 * Puppeteer looks a child up by path. The fixture registers both before a test mounts its markup,
 * since the loader finds components by name. Most checks compare two copies, or a copy with its
 * template, to show that nothing is shared between them.
 */
#include "engine/reflect/register.hpp"
#include "tests/support/world_test.hpp"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

VYR_ENUM(Mood, int, Calm, Angry)

struct Blow {
  VYR_RECORD(Blow, delay, moods);
  float delay = 0;
  std::vector<Mood> moods;
};

class Puppet : public Component {
 public:
  // mood is left out of this list and changes only through MessageFeel, so a changed mood proves
  // that the handler ran.
  VYR_COMPONENT(Puppet, Component, word, count, color, blows, partner, onPoke, MessageFeel);

  void MessageFeel(Mood felt) { mood = felt; }

  std::string word;
  // Not zero, so that a test can tell a count left at its default from one that was set.
  int count = 7;
  Color color;
  std::vector<std::shared_ptr<Blow>> blows;
  Ref<Puppet> partner;
  Handler onPoke;
  Mood mood = Mood::Calm;
};

class Puppeteer : public Component {
 public:
  VYR_COMPONENT(Puppeteer, Component);
  Child<Puppet> puppet{this, "Stage/Puppet"};
};

class TemplateTest : public WorldTest {
 protected:
  TemplateTest() {
    RegisterComponent<Puppet>();
    RegisterComponent<Puppeteer>();
  }
};

// Lists direct children only, in order, so the expectations also check where slot content lands.
std::vector<std::string> NamesBelow(const Ref<Node>& node) {
  std::vector<std::string> names;
  for (const auto& child : node->Children()) names.push_back(child->name);
  return names;
}

}  // namespace

TEST_F(TemplateTest, EachCopyHasItsOwnRecordsReferencesAndHandlers) {
  Mount(R"xml(<template name='T'>
    <Puppeteer/>
    <node name='Stage'>
      <node name='Puppet'>
        <Puppet color='#FF000088' partner='Other' onPoke='Other:MessageFeel(Angry)'>
          <blows delay='0.5' moods='Angry Calm'/><blows/>
        </Puppet>
      </node>
    </node>
    <node name='Other'><Puppet/></node>
  </template>)xml");
  // Template names are matched without regard to case.
  const auto first = Instantiate({"t"}), second = Instantiate({"T"});
  const auto puppet = second->Get<Puppeteer>()->puppet.get();

  EXPECT_EQ(puppet->color, Color::Bytes(255, 0, 0, 0x88));
  ASSERT_EQ(puppet->blows.size(), 2u);
  EXPECT_THAT(puppet->blows[0]->moods, ElementsAre(Mood::Angry, Mood::Calm));
  // Records are held by shared pointers, so a copy that took only the pointers would share them
  // with the first one.
  EXPECT_NE(puppet->blows[0], first->Find<Puppet>("Stage/Puppet")->blows[0]);
  // Other is found from the root of the copy, not from the Puppet node that names it.
  EXPECT_EQ(puppet->partner, second->Find<Puppet>("Other"));
  puppet->onPoke();
  EXPECT_EQ(puppet->partner->mood, Mood::Angry);
  EXPECT_EQ(first->Find<Puppet>("Other")->mood, Mood::Calm);
  EXPECT_EQ(Inspect({"T"}).Find<Puppet>("Other")->mood, Mood::Calm);
}

TEST_F(TemplateTest, PartsNestWithParametersSlotsAndAmendments) {
  Mount(R"xml(
    <const name='step' value='${base * 2}'/><const name='base' value='5'/>
    <part name='box' word='plain' count=''>
      <node><Puppet word='$word' count='$count'/><node name='Inside'><slot/></node><slot name='lid'/></node>
    </part>
    <part name='crate' word=''>
      <box word='$word'><node name='Straw'/><slot/><node name='Lid' slot='lid' if="${word == 'shut'}"/></box>
    </part>
    <template name='T' from='crate' word='shut' Puppet.count='3'>
      <repeat count='2' from='1' as='i'><crate name='Crate$i' pos='${i * step - 1} 0 0'/></repeat>
      <each of='a 1; b 2' as='id n'><node name='$id$n' unless='${n > 1}'/></each>
      <at path='Inside/Straw' tag='dry'/>
    </template>)xml");
  const auto root = Instantiate({"T"});

  // The word goes from the template through crate and box down to Puppet, and being shut it also
  // lets crate put Lid into the lid slot.
  EXPECT_EQ(root->Get<Puppet>()->word, "shut");
  EXPECT_EQ(root->Get<Puppet>()->count, 3);
  EXPECT_THAT(NamesBelow(root), ElementsAre("Inside", "Lid"));
  // Straw comes first because crate writes it before its own slot, which then takes the template's
  // content. Of the pairs a 1 and b 2 only a1 is left, as unless drops those with n above 1.
  EXPECT_THAT(NamesBelow(root->Find("Inside")), ElementsAre("Straw", "Crate1", "Crate2", "a1"));
  EXPECT_EQ(root->Find("Inside/Straw")->tag, "dry");
  const auto inner = root->Find("Inside/Crate2");
  // step is base * 2 = 10, although base is defined after it, so the second crate stands at 2 * 10
  // - 1 = 19.
  EXPECT_EQ(inner->localPosition().x, 19);
  // This crate was given neither word nor count, so box's plain and Puppet's own 7 come through,
  // and no Lid is added.
  EXPECT_EQ(inner->Get<Puppet>()->word, "plain");
  EXPECT_EQ(inner->Get<Puppet>()->count, 7);
  EXPECT_THAT(NamesBelow(inner), ElementsAre("Inside"));
}

TEST_F(TemplateTest, AFaultIsOneErrorWithItsFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"<node", "test.xml:2: "},
      {"<Muppet/>", "test.xml:2: there is no component or part \"Muppet\""},
      {"<Puppet\n cout='1'/>", "test.xml:3: Puppet has no field \"cout\""},
      {"<Puppet count='1.5'/>", "test.xml:2: Puppet.count: \"1.5\" is not a whole number"},
      {"<Puppet partner='Nobody'/>", "test.xml:2: Puppet.partner: \"Nobody\" is not the path of a node"},
      {"<Puppet onPoke='MessageFly'/>", "test.xml:2: Puppet.onPoke: \"MessageFly\" is not a handler"},
      {"<Puppet onPoke='MessageFeel(Glad)'/>", "test.xml:2: Puppet.onPoke: \"Glad\" is not one of Calm, Angry"},
      {"<Puppeteer/>", "test.xml:2: Puppeteer finds nothing of the right kind at \"Stage/Puppet\""},
      {"<node pos='$nowhere'/>", "test.xml:2: $nowhere is no parameter or constant"},
      {"<node pos='${1 / 0} 0 0'/>", "test.xml:2: division by zero"},
      {"<component type=''/>", "test.xml:2: a component needs a type"},
      {"<node colour='red'/>", "test.xml:2: a node has no attribute \"colour\""},
      {"<loop/></template><part name='loop'><loop/></part><template name='U'>", "test.xml:2: a part or constant uses"},
  };
  for (const auto& [xml, problem] : cases) {
    EXPECT_THAT([&] { Make("\n" + xml); }, testing::ThrowsMessage<ContentError>(HasSubstr(problem)));
  }
}
