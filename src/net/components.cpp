/*
 * Registers both types with the component registry, without creating either of them.
 */
#include "net/components.hpp"

#include "engine/reflect/register.hpp"
#include "net/network_manager.hpp"
#include "net/server_message.hpp"

void RegisterNetComponents() {
  RegisterComponent<ServerMessage::Driver>();
  RegisterComponent<NetworkManager>();
}
