// One product of the crystal shop, and the words for a product.
#pragma once

#include "content/tables/item_rows.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "ui/text/localization.hpp"

// The product's "Name", "Comment" or "Comment2".
std::string CashText(const CashAttribute& row, std::string_view kind, const auto&... args) {
  return Localization(Format("Etc/Cash_{0}{1}", row.id, kind), args...);
}
// Its name, under which a one-time product says that it is one.
std::string CashTitle(const CashAttribute& row);

class CashListItem : public Component {
 public:
  VYR_COMPONENT(CashListItem, Component, MessageBuy);

  void Init(const CashAttribute& row);
  void MessageBuy();
  // A season card's days left, or the offer again once it has run out.
  void RefreshComment() { commentText->SetText(Comment()); }

 private:
  bool IsActiveSeasonCard() const;
  std::optional<DateTime> SeasonCardEnd() const;
  std::string Comment() const;
  Routine FollowSeasonCardCo(DateTime end);

  Child<Label> nameText{this, "Name"};
  Child<Label> commentText{this, "Comment"};
  Child<Label> priceText{this, "BtnBuy/Price"};
  Child<Image> itemIcon{this, "ItemIcon"};

  const CashAttribute* cashAttribute = nullptr;
  int vipBonus = 0;
  int crystalCount = 0;
  RoutineHandle seasonCardCo;
};
