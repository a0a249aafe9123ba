// Fuzz target: the escaping of json strings and of sarif URIs. A json string must
// hold no raw byte below 0x20, use only the escapes the formats allow, and read back
// through the strict json reader as the text it was made from. A percent-encoded
// path must hold only unreserved bytes, "/" and %XX, and decode back to its bytes.
//
// The input is the text; one that is not valid UTF-8 is first decoded as ISO-8859-1,
// as the run shows such paths.

#include <cstdint>
#include <string>
#include <string_view>

#include "input_lines.h"
#include "invariant.h"
#include "review/baseline/json_reader.h"
#include "review/output/artifact_uri.h"
#include "review/output/json_string.h"

namespace {

using fuzzing::require;

std::string latin1_to_utf8(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      text += c;
    } else {
      text += static_cast<char>(0xc0 | b >> 6);
      text += static_cast<char>(0x80 | (b & 0x3f));
    }
  }
  return text;
}

// The text in one block.
class whole_text final : public litscan::review::byte_source {
 public:
  explicit whole_text(std::string_view text) : text_(text) {}
  std::string_view next_block() override {
    const std::string_view block = text_;
    text_ = {};
    return block;
  }

 private:
  std::string_view text_;
};

// Keeps the strings of a json value, by the member they belong to.
class string_catcher final : public litscan::review::json_handler {
 public:
  bool start_object() override { return true; }
  bool member(std::string_view name) override {
    member_ = name;
    return true;
  }
  bool end_object() override { return true; }
  bool start_array() override { return true; }
  bool end_array() override { return true; }
  bool string_value(std::string_view text) override {
    if (member_ == "v" || member_ == "uri") value = text;
    if (member_ == "uriBaseId") base = text;
    return true;
  }
  bool number_value(std::string_view) override { return true; }
  bool other_value() override { return true; }

  std::string value;
  std::string base;

 private:
  std::string member_;
};

string_catcher read_back(const std::string& json) {
  whole_text source(json);
  litscan::review::json_reader reader(source);
  string_catcher catcher;
  require(reader.read(litscan::review::json_layout::one_value, catcher) ==
              litscan::review::json_outcome::done,
          "the escaped text reads back as json");
  return catcher;
}

bool is_hex(char c, bool upper) {
  return (c >= '0' && c <= '9') || (upper ? (c >= 'A' && c <= 'F') : (c >= 'a' && c <= 'f'));
}

// The escapes of a json string as the formats write them: the short ones for the
// characters that have them, \u00xx in lowercase for the other C0 controls.
void check_escapes(std::string_view escaped) {
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    require(static_cast<unsigned char>(escaped[i]) >= 0x20, "no raw control byte in json");
    if (escaped[i] != '\\') continue;
    require(i + 1 < escaped.size(), "no lone backslash at the end");
    const char kind = escaped[++i];
    if (kind != 'u') {
      require(std::string_view("\"\\bfnrt").find(kind) != std::string_view::npos,
              "only the short escapes of json");
      continue;
    }
    require(escaped.substr(i + 1, 2) == "00", "\\u only below U+0020");
    require(
        i + 4 < escaped.size() && is_hex(escaped[i + 3], false) && is_hex(escaped[i + 4], false),
        "\\u00xx in lowercase hex");
    const int code = std::stoi(std::string(escaped.substr(i + 3, 2)), nullptr, 16);
    require(code < 0x20 && std::string_view("\b\f\n\r\t").find(static_cast<char>(code)) ==
                               std::string_view::npos,
            "\\u00xx only where no short escape exists");
    i += 4;
  }
}

// The bytes a URI path holds as they are: the unreserved ones and "/".
bool is_unreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~/").find(c) != std::string_view::npos;
}

int hex_value(char c) {
  return c <= '9' ? c - '0' : c - 'A' + 10;
}

// Undoes the percent-encoding, checking that only the unreserved bytes and "/" stand
// as they are.
std::string percent_decoded(std::string_view uri) {
  std::string bytes;
  for (std::size_t i = 0; i < uri.size(); ++i) {
    const char c = uri[i];
    if (c != '%') {
      require(is_unreserved(c), "only unreserved bytes and / stand as they are");
      bytes += c;
      continue;
    }
    require(i + 2 < uri.size() && is_hex(uri[i + 1], true) && is_hex(uri[i + 2], true),
            "%XX with upper-case hex digits");
    const auto byte = static_cast<char>(hex_value(uri[i + 1]) * 16 + hex_value(uri[i + 2]));
    require(!is_unreserved(byte), "no unreserved byte is encoded");
    bytes += byte;
    i += 2;
  }
  return bytes;
}

void check_json_string(const std::string& text) {
  std::string escaped;
  litscan::review::append_json_escaped(escaped, text);
  check_escapes(escaped);
  std::string quoted;
  litscan::review::append_json_string(quoted, text);
  require(quoted == '"' + escaped + '"', "a json string is its escaped text in quotes");
  require(read_back("{\"v\":" + quoted + "}").value == text, "the json string reads back");
}

void check_uri(std::string_view path) {
  std::string encoded;
  litscan::review::append_percent_encoded(encoded, path);
  require(percent_decoded(encoded) == path, "the URI decodes back to the path");
  std::string location;
  litscan::review::append_artifact_location(location, path);
  const string_catcher read = read_back(location);
  require(read.base == "SRCROOT", "a root path is from SRCROOT");
  require(read.value == encoded, "the location's URI is the encoded path");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string text = fuzzing::valid_utf8(input) ? std::string(input) : latin1_to_utf8(input);
  check_json_string(text);
  check_uri(input);
  check_uri(text);
  return 0;
}
