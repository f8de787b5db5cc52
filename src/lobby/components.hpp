// Makes the components of the lobby known to templates.
#pragma once

void RegisterLobbyComponents();
