/*
 * Maps the file `shared` in the journey's folder, creating it if needed, so that processes given
 * the same folder see each other's atomics.
 */
#include "tools/drive/shared_state.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <system_error>

SharedState& SharedState::Map(const std::filesystem::path& journeyFolder) {
  const int file = open((journeyFolder / "shared").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // Growing fills with zeros; at the right size already, the contents stay.
  const bool isOpen = file >= 0 && ftruncate(file, sizeof(SharedState)) == 0;
  void* memory = isOpen ? mmap(nullptr, sizeof(SharedState), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0) : MAP_FAILED;
  if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), journeyFolder.string());
  // The mapping outlives the descriptor.
  close(file);
  return *static_cast<SharedState*>(memory);
}
