// Makes the settings, account and help windows known to templates.
#pragma once

void RegisterSettingsComponents();
