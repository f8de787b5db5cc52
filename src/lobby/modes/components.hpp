// Makes the entries of raids, mines, survival and the arenas known to templates.
#pragma once

void RegisterModeEntryComponents();
