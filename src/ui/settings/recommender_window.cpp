/*
 * Fills the popup with the rewards, the player's recommender and the number of recommendations
 * received, and carries out the entry of a recommender. The typed name goes from the input box to
 * the server, and the answer arrives separately in ResultEnterRecommend. Until a successful answer
 * the window stays as it was. Opening and success both go through ShowRecommender, so the name and
 * the enrolment button agree.
 */
#include "ui/settings/recommender_window.hpp"

#include "content/tables/global_data.hpp"
#include "engine/ui/opacity.hpp"
#include "net/requests/profile.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/dialogs/input_box.hpp"
#include "ui/text/localization.hpp"
#include "ui/widgets/reward_boxes.hpp"

namespace {

int Configured(const std::string& key) { return GlobalData::instance->ConfigAttributeMapToInt(key, 0); }

}  // namespace

void RecommenderWindow::Init(const std::string& iRecommendUserName, int recommendCount) {
  constexpr float earnedAlpha = 0.2f;
  node().Show();
  explainText->SetText(Localization("Window/RecommenderWindow_Explain", Configured("RecommendCrystalReward"),
                                    Configured("Recommend20lvCrystalReward")));
  ShowRecommender(iRecommendUserName);
  recommendCountText->SetText(
      Format("{0}\n{1}", Localization("Window/RecommenderWindow_RecommendedMe"), recommendCount));
  rewardBoxList.Fill(GlobalData::instance->recommendRewardAttributes, [&](Node& box, const auto& reward) {
    box.Find<Label>("TitleText")->SetText(std::to_string(reward.recommendCount));
    box.Find<IconBox>("RewardIcon")->Init(reward.rewardType, reward.rewardCount, reward.rewardID);
    // Dims the rewards already reached: with 5 recommendations, those for 3 and 5 drop to 0.2 and
    // one for 10 does not. Only the reached case writes the alpha; other boxes keep what they came
    // with.
    if (recommendCount >= reward.recommendCount) box.Get<Opacity>()->alpha = earnedAlpha;
  });
}

// An empty name means that there is no recommender yet: the caption stands alone and the button is
// offered. Otherwise the name follows a colon and the button goes.
void RecommenderWindow::ShowRecommender(const std::string& name) {
  iRecommendText->SetText(Localization("Window/RecommenderWindow_IRecommendIt") + (name.empty() ? "" : ": " + name));
  btnEnrollment->SetShown(name.empty());
}

void RecommenderWindow::MessageEnterRecommend() {
  InputBox::instance->Init(EnterRecommend, Localization("ConfirmBox/안내"),
                           Localization("ConfirmBox/EntereRecommender"));
}

void RecommenderWindow::EnterRecommend(const std::string& recommendName) {
  ServerMessage::RequestEnterRecommender(recommendName);
}

void RecommenderWindow::ResultEnterRecommend(int isSuccess, const std::string& recommenderName) {
  // Counted on from -1, so NoSuchPlayer is 0 and Done is 1. The order must match the codes in the
  // answer.
  enum { HasOneAlready = -1, NoSuchPlayer, Done };
  if (isSuccess == HasOneAlready) ConfirmBox::Notify(Localization("ConfirmBox/AlreadyRecommended", recommenderName));
  if (isSuccess == NoSuchPlayer) ConfirmBox::Notify(Localization("ConfirmBox/UserDoesNotExist"));
  // Any code but 1 leaves the recommender and the button untouched.
  if (isSuccess != Done) return;
  ConfirmBox::Notify(Localization("ConfirmBox/Recommended", recommenderName, Configured("RecommendCrystalReward")));
  ShowRecommender(recommenderName);
}
