#include "social/chat/chat_lines.hpp"

#include "base/strings.hpp"
#include "content/tables/global_data.hpp"
#include "ui/text/localization.hpp"

namespace ChatLines {
namespace {

using Definition::ChatType;

// Null for a type that is no hero event.
const char* HeroEventTerm(ChatType type) {
  switch (type) {
    case ChatType::UserHeroGet: return "Code/ChattingWindow_GetHero";
    case ChatType::UserHeroAwake1: return "Code/ChattingWindow_Awake1Hero";
    case ChatType::UserHeroAwake2: return "Code/ChattingWindow_Awake2Hero";
    default: return nullptr;
  }
}

}  // namespace

std::string RemoveTag(std::string text) { return WithoutMarkup(std::move(text)); }

std::string ConvertToHeroEvent(std::string_view text, ChatType type) {
  const char* term = HeroEventTerm(type);
  const size_t cut = text.find('&');
  if (!term || cut == std::string_view::npos) return "";
  const int heroID = ParseNumber<int>(text.substr(cut + 1)).value_or(0);
  const std::string heroName = Localization("Hero/" + GlobalData::instance->MonsterAttributeMap(heroID).name);
  return Localization(term, text.substr(0, cut), heroName);
}

std::string ChangeColorByType(const std::string& text, ChatType type) {
  switch (type) {
    case ChatType::Notice: return Format("<color=#FFE400FF>{0}</color>", text);
    case ChatType::System: return Format("<color=#00B2FFFF>{0}</color>", text);
    case ChatType::GuildChat: return Format("<color=#37A900FF>{0}</color>", text);
    default: return text;
  }
}

std::string ToDisplay(const std::string& text, ChatType type) {
  // The server's notices and the game's own lines keep their markup and breaks. What other players write lost them on
  // arrival, whatever type they gave it; the player's own lines lose them here.
  if (type == ChatType::Notice || type == ChatType::System) return ChangeColorByType(text, type);
  const std::string plain = RemoveTag(OnOneRow(text));
  return HeroEventTerm(type) ? ConvertToHeroEvent(plain, type) : ChangeColorByType(plain, type);
}

bool PassesFilter(ChatType type, ChatType filter) {
  if (type == ChatType::Notice || type == ChatType::GuildChat) return true;
  return filter != ChatType::GuildChat && (filter != ChatType::UserChat || type == ChatType::UserChat);
}

}  // namespace ChatLines
