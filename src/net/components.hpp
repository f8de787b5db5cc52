// Makes the connection layer's components known to templates.
#pragma once

void RegisterNetComponents();
