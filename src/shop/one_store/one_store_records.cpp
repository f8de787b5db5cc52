/*
 * Turns JSON text into plain records, and records into debug text, by walking described fields
 * instead of keeping code for each record. ForEachField visits the fields that ONE_STORE_RECORD
 * lists, and ReadValue and Spell recurse with it through nested records and lists. Read fills a
 * record that starts with its defaults, so what the text does not supply stays as declared in the
 * header.
 */
#include "shop/one_store/one_store_records.hpp"

#include <fmt/format.h>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include "base/numbers.hpp"

// Stands in the record's own namespace, so that argument-dependent lookup finds both the
// description and NameOf. A field left out of the list is neither read nor spelled.
#define ONE_STORE_RECORD(Record, ...)              \
  BOOST_DESCRIBE_STRUCT(Record, (), (__VA_ARGS__)) \
  static const char* NameOf(const Record&) { return #Record; }

namespace OneStoreResponse {
ONE_STORE_RECORD(Status, code, message)
ONE_STORE_RECORD(Product, appid, id, name, type, kind, validity, price, startDate, endDate, purchasability, status)
ONE_STORE_RECORD(Result, message, code, txid, receipt, count, product)
ONE_STORE_RECORD(Response, api_version, identifier, method, result)
}  // namespace OneStoreResponse

namespace OneStoreError {
ONE_STORE_RECORD(Error, requestId, errorCode, errorMessage)
}

namespace OneStoreVerifyReceipt {
ONE_STORE_RECORD(Product, log_time, appid, product_id, charge_amount, tid, detail_pname, bp_info, tcash_flag)
ONE_STORE_RECORD(VerifyReceipt, status, detail, message, count, product)
}  // namespace OneStoreVerifyReceipt

namespace {

using Json = nlohmann::json;

template <class T>
concept IsRecord = boost::describe::has_describe_members<T>::value;

// A string has a value_type too, but char is no record, so strings fall through to the plain
// values.
template <class T>
concept IsList = IsRecord<typename T::value_type>;

template <class Record>
void ForEachField(Record& record, auto visit) {
  using Fields = boost::describe::describe_members<std::remove_const_t<Record>, boost::describe::mod_public>;
  boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, record.*field.pointer); });
}

template <class T>
void ReadValue(const Json& json, T& value) {
  if constexpr (IsRecord<T>) {
    ForEachField(value, [&](const char* key, auto& field) {
      // The check must come first, because indexing a const object with a missing key is
      // undefined. It is also false for a non-object, which leaves a nested record at its
      // defaults.
      if (json.contains(key)) ReadValue(json[key], field);
    });
  } else if constexpr (IsList<T>) {
    if (!json.is_array()) return;
    // An element that is no object still adds a default entry, so the list is as long as the
    // array.
    for (const Json& element : json) ReadValue(element, value.emplace_back());
  } else if constexpr (std::same_as<T, int32_t>) {
    if (json.is_number()) value = Truncate(json.get<double>());
  } else if (std::same_as<T, double> ? json.is_number() : json.type() == Json(value).type()) {
    // The condition above has matched the JSON type to the field's, so the conversion does not
    // throw on a mismatch.
    json.get_to(value);
  }
}

template <class T>
std::string Spell(const T& value) {
  std::string text;
  if constexpr (IsRecord<T>) {
    text = fmt::format("[{}]\n", NameOf(value));
    ForEachField(value, [&](const char* key, const auto& field) { text += fmt::format("{}: {}", key, Spell(field)); });
  } else if constexpr (IsList<T>) {
    text = "\n";
    for (const auto& element : value) text += Spell(element);
  } else {
    text = fmt::format("{}\n", value);
  }
  return text;
}

}  // namespace

template <class Record>
std::optional<Record> OneStoreJson<Record>::Read(std::string_view text) {
  // Without exceptions, whose messages would quote the text.
  const Json json = Json::parse(text, nullptr, false);
  // Malformed text parses to a discarded value, which is no object either, so this one test covers
  // both cases.
  if (!json.is_object()) return std::nullopt;
  Record record;
  ReadValue(json, record);
  return record;
}

template <class Record>
std::string OneStoreJson<Record>::ToString(const Record& record) {
  return Spell(record);
}

// The templates are defined in this file only, so a further top-level record needs its own
// instantiation here.
template struct OneStoreJson<OneStoreResponse::Response>;
template struct OneStoreJson<OneStoreError::Error>;
template struct OneStoreJson<OneStoreVerifyReceipt::VerifyReceipt>;
