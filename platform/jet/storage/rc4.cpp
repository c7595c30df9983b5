/*
 * XORs bytes in place with an RC4 key stream that starts afresh on each call, so a second call
 * with the same key restores them.
 */
#include "platform/jet/storage/rc4.h"

#include <array>
#include <numeric>
#include <utility>

namespace jet {

void ApplyRc4(std::uint32_t key, MutableByteView bytes) {
  std::array<std::uint8_t, 256> state;
  std::iota(state.begin(), state.end(), 0);
  for (unsigned i = 0, j = 0; i < state.size(); ++i) {
    // The mask also removes the higher key bytes that the shift leaves.
    j = (j + state[i] + (key >> (i % 4 * 8))) & 0xFF;
    std::swap(state[i], state[j]);
  }
  unsigned i = 0;
  unsigned j = 0;
  for (std::uint8_t& byte : bytes) {
    i = (i + 1) & 0xFF;
    j = (j + state[i]) & 0xFF;
    std::swap(state[i], state[j]);
    byte ^= state[(state[i] + state[j]) & 0xFF];
  }
}

}  // namespace jet
