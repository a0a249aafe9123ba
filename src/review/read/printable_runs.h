#pragma once
// Passing over printable ASCII (bytes 20h to 7Fh), the reader's one pass over a line:
// it stops only at a byte below 20h (the LF that ends the line, a CR, a TAB, another
// control byte) or at one of 80h and above, so that the line's end is found and its
// plainness learnt without a second look at its bytes.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace litscan::review {

// The length of the run of bytes 20h to 7Fh at the start of bytes, eight bytes a
// step. Subtracting 20h from every byte sets the top bit of each byte below 20h, and
// a byte of 80h or above has it set already; a borrow reaches only the bytes above a
// byte below 20h, so the lowest top bit set is a true stop.
inline std::size_t printable_ascii_run_by_words(const char* bytes, std::size_t length) {
  constexpr std::uint64_t ones = 0x0101010101010101u;
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (std::uint64_t word; i + 8 <= length; i += 8) {
      std::memcpy(&word, bytes + i, 8);
      if (const std::uint64_t stops = ((word - ones * 0x20) | word) & (ones * 0x80); stops != 0)
        return i + static_cast<std::size_t>(std::countr_zero(stops)) / 8;
    }
  }
  while (i < length && static_cast<unsigned char>(bytes[i] - 0x20) < 0x60u) ++i;
  return i;
}

#if defined(__SSE2__)
// The same run, sixteen bytes a step. Read as signed, a byte of 80h and above is
// negative, so one signed comparison with 20h finds both kinds of stop.
inline std::size_t printable_ascii_run_by_vectors(const char* bytes, std::size_t length) {
  const __m128i space = _mm_set1_epi8(0x20);
  std::size_t i = 0;
  for (; i + 16 <= length; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    if (const int stops = _mm_movemask_epi8(_mm_cmplt_epi8(chunk, space)); stops != 0)
      return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(stops)));
  }
  return i + printable_ascii_run_by_words(bytes + i, length - i);
}
#endif

// The length of the run of bytes 20h to 7Fh at the start of bytes.
inline std::size_t printable_ascii_run(const char* bytes, std::size_t length) {
#if defined(__SSE2__)
  return printable_ascii_run_by_vectors(bytes, length);
#else
  return printable_ascii_run_by_words(bytes, length);
#endif
}

}  // namespace litscan::review
