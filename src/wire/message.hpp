// What all messages share: the head, the unique ids of requests, and the way from an object to its frame.
//
//   Nexo::buffer frame = REQUEST_READ_MAIL{.mailUID = 7}.ToByte();
//   auto request = frame.extract<REQUEST_READ_MAIL>();
#pragma once

#include "wire/buffer.hpp"
#include "wire/definition/protocol.hpp"

namespace MsgStruct {

using Definition::Protocol;

// The most bytes that a message may take, head included. Most classes have the first limit.
inline constexpr int msgMaxLenth = 102400;
inline constexpr int chatMsgMaxLength = 2048;
inline constexpr int greetingMsgMaxLength = 1024;
inline constexpr int shortMsgMaxLength = 255;

class SMESSAGE_HEAD {
 public:
  // Where the head's fields lie in a frame, for a look with get_front.
  static constexpr int lengthPosition = 0;
  static constexpr int commandPosition = 4;
  static constexpr int uniqueIDPosition = 8;
  static constexpr int bodyPosition = 12;

  // A fresh frame with the whole message. Throws WireError for one that is too long to send.
  Nexo::buffer ToByte() const;
  void ToByte(Nexo::buffer& frame) const { frame = ToByte(); }

  void VisitHead(auto&& visit) { visit(messageLength, cmdCommand, packetUniqueID); }
  void VisitHead(auto&& visit) const { visit(messageLength, cmdCommand, packetUniqueID); }

  // Only a read fills this in; ToByte patches the length into the bytes.
  uint32_t messageLength = 0;
  Protocol cmdCommand;
  // An answer repeats the id of its request.
  uint32_t packetUniqueID = 0;

 protected:
  // Stands in for a virtual function, which would forbid messages their designated initialisers.
  using Encoder = Nexo::buffer (*)(const SMESSAGE_HEAD&);

  SMESSAGE_HEAD(Protocol protocol, Encoder encode) : cmdCommand(protocol), encode_(encode) {}
  // A head cut off from its message could not be encoded.
  SMESSAGE_HEAD(const SMESSAGE_HEAD&) = default;
  SMESSAGE_HEAD& operator=(const SMESSAGE_HEAD&) = default;

 private:
  Encoder encode_;
};

// Draws a unique id whenever one is constructed, be it only to be read into.
class SMESSAGE_REQUEST : public SMESSAGE_HEAD {
 public:
  // Counts from 1 and skips 0 when it wraps.
  static uint32_t GetUniqueID();

  // The id drawn last. It is per thread, so that a server in the same process leaves the client's ids alone.
  static thread_local uint32_t gPeckitUniqueID;

 protected:
  SMESSAGE_REQUEST(Protocol protocol, Encoder encode) : SMESSAGE_HEAD(protocol, encode) {
    packetUniqueID = GetUniqueID();
  }
  SMESSAGE_REQUEST(const SMESSAGE_REQUEST&) = default;
  SMESSAGE_REQUEST& operator=(const SMESSAGE_REQUEST&) = default;
};

// Answers and pushes add nothing to the head.
using SMESSAGE_RESULT = SMESSAGE_HEAD;
using SMESSAGE_SEND = SMESSAGE_HEAD;

// Binds the class `Self` to its protocol id and size limit.
template <class Self, Protocol Id, int Size = msgMaxLenth, class Base = SMESSAGE_HEAD>
class Message : public Base {
 public:
  static constexpr Protocol protocol = Id;
  static constexpr int arraySize = Size;

  // Public, unlike the usual guard of a base that names its derived class: messages are aggregates, built with
  // designated initializers, for which a private constructor would be out of reach.
  Message() : Base(Id, &Encode) {}  // NOLINT(bugprone-crtp-constructor-accessibility)

  WIRE_FIELDS()

 private:
  static Nexo::buffer Encode(const SMESSAGE_HEAD& head) {
    Nexo::buffer frame(Size);
    frame.append(static_cast<const Self&>(head));
    return frame;
  }
};

template <class Self, Protocol Id, int Size = msgMaxLenth>
using Request = Message<Self, Id, Size, SMESSAGE_REQUEST>;
template <class Self, Protocol Id, int Size = msgMaxLenth>
using Result = Message<Self, Id, Size, SMESSAGE_RESULT>;
template <class Self, Protocol Id, int Size = msgMaxLenth>
using Push = Message<Self, Id, Size, SMESSAGE_SEND>;

}  // namespace MsgStruct
