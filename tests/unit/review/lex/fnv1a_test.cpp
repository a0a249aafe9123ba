// FNV-1a 64: known vectors, and the same hash however a text is split or started.
#include "review/lex/fnv1a.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace litscan::review {
namespace {

// Compares the hash with known values, then tests two properties on random bytes: a text hashed in
// pieces gives the hash of the whole, and fnv1a_text, started once with a text, matches plain
// hashing from many states. The fixed seeds make a failing round repeatable.
TEST(Fnv1a, KnownVectors) {
  struct vector_case {
    const char* text;
    std::uint64_t hash;
  };
  const vector_case cases[] = {
      {"", 0xcbf29ce484222325u},
      {"a", 0xaf63dc4c8601ec8cu},
      {"foobar", 0x85944171f73967e8u},
  };
  for (const vector_case& c : cases) EXPECT_EQ(fnv1a(fnv1a_offset_basis, c.text), c.hash) << c.text;
}

std::string random_text(std::mt19937_64& random) {
  // Lengths run from 0 to 299, so empty texts can occur, and the bytes take any value, zero
  // included.
  std::string text(random() % 300, '\0');
  for (char& c : text) c = static_cast<char>(random());
  return text;
}

TEST(Fnv1a, IncrementalEqualsOneShotOverRandomSplits) {
  std::mt19937_64 random(20261226);
  for (int round = 0; round < 500; ++round) {
    const std::string text = random_text(random);
    const std::uint64_t one_shot = fnv1a(fnv1a_offset_basis, text);
    std::uint64_t hash = fnv1a_offset_basis;
    for (std::size_t at = 0; at < text.size();) {
      // From 0 up to all that is left: with 10 bytes to go, the remainder by 11 gives 0 to 10. An
      // empty piece must leave the hash as it is.
      const std::size_t length = random() % (text.size() - at + 1);
      hash = fnv1a(hash, std::string_view(text).substr(at, length));
      at += length;
    }
    EXPECT_EQ(hash, one_shot) << "round " << round;
  }
}

TEST(Fnv1a, TextFromAnyStateEqualsPlainHash) {
  std::mt19937_64 random(7);
  fnv1a_text text_hash;
  for (int round = 0; round < 50; ++round) {
    const std::string text = random_text(random);
    // The same object is started again for every text, so anything kept from the text before would
    // give a wrong hash.
    text_hash.start(text);
    for (int state_round = 0; state_round < 40; ++state_round) {
      // States that share their low byte too, which the text hash reuses.
      const std::uint64_t state = state_round % 2 == 0 ? random() : (random() << 8) | 0x5A;
      EXPECT_EQ(text_hash.after(state), fnv1a(state, text)) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace litscan::review
