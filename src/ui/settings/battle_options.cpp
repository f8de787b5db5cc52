/*
 * Keeps a battle control's measure in the preferences and tells listeners of changes.
 */
#include "ui/settings/battle_options.hpp"

#include "engine/services/preferences.hpp"

float BattleOptions::Measure::Stored() const { return Preferences::GetFloat(key, usual); }

void BattleOptions::Measure::Set(float value) {
  changed.Raise(value);
  Preferences::SetFloat(key, value);
}
