// Compiles the codec for everything that travels, so that no other source has to.
#include "wire/catalogue.hpp"

#include "wire/codec.hpp"

#define VYR_COMPILE(Type)                                \
  template void Nexo::buffer::append<Type>(const Type&); \
  template Type Nexo::buffer::extract<Type>();

// clang-format off
#define VYR_PLAIN_VALUES(X) \
  X(int8_t) X(uint8_t) X(int16_t) X(uint16_t) X(int32_t) X(uint32_t) X(int64_t) X(uint64_t) X(float) X(double) \
  X(bool) X(char) X(char16_t) X(DateTime) X(WireText) X(std::string) \
  X(Definition::Protocol) X(Definition::ErrorCode) X(eOBJECT_RESULT) X(DataStruct::ArenaRankInfo)
// clang-format on

using namespace MsgStruct;

VYR_PLAIN_VALUES(VYR_COMPILE)
VYR_RECORDS(VYR_COMPILE)
VYR_MESSAGES(VYR_COMPILE)
