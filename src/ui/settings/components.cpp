/*
 * Registers the component classes of the settings and help windows, so that templates can name
 * them. It must run before such a template is built, and a class added to these windows needs a
 * line of its own here.
 */
#include "ui/settings/components.hpp"

#include "engine/reflect/register.hpp"
#include "ui/help/help_ui.hpp"
#include "ui/settings/language_window.hpp"
#include "ui/settings/option_window.hpp"
#include "ui/settings/recommender_window.hpp"
#include "ui/settings/user_info_window.hpp"
#include "ui/settings/web_view_window.hpp"

void RegisterSettingsComponents() {
  RegisterComponent<OptionWindow>();
  RegisterComponent<RecommenderWindow>();
  RegisterComponent<LanguageWindow>();
  RegisterComponent<WebViewWindow>();
  RegisterComponent<UserInfoWindow>();
  RegisterComponent<ChangeProfileIconWindow>();
  RegisterComponent<ChangeProfileIconBox>();

  RegisterComponent<HelpUI>();
  RegisterComponent<HelpButton>();
  RegisterComponent<MiniHelpUI>();
  RegisterComponent<MiniHelpButton>();
}
