#pragma once

#include <cstddef>

namespace tessaline::run {

// How many entries ahead of its use a loop fetches an entry's data: the
// entry itself, where it only says where the data lies, twice as far ahead.
inline constexpr std::size_t kFetchAhead = 8;

// Asks the processor to fetch the memory at address ahead of its use.
inline void fetchAhead(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(address);
#else
  (void)address;
#endif
}

// Fetches every cache line of the bytes bytes from address on.
inline void fetchAhead(const void* address, std::size_t bytes) {
  constexpr std::size_t kLine = 64;
  const char* const first = static_cast<const char*>(address);
  for (std::size_t offset = 0; offset < bytes; offset += kLine)
    fetchAhead(first + offset);
  if (bytes > 0) fetchAhead(first + bytes - 1);
}

}  // namespace tessaline::run
