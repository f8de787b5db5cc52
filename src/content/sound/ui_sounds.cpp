/*
 * Ties sounds to interface events: clicks go through the shared manager, while a window that
 * appears plays its own source.
 */
#include "content/sound/ui_sounds.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/ui/button.hpp"

void UIClickSound::OnAttach() {
  if (const Ref<Button> button = Get<Button>()) Listen(button->clicked, &UIClickSound::MessageClick);
}

UIAwakeSound::UIAwakeSound() : audioSource(this, "") {}

void UIAwakeSound::OnShow() {
  // Read at each showing, so a changed effect volume applies the next time.
  if (SoundManager::instance) audioSource->SetVolume(SoundManager::instance->effectVolume);
  audioSource->Play();
}
