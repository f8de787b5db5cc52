// Makes the components of start-up, content and sound known to templates.
#pragma once

void RegisterContentComponents();
