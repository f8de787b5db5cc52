// What the ONE store plug-in answers, in JSON. The fields are named as its keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OneStoreResponse {

struct Status {
  std::string code;
  std::string message;
};

struct Product {
  std::string appid;
  std::string id;
  std::string name;
  std::string type;
  std::string kind;
  int32_t validity = 0;
  double price = 0;
  std::string startDate;
  std::string endDate;
  bool purchasability = false;
  Status status;
};

struct Result {
  std::string message;
  std::string code;
  std::string txid;
  std::string receipt;
  int32_t count = 0;
  std::vector<Product> product;
};

struct Response {
  std::string api_version;
  std::string identifier;
  std::string method;
  Result result;
};

}  // namespace OneStoreResponse

namespace OneStoreError {

struct Error {
  std::string requestId;
  std::string errorCode;
  std::string errorMessage;
};

}  // namespace OneStoreError

namespace OneStoreVerifyReceipt {

struct Product {
  std::string log_time;
  std::string appid;
  std::string product_id;
  double charge_amount = 0;
  std::string tid;
  std::string detail_pname;
  std::string bp_info;
  std::string tcash_flag;
};

struct VerifyReceipt {
  int32_t status = 0;
  std::string detail;
  std::string message;
  int32_t count = 0;
  std::vector<Product> product;
};

}  // namespace OneStoreVerifyReceipt

// For a `Response`, an `Error` or a `VerifyReceipt`.
template <class Record>
struct OneStoreJson {
  // Nothing for a text that is no JSON object. A key that is absent, or of another type, leaves its field blank.
  static std::optional<Record> Read(std::string_view text);
  // A line for each field, for debugging. It spells out receipts, so it must not be logged.
  static std::string ToString(const Record& record);
};
