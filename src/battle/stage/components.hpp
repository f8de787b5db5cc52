// Makes the stage run's components known to templates.
#pragma once

void RegisterStageComponents();
