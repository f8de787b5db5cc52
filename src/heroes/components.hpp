// Makes the components of the hero and item screens known to templates.
#pragma once

void RegisterHeroComponents();
