// Reads arbitrary bytes as the message class that the first of them picks. A read may refuse them, but nothing worse,
// and what it accepts must be written back in a form that no longer changes.
#include <algorithm>
#include <cstdlib>

#include "base/log.hpp"
#include "wire/catalogue.hpp"
#include "wire/codec.hpp"

namespace {

template <class Message>
Nexo::buffer Rewrite(const Nexo::buffer& frame) {
  Nexo::buffer written(frame.len());
  written.append(frame.get_front<Message>());
  return written;
}

void Exercise(Nexo::buffer (*rewrite)(const Nexo::buffer&), std::span<const uint8_t> bytes) {
  Nexo::buffer first;
  try {
    first = rewrite(Nexo::buffer(bytes));
  } catch (const WireError&) {
    return;
  }
  if (!std::ranges::equal(first.data(), rewrite(first).data())) std::abort();
}

#define VYR_REWRITER(Class) &Rewrite<MsgStruct::Class>,
constexpr Nexo::buffer (*kRewriters[])(const Nexo::buffer&) = {VYR_MESSAGES(VYR_REWRITER)};
static_assert(std::size(kRewriters) <= 256, "one byte must reach every class");

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetSink([](Log::Level, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 0) Exercise(kRewriters[data[0] % std::size(kRewriters)], {data + 1, size - 1});
  return 0;
}
