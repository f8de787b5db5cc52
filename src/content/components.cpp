/*
 * Passes the component classes of this folder to the engine's register, one call for each. The
 * class is the template argument, so a new component needs both its include above and its own line
 * in the function.
 */
#include "content/components.hpp"

#include "content/bundles/asset_bundle_loader.hpp"
#include "content/global_propertie.hpp"
#include "content/loading_window.hpp"
#include "content/platform/google_test.hpp"
#include "content/sound/sound_manager.hpp"
#include "content/sound/ui_sounds.hpp"
#include "content/title_scene.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/reflect/register.hpp"

void RegisterContentComponents() {
  RegisterComponent<AssetBundleLoader>();
  RegisterComponent<GlobalPropertie>();
  RegisterComponent<GoogleTest>();
  RegisterComponent<LoadingWindow>();
  RegisterComponent<SoundManager>();
  RegisterComponent<TitleScene>();
  RegisterComponent<UIAwakeSound>();
  RegisterComponent<UIClickSound>();
}
