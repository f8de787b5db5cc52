// Makes the components of the shops known to templates.
#pragma once

void RegisterShopComponents();
