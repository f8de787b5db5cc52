/*
 * Gives the lighting of the last atmosphere in the active set, which they join when shown and
 * leave when hidden.
 */
#include "engine/render/atmosphere.hpp"

#include "engine/scene/active_set.hpp"

Lighting Atmosphere::Current() {
  const auto all = ActiveSet<Atmosphere>::All();
  return all.empty() ? Lighting{} : static_cast<const Lighting&>(*all.back());
}

void Atmosphere::OnShow() { ActiveSet<Atmosphere>::Join(*this); }

void Atmosphere::OnHide() { ActiveSet<Atmosphere>::Leave(*this); }
