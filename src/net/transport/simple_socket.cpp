/*
 * Cuts a byte stream into length-prefixed messages and queues their delivery. ProcessReceive
 * appends to the socket's byteList, takes whole messages off its front and leaves the remainder
 * for the next call. The queued closures hold `this`, so the socket must outlive them.
 */
#include "net/transport/simple_socket.hpp"

#include <limits>
#include <stdexcept>

#include "base/log.hpp"

namespace {

constexpr uint32_t kShortestMessage = MsgStruct::SMESSAGE_HEAD::bodyPosition;
constexpr uint32_t kLongestMessage = std::numeric_limits<int32_t>::max();

std::span<const uint8_t> Slice(std::span<const uint8_t> bytes, size_t start, size_t length) {
  // In this order the subtraction cannot wrap, as start + length could.
  if (start > bytes.size() || length > bytes.size() - start) throw std::out_of_range("a slice past the last byte");
  return bytes.subspan(start, length);
}

}  // namespace

SimpleSocket::ConnectState SimpleSocket::SocketConnected(const TcpStream* socket) {
  return socket && socket->IsOpen() ? ConnectState::Connected : ConnectState::Disconnected;
}

void SimpleSocket::SocketClose(TcpStream* socket) {
  if (socket) socket->Close();
}

bool SimpleSocket::ProcessReceive(SocketInfo& info, std::span<const uint8_t> received) {
  AddMemoryStream(info.byteList, received);
  std::span<const uint8_t> rest = info.byteList;
  bool isWhole = false;
  while (rest.size() > HEADER_SIZE) {
    size_t position = 0;
    const uint32_t length = ByteToUInt32(rest, position);
    // A length of 0 would keep the loop from advancing. On false, messages already queued also
    // remain in byteList, so this stream must not be fed again.
    if (length < kShortestMessage || length > kLongestMessage) return false;
    if (rest.size() < length) break;
    receivedMessages.enqueue([this, message = Nexo::buffer(rest.first(length))] { onReceiveCB(message); });
    rest = rest.subspan(length);
    isWhole = true;
  }
  if (!isWhole && !received.empty()) {
    receivedMessages.enqueue([this] {
      if (onBytesCB) onBytesCB();
    });
  }
  // `rest` views byteList, so the erase comes last: of 500 bytes with one whole message of 300,
  // the last 200 stay.
  info.byteList.erase(info.byteList.begin(), info.byteList.end() - std::ssize(rest));
  return true;
}

uint32_t SimpleSocket::ByteToUInt32(std::span<const uint8_t> bytes, size_t& position) {
  const auto digits = Slice(bytes, position, sizeof(uint32_t));
  position += digits.size();
  // Little-endian: 2C 01 00 00 gives 44 + 256 = 300. The top byte is widened first, since as an
  // int it could shift into the sign bit.
  return digits[0] | digits[1] << 8 | digits[2] << 16 | uint32_t{digits[3]} << 24;
}

void SimpleSocket::AddMemoryStream(std::vector<uint8_t>& stream, std::span<const uint8_t> bytes, size_t start,
                                   size_t length) {
  if (length != 0) bytes = Slice(bytes, start, length);
  stream.insert(stream.end(), bytes.begin(), bytes.end());
}

void SimpleSocket::AddLog(std::string_view text) { Log::Write(Log::Level::Info, text); }
