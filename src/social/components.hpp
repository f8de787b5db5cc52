// Makes the components of chat, mail and guilds known to templates.
#pragma once

void RegisterSocialComponents();
