// Makes the engine's components known to templates.
#pragma once

void RegisterEngineComponents();
