/*
 * Turns a message into a frame through the encoder that its class bound, and numbers requests
 * separately on each thread.
 */
#include "wire/message.hpp"

namespace MsgStruct {

Nexo::buffer SMESSAGE_HEAD::ToByte() const {
  Nexo::buffer frame = encode_(*this);
  // The length is known only now, as texts and lists vary in size.
  frame.set_front<uint32_t>(frame.len(), lengthPosition);
  return frame;
}

thread_local uint32_t SMESSAGE_REQUEST::gPeckitUniqueID = 0;

uint32_t SMESSAGE_REQUEST::GetUniqueID() {
  if (gPeckitUniqueID == UINT32_MAX) gPeckitUniqueID = 0;
  return ++gPeckitUniqueID;
}

}  // namespace MsgStruct
