// The fixture of tests that need a scene: a world without a renderer, in which any logged error fails the test.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "base/log.hpp"
#include "engine/assets/asset_library.hpp"
#include "engine/components.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/world.hpp"
#include "engine/services/services.hpp"
#include "engine/time/random.hpp"

class WorldTest : public testing::Test {
 protected:
  WorldTest() {
    previousSink = Log::SetSink([this](Log::Level level, std::string_view text) {
      if (level == Log::Level::Error) errors.emplace_back(text);
    });
    RegisterEngineComponents();
    Random::Seed(1);
  }

  ~WorldTest() override {
    world.reset();
    Services::Close();
    Log::SetSink(previousSink);
    EXPECT_THAT(errors, testing::IsEmpty());
  }

  // Serves the repository's content straight from its source files.
  static void MountContent() {
    static const auto content = [] {
      auto library = std::make_shared<AssetLibrary>();
      library->AddFolder("assets");
      return library;
    }();
    Assets::Mount(content);
  }

  // Serves what stands inside a <library>.
  static void Mount(const std::string& declarations) {
    auto library = std::make_shared<AssetLibrary>();
    library->AddXml("<library>" + declarations + "</library>", "test.xml");
    Assets::Mount(library);
  }

  // Instantiates a template with this content.
  static Ref<Node> Make(const std::string& content) {
    static int count = 0;
    const std::string name = "Made" + std::to_string(++count);
    Mount("<template name='" + name + "'>" + content + "</template>");
    return Instantiate(Template{name});
  }

  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) world->Step();
  }

  void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * Time::framesPerSecond))); }

  // False when the time runs out first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10) {
    for (int left = static_cast<int>(seconds * Time::framesPerSecond); left > 0 && !condition(); --left) world->Step();
    return condition();
  }

  // The errors logged so far, which then no longer fail the test.
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  std::optional<World> world{std::in_place};

 private:
  std::vector<std::string> errors;
  Log::Sink previousSink;
};
