// Makes the characters' own classes known to templates.
#pragma once

void RegisterCharacterComponents();
