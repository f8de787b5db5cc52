// The game's core in a world of its own, without a server. Run the benchmarks from the repository's root.
#pragma once

#include "app/components.hpp"
#include "content/tables/global_data.hpp"
#include "engine/assets/asset_library.hpp"
#include "engine/scene/world.hpp"
#include "ui/text/language.hpp"

struct GameSetUp {
  GameSetUp() {
    RegisterGameComponents();
    const auto library = std::make_shared<AssetLibrary>();
    library->AddFolder("assets");
    Assets::Mount(library);
    GlobalData::Create(TablesInFolder("assets/tables"));
    MyLanguageSource::Create();
    Instantiate(Template{"GlobalMethod"});
    Instantiate(Template{"ServerMessage"});
  }

  World world;
};
