#include "wire/messages/mail.hpp"

#include "net/lobby_signals.hpp"
#include "net/requests/mail.hpp"
#include "social/mail/mail_window.hpp"
#include "social/mail/view_mail.hpp"
#include "tests/support/lobby_test.hpp"
#include "ui/dialogs/temp_confirm_box.hpp"
#include "wire/messages/error.hpp"
#include "wire/messages/guild.hpp"

namespace {

using namespace MsgStruct;
using Definition::MailType;
using Definition::RewardType;

using Mail = LobbyTest;

std::vector<int64_t> ListedMails() {
  std::vector<int64_t> uids;
  for (const auto& row : MailWindow::instance->node().GetAllBelow<MailListItem>()) uids.push_back(row->mailInfo.uID);
  return uids;
}

void PushMail(int64_t uid, const char* title) {
  ServerMessage::StaticOnMessage(
      SEND_MAIL{.mailInfo = {.uID = uid, .mailType = MailType::Operator, .titleText = title}}.ToByte());
}

TEST_F(Mail, EachRewardKeepsItsPlace) {
  constexpr int sword = 21104;
  ViewMail::instance->Init({.mailType = MailType::Operator,
                            .rewardType = std::vector{RewardType::None, RewardType::Gold, RewardType::Item},
                            .rewardID = std::vector{0, 0, sword},
                            .rewardCount = std::vector{0, 12345, 1}});
  EXPECT_FALSE(IsShown("ViewMail/UI/RewardGroup/Reward1"));
  EXPECT_EQ(TextOf("ViewMail/UI/RewardGroup/Reward2/Count"), "x 12,345");
  EXPECT_FALSE(IsShown("ViewMail/UI/RewardGroup/Reward2/GradeBg"));
  EXPECT_TRUE(IsShown("ViewMail/UI/RewardGroup/Reward3/GradeBg"));
  EXPECT_EQ(TextOf("ViewMail/UI/BtnConfirm/Text"), "Collect");

  // A reward without its id and count is none.
  ViewMail::instance->Init({.mailType = MailType::User, .rewardType = std::vector{RewardType::Gold}});
  EXPECT_FALSE(IsShown("ViewMail/UI/RewardGroup"));
  EXPECT_EQ(TextOf("ViewMail/UI/BtnConfirm/Text"), "Delete");
}

TEST_F(Mail, AnInvitationIsUsedUpWhateverTheAnswer) {
  const auto open = [](int64_t uid, const char* contents) {
    ViewMail::instance->Init({.uID = uid, .mailType = MailType::Guild, .evenID = 7, .contentsText = contents});
  };
  open(1, "Owls&12");
  EXPECT_FALSE(ViewMail::instance->node().IsShown());
  ConfirmBox::instance->MessageNo();
  EXPECT_THAT(Requests<REQUEST_GUILD_JOIN>(), testing::IsEmpty());

  open(2, "Owls&12");
  ConfirmBox::instance->MessageYes();
  open(3, "Owls");
  ConfirmBox::instance->MessageYes();
  const auto joins = Requests<REQUEST_GUILD_JOIN>();
  ASSERT_EQ(joins.size(), 2u);
  EXPECT_TRUE(joins[0].isInvited);
  EXPECT_EQ(joins[0].guildInfo.uid, 12);
  EXPECT_EQ(joins[1].guildInfo.uid, 0);
}

TEST_F(Mail, AMailIsCollectedOnceAndItsAnswerLeavesAClosedMailboxClosed) {
  for (const int64_t uid : {5, 6}) {
    player().mailInfoMap[uid] = {.uID = uid,
                                 .mailType = MailType::Operator,
                                 .rewardType = std::vector{RewardType::Gold},
                                 .rewardID = std::vector{0},
                                 .rewardCount = std::vector{100}};
  }
  const auto listed = ListedMails;
  const auto collect = [](int64_t uid) {
    ViewMail::instance->Init(ServerMessage::instance->mailInfoMap.at(uid));
    ViewMail::instance->MessageGetNClose();
  };
  MailWindow::instance->Init();
  EXPECT_THAT(listed(), testing::ElementsAre(5, 6));
  collect(5);
  EXPECT_THAT(listed(), testing::ElementsAre(6));
  collect(5);
  collect(6);
  EXPECT_EQ(Requests<REQUEST_READ_MAIL>().size(), 2u);
  EXPECT_THAT(listed(), testing::IsEmpty());

  // The refusal of the first brings it back; the second is still on its way.
  Refuse<RESULT_READ_MAIL>(Definition::ErrorCode::READED_MAIL);
  EXPECT_THAT(listed(), testing::ElementsAre(5));

  // A lost answer brings the mail back with the sign-in that follows.
  const auto inFlight = GameSocket::instance().ResendPacketList;
  GameSocket::instance().ResendPacketList.clear();
  ServerMessage::signedIn.Raise();
  EXPECT_THAT(listed(), testing::ElementsAre(5, 6));
  GameSocket::instance().ResendPacketList = inFlight;

  MailWindow::instance->MessageClose();
  RunSeconds(1);
  Serve(RESULT_READ_MAIL{.mailUID = 6, .gold = 100, .stamina = 60});
  EXPECT_FALSE(MailWindow::instance->node().IsShown());
  EXPECT_EQ(GlobalMethod::Gold(), 100);
  EXPECT_FALSE(ServerMessage::instance->mailInfoMap.contains(6));
}

// A mail that comes while the mailbox is open lights the new mark, and is listed once the mailbox is opened again; one
// that comes again is kept once, and one that comes to a closed mailbox opens nothing.
TEST_F(Mail, AnOpenMailboxIsNotRebuiltByAMailThatArrives) {
  PushMail(6, "WelcomeTitle");
  MailWindow::instance->Init();
  ServerMessage::instance->mailInfoMap.at(6).isDelete = 1;
  PushMail(7, "WelcomeTitle");
  PushMail(8, "WelcomeTitle");
  PushMail(7, "WelcomeTitle");
  EXPECT_THAT(ListedMails(), testing::ElementsAre(6));
  EXPECT_TRUE(MainSceneUI::IsNewMail());
  MailWindow::instance->Init();
  EXPECT_THAT(ListedMails(), testing::ElementsAre(6, 7, 8));

  MailWindow::instance->MessageClose();
  RunSeconds(1);
  PushMail(9, "WelcomeTitle");
  EXPECT_FALSE(MailWindow::instance->node().IsShown());
  EXPECT_THAT(ServerMessage::instance->mailInfoMap, testing::SizeIs(4));
}

// A collect asked again after a lost one finds its mail taken by the first, which the sign-in has shown: its refusal
// says nothing. Any other refusal of a collect is still shown.
TEST_F(Mail, OnlyTheRefusedCollectOfAMailThatTheSignInShowedGoneIsQuiet) {
  // The oldest collect goes out, and the server refuses it.
  const auto refuseOldest = [this](Definition::ErrorCode error) {
    GameSocket& game = GameSocket::instance();
    const auto oldest =
        std::ranges::find(game.ResendPacketList, RESULT_READ_MAIL::protocol, &SocketClient::SendPacket::ResultProtocol);
    ASSERT_NE(oldest, game.ResendPacketList.end());
    SMESSAGE_ERROR refusal{.ErrorCmdCommand = RESULT_READ_MAIL::protocol, .errorCode = error};
    refusal.packetUniqueID = oldest->SendMsgPacket->packetUniqueID;
    game.ResultPacketList.push_back(
        {refusal.packetUniqueID, oldest->ResultProtocol, oldest->ResultCallBack, 1, oldest->SendMsgPacket});
    game.ResendPacketList.erase(oldest);
    ServerMessage::StaticOnMessage(refusal.ToByte());
    RunFrames();
  };
  const auto errorShown = [this] {
    const bool isShown = IsShown("TempConfirmBox/UI/Text");
    const std::string text = isShown ? TextOf("TempConfirmBox/UI/Text") : "";
    if (isShown) TempConfirmBox::instance()->MessageYes();
    RunFrames();
    return text;
  };
  for (const int64_t uid : {5, 6, 7}) {
    player().mailInfoMap[uid] = {.uID = uid, .mailType = MailType::Operator};
    ServerMessage::ReadMail(uid);
  }
  player().mailInfoMap.erase(5);
  player().mailInfoMap.erase(6);
  MailWindow::instance->Init();

  struct Case {
    Definition::ErrorCode error;
    std::string shown;
  };
  for (const Case& refused : {Case{Definition::ErrorCode::NOT_HAVE_MAIL, ""},
                              Case{Definition::ErrorCode::READED_MAIL, "You have already collected that mail."},
                              Case{Definition::ErrorCode::NOT_HAVE_MAIL, "That mail could not be found."}}) {
    refuseOldest(refused.error);
    EXPECT_EQ(errorShown(), refused.shown);
  }
  EXPECT_FALSE(ServerMessage::IsBeingRead(7));
  EXPECT_EQ(MailWindow::instance->itemList.Count(), 1);
}

// Equipment kept for a full bag is told of once the answer that gave it, and any box that is up, are done with.
TEST_F(Mail, ThePlayerIsToldOnceOfEquipmentKeptForAFullBag) {
  const auto push = PushMail;
  GameSocket::instance().ResendPacketList.clear();  // what the lobby asked for on its way in
  push(1, "WelcomeTitle");
  RunFrames(2);
  EXPECT_EQ(DialogText(), "");

  ServerMessage::ReadMail(1);
  push(2, "BagFullTitle");
  push(3, "BagFullTitle");
  RunFrames(2);
  EXPECT_EQ(DialogText(), "");
  ConfirmBox::Notify("Collected.");
  Serve(RESULT_READ_MAIL{.mailUID = 1});
  EXPECT_EQ(DialogText(), "Collected.");

  ConfirmBox::instance->MessageYes();
  RunFrames(2);
  EXPECT_THAT(DialogText(), testing::HasSubstr("waits for you in the mailbox"));
  ConfirmBox::instance->MessageYes();
  RunFrames(2);
  EXPECT_EQ(DialogText(), "");
  EXPECT_THAT(ServerMessage::instance->mailInfoMap, testing::SizeIs(2));
}

}  // namespace
