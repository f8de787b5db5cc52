/*
 * Brings the client up in order, with services and settings before components, and the world
 * before its first scene.
 */
#include "app/game.hpp"

#include "app/components.hpp"
#include "content/tables/global_data.hpp"
#include "engine/bundles/bundle.hpp"
#include "engine/services/services.hpp"
#include "engine/services/settings.hpp"
#include "ui/text/language.hpp"

Game::Game(const GameOptions& options) {
  const auto builtIn = Bundle::OpenBuiltIn();
  Services::Open(options.home);
  if (!options.server.empty()) Settings::Override("liveServerIP", options.server);

  RegisterGameComponents();
  world = std::make_unique<World>();
  Assets::Mount(builtIn);
  Language::LoadTerms();
  World::LoadScene(Scene{"title"});
}

Game::~Game() {
  // The world goes while services are still open; the static GlobalData would otherwise outlive
  // the game.
  world.reset();
  GlobalData::instance.reset();
  Services::Close();
}
