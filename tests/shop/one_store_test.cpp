/*
 * Tests the OneStore adapter without a Java runtime. StartOn puts a RecordingBridge in
 * JavaBridge::current and then creates the OneStore node, whose calls to Java end up as text in
 * calls; the tests play the store by handing JSON to CommandResponse, CommandError and
 * PaymentResponse. The last test checks the JSON records on their own.
 */
#include "shop/one_store/one_store.hpp"

#include <fmt/ranges.h>

#include "engine/services/settings.hpp"
#include "shop/components.hpp"
#include "tests/support/game_test.hpp"
#include "wire/messages/shops.hpp"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Calls = std::vector<std::string>;

class RecordingObject : public JavaObject {
 public:
  explicit RecordingObject(Calls& calls) : calls(calls) {}

  void Call(const std::string& method, const Arguments& arguments) override {
    std::vector<std::string> words;
    for (const auto& argument : arguments) {
      const bool* flag = std::get_if<bool>(&argument);
      const std::string* text = std::get_if<std::string>(&argument);
      words.push_back(text ? *text : flag ? fmt::to_string(*flag) : "object");
    }
    calls.push_back(fmt::format("{}({})", method, fmt::join(words, ",")));
  }

 private:
  Calls& calls;
};

class RecordingBridge : public JavaBridge {
 public:
  RecordingBridge(Calls& calls, bool hasActivity) : calls(calls), hasActivity(hasActivity) {}

  void AttachCurrentThread() override {}
  std::unique_ptr<JavaObject> PlayerClass() override { return std::make_unique<RecordingObject>(calls); }
  std::unique_ptr<JavaObject> CurrentActivity(JavaObject&) override { return hasActivity ? PlayerClass() : nullptr; }
  std::unique_ptr<JavaObject> New(const std::string& className, const JavaObject::Arguments& arguments) override {
    auto object = PlayerClass();
    // A construction is recorded like a call, under the class name, which is why the first entry
    // reads Adapter(OneStorePlugin,object,true).
    object->Call(className, arguments);
    return object;
  }

 private:
  Calls& calls;
  bool hasActivity;
};

constexpr char productList[] = R"({"method": "request_product_info", "result": {"count": 1, "product": [
    {"id": "p1", "name": "Gems", "price": 1100, "validity": "never", "purchasability": true, "status": {"code": "PH00"}}]}})";

class OneStoreAdapter : public GameTest {
 protected:
  ~OneStoreAdapter() override {
    // The world belongs to the base class and would outlive calls, to which the store still writes
    // its exit() when it is destroyed. It must go here, before the bridge.
    world.reset();
    JavaBridge::current.reset();
  }

  OneStore& StartOn(bool hasActivity) {
    RegisterShopComponents();
    Settings::OverrideFromText("oneStoreAppId = app\noneStoreAdapterClass = Adapter");
    JavaBridge::current = std::make_unique<RecordingBridge>(calls, hasActivity);
    Make("<OneStore/>");
    RunFrames();
    return *OneStore::instance;
  }

  Calls calls;
};

TEST_F(OneStoreAdapter, APaymentGoesFromTheProductListToTheGameServer) {
  OneStore& store = StartOn(true);
  store.CommandResponse(productList);
  // The name Gems in the recorded call comes from the product list, so that must arrive first. The
  // payment answer that is cut off is dropped without a request, and the whole one sends the
  // receipt.
  store.RequestPaymenet(2, "p1");
  store.PaymentResponse("{ cut off");
  store.PaymentResponse(R"({"result": {"txid": "t", "receipt": "r"}})");
  store.node().Destroy();
  RunFrames();

  EXPECT_THAT(calls, ElementsAre("Adapter(OneStorePlugin,object,true)", "requestProductInfo(false,app)",
                                 "requestPayment(app,p1,Gems,,)", "exit()"));
  const auto requests = Requests<MsgStruct::REQUEST_BUY_CASH>();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].productTxID, "t");
  EXPECT_EQ(requests[0].productReceipt, "r");
}

TEST_F(OneStoreAdapter, OnlyAProductAnswerReplacesTheList) {
  OneStore& store = StartOn(true);
  store.CommandResponse(productList);
  // Another method's answer, JSON that is no object and an empty text leave the list as it was,
  // without a dialog; an empty product list, below, does replace it.
  for (const char* other : {R"({"method": "check_purchasability"})", "[]", ""}) store.CommandResponse(other);
  store.CommandError(R"({"errorCode": "9"})");
  ASSERT_TRUE(store.GetProductInfo("p1"));
  EXPECT_EQ(DialogText(), "");

  store.CommandResponse(R"({"method": "request_product_info", "result": {"product": []}})");
  EXPECT_FALSE(store.GetProductInfo("p1"));
}

TEST_F(OneStoreAdapter, WithoutAnActivityNothingIsForSale) {
  // Without an activity no adapter object is created, so the purchase ends in a dialog.
  StartOn(false).RequestPaymenet(2, "p1");
  EXPECT_THAT(calls, testing::IsEmpty());
  EXPECT_THAT(DialogText(), HasSubstr("cannot be bought"));
}

TEST(OneStoreRecords, ADescriptionHoldsNestedRecordsInOrder) {
  using Json = OneStoreJson<OneStoreResponse::Response>;
  const std::string text = Json::ToString(*Json::Read(productList));
  EXPECT_THAT(text, testing::StartsWith("[Response]\napi_version: \n"));
  // The validity "never" is no number and reads as 0. Members that the JSON lacks, such as
  // api_version, are printed empty.
  EXPECT_THAT(text, HasSubstr("validity: 0\nprice: 1100\n"));
  EXPECT_THAT(text, testing::EndsWith("purchasability: true\nstatus: [Status]\ncode: PH00\nmessage: \n"));
}

}  // namespace
