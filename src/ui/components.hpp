// Makes the shared windows and widgets known to templates.
#pragma once

void RegisterSharedUiComponents();
