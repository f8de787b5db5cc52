// Makes the interface's components known to templates.
#pragma once

void RegisterUiWidgets();
