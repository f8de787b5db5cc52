/*
 * Edits a copy of the guild and sends the result to the server. Ini takes the copy and RefreshInfo
 * spreads it over the form; the join rule is then changed in the copy itself, the flag and level
 * in members of their own, and the texts stay in their fields until MessageYes reads them. Saving
 * turns the button off, and a refusal or a new opening turns it on again, while a success closes
 * the form.
 */
#include "social/guild/edit_guild_info_window.hpp"

#include "base/format.hpp"
#include "base/strings.hpp"
#include "base/utf16.hpp"
#include "content/tables/global_data.hpp"
#include "net/requests/guild.hpp"
#include "social/guild/flags.hpp"
#include "social/guild/select_flag_window.hpp"
#include "social/typed_text.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/looks.hpp"

namespace {

using Definition::GuildJoinType;

constexpr int maxNameLength = 30;
constexpr int maxIntroductionLength = 500;
constexpr int lowestOfferedLevel = 10;
constexpr int maxRequiredLevel = 50;

}  // namespace

void EditGuildInfoWindow::OnAttach() {
  Listen(ServerMessage::guildEdited, &EditGuildInfoWindow::MyClose);
  Listen(ServerMessage::guildEditRefused, [this] { EnableButton(true); });
}

void EditGuildInfoWindow::Ini(const MsgStruct::GuildInfo& guild) {
  guildInfo = guild;
  node().Show();
  EnableButton(true);
  RefreshInfo();
}

void EditGuildInfoWindow::RefreshInfo() {
  flagID = guildInfo.flagID;
  ShowFlag(*flagIcon, flagID);
  nameInputField->SetText(guildInfo.nickname);
  introduceInputField->SetText(guildInfo.introduce);
  // A lower stored value is raised for display: a joinValue of 0 fills the field with 10.
  levelInputField->SetText(ToText(std::max(guildInfo.joinValue, lowestOfferedLevel)));
  MessageChangeLevelInput();
}

void EditGuildInfoWindow::MessageChangeLevelInput() {
  // Text that is no number counts as 0, and 75 is brought down to 50.
  requireLevel = std::min(ParseNumber<int>(levelInputField->text()).value_or(0), maxRequiredLevel);
  ShowJoinRule();
}

void EditGuildInfoWindow::StepJoinRule(int step) {
  // The rules do not wrap round: a step past either end stays there.
  const int rule = std::clamp(static_cast<int>(guildInfo.joinType) + step, 0, static_cast<int>(GuildJoinType::Invite));
  guildInfo.joinType = static_cast<GuildJoinType>(rule);
  ShowJoinRule();
}

void EditGuildInfoWindow::ShowJoinRule() {
  const GuildJoinType rule = guildInfo.joinType;
  levelInputField->node().SetShown(rule == GuildJoinType::TeamLevel);
  typeOfSubscriptionText->SetText(GlobalMethod::TypeOfJoinToString(rule, requireLevel));
  btnSubScriptionLeft->SetShown(rule != GuildJoinType::Auto);
  btnSubScriptionRight->SetShown(rule != GuildJoinType::Invite);
}

void EditGuildInfoWindow::MessageSelectFlag() { SelectFlagWindow::instance->Init(); }

void EditGuildInfoWindow::SelectedFlag(const FlagAttribute* flagAttribute) {
  if (!flagAttribute) return;
  flagID = flagAttribute->id;
  ShowFlag(*flagIcon, flagID);
}

void EditGuildInfoWindow::MessageYes() {
  // Texts that are too long are cut, not refused.
  const std::string name = Utf16Prefix(nameInputField->text(), maxNameLength);
  const std::string introduction = Utf16Prefix(introduceInputField->text(), maxIntroductionLength);
  if (!AcceptsTypedText(name + introduction)) return;
  ServerMessage::RequestGuildEditInfo(flagID, name, introduction, guildInfo.joinType, requireLevel);
  EnableButton(false);
}

void EditGuildInfoWindow::EnableButton(bool isEnable) { GlobalMethod::EnableButton(*btnYes, isEnable, true); }
