#pragma once
// Numbering the card columns of a run of bytes that take one column each (printable
// ASCII), the bulk of a line that needs a map: the columns first, first + 1, and on.

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace litscan::review {

// Writes first + k to columns[k] for each k below count, one entry at a time.
inline void number_columns_one_at_a_time(std::uint32_t* columns, std::size_t count,
                                         std::uint32_t first) {
  for (std::size_t k = 0; k < count; ++k) columns[k] = first + static_cast<std::uint32_t>(k);
}

#if defined(__SSE2__)
// The same, four entries a step.
inline void number_columns_by_vectors(std::uint32_t* columns, std::size_t count,
                                      std::uint32_t first) {
  __m128i next = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(first)), _mm_setr_epi32(0, 1, 2, 3));
  const __m128i four = _mm_set1_epi32(4);
  std::size_t k = 0;
  for (; k + 4 <= count; k += 4) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(columns + k), next);
    next = _mm_add_epi32(next, four);
  }
  number_columns_one_at_a_time(columns + k, count - k, first + static_cast<std::uint32_t>(k));
}
#endif

// Writes first + k to columns[k] for each k below count.
inline void number_columns(std::uint32_t* columns, std::size_t count, std::uint32_t first) {
#if defined(__SSE2__)
  number_columns_by_vectors(columns, count, first);
#else
  number_columns_one_at_a_time(columns, count, first);
#endif
}

}  // namespace litscan::review
