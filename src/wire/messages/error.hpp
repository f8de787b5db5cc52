// A server's refusal of a request.
#pragma once

#include "wire/definition/error_code.hpp"
#include "wire/message.hpp"

namespace MsgStruct {

// Comes in place of an answer, with the unique id of the request.
struct SMESSAGE_ERROR : Message<SMESSAGE_ERROR, Protocol::ERROR_MSG> {
  Protocol ErrorCmdCommand{};  // the answer that will not come
  Definition::ErrorCode errorCode{};
  WIRE_FIELDS(ErrorCmdCommand, errorCode)
};

}  // namespace MsgStruct
