// Makes the windows in which heroes and their belongings grow known to templates.
#pragma once

void RegisterGrowthComponents();
