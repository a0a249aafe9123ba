/*
 * Picks fingerprints out of a stream of JSON events without building a tree of the document. The
 * handler for litscan json follows the nesting depth and judges each object when it closes. The
 * sarif handler keeps a stack of open containers and derives from it the role of the value about
 * to begin. In both, a callback that returns false has first left its reason in problem_.
 */
#include "review/baseline/baseline_handlers.h"

namespace litscan::review {

bool parse_fingerprint(std::string_view text, std::uint64_t& fingerprint) {
  // Sixteen digits of four bits fill the 64 bits exactly, so the shift below never pushes a digit
  // out.
  if (text.size() != 16) return false;
  fingerprint = 0;
  for (const char c : text) {
    unsigned digit = 0;
    if (c >= '0' && c <= '9')
      digit = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f')
      digit = static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      digit = static_cast<unsigned>(c - 'A' + 10);
    else
      return false;
    // The first digit ends up highest: a text ending in "a1" after zeros gives 10, then 10 * 16 +
    // 1 = 161. A bad digit leaves a partial value behind, so callers must heed the result.
    fingerprint = fingerprint << 4 | digit;
  }
  return true;
}

bool json_lines_handler::refuse(const char* problem) {
  problem_ = problem;
  return false;
}

void json_lines_handler::note_other_value() {
  // Callers run this before raising depth_, so an object or array given as a member's value is
  // still seen at depth 1, while the line's own opening brace is passed over at depth 0.
  if (depth_ != 1) return;
  if (member_ == wanted::fingerprint) {
    // Present but invalid, so that finish_line can tell a wrong fingerprint from an absent one.
    has_fingerprint_ = true;
    fingerprint_valid_ = false;
  }
  if (member_ == wanted::type) is_finding_ = false;
  member_ = wanted::other;
}

bool json_lines_handler::start_object() {
  // One handler serves all lines; without this reset a finding that lacks a fingerprint would take
  // over the one of the line before.
  if (depth_ == 0) {
    is_finding_ = false;
    has_fingerprint_ = false;
    fingerprint_valid_ = false;
  }
  note_other_value();
  ++depth_;
  return true;
}

bool json_lines_handler::start_array() {
  if (depth_ == 0) return refuse("a line holds no JSON object");
  note_other_value();
  ++depth_;
  return true;
}

bool json_lines_handler::member(std::string_view name) {
  // Names in nested objects are ignored, so an inner "type" cannot change what the line is.
  if (depth_ != 1) return true;
  member_ = name == "type"          ? wanted::type
            : name == "fingerprint" ? wanted::fingerprint
                                    : wanted::other;
  return true;
}

bool json_lines_handler::end_object() {
  --depth_;
  // The line is judged only here because "fingerprint" may come before "type".
  return depth_ != 0 || finish_line();
}

bool json_lines_handler::end_array() {
  --depth_;
  return true;
}

bool json_lines_handler::string_value(std::string_view text) {
  if (depth_ == 0) return refuse("a line holds no JSON object");
  if (depth_ == 1 && member_ == wanted::type) is_finding_ = text == "finding";
  if (depth_ == 1 && member_ == wanted::fingerprint) {
    has_fingerprint_ = true;
    fingerprint_valid_ = parse_fingerprint(text, fingerprint_);
  }
  if (depth_ == 1) member_ = wanted::other;
  return true;
}

bool json_lines_handler::other_value() {
  if (depth_ == 0) return refuse("a line holds no JSON object");
  note_other_value();
  return true;
}

bool json_lines_handler::finish_line() {
  // Checked first, so a missing or odd fingerprint on any other kind of line is no error.
  if (!is_finding_) return true;
  if (!has_fingerprint_) return refuse("a finding has no fingerprint");
  if (!fingerprint_valid_) return refuse("a finding's fingerprint is not 16 hexadecimal digits");
  out_.add(fingerprint_);
  return true;
}

// With nothing open the value is the log itself. Inside an object the latest member name decides;
// inside an array the array's own role does, so each element of "runs" is a run.
sarif_handler::role sarif_handler::next_value_role() const {
  if (open_.empty()) return role::log;
  const open_container& top = open_.back();
  if (top.kind == container::object) return member_role_;
  if (top.what == role::runs) return role::run;
  return top.what == role::results ? role::result : role::other;
}

bool sarif_handler::refuse(role wrong) {
  switch (wrong) {
    case role::log:
      problem_ = "the log is not a JSON object";
      break;
    case role::runs:
      problem_ = "\"runs\" is not an array";
      break;
    case role::run:
      problem_ = "a run is not an object";
      break;
    case role::results:
      problem_ = "\"results\" is not an array";
      break;
    case role::result:
      problem_ = "a result is not an object";
      break;
    case role::fingerprints:
      problem_ = "\"partialFingerprints\" is not an object";
      break;
    case role::fingerprint:
      problem_ = "\"literal/v1\" is not a string";
      break;
    case role::other:
      break;
  }
  return false;
}

bool sarif_handler::start(container kind) {
  const role what = next_value_role();
  const bool arrays = what == role::runs || what == role::results;
  const bool objects =
      what == role::log || what == role::run || what == role::result || what == role::fingerprints;
  // A fingerprint must be a string, so either kind of container is refused for it. Values with the
  // role other may be of both kinds.
  if ((arrays && kind != container::array) || (objects && kind != container::object) ||
      what == role::fingerprint)
    return refuse(what);
  // Reached only after the shape check, so an empty "runs" array counts but a "runs" of another
  // type does not.
  saw_runs_ = saw_runs_ || what == role::runs;
  open_.push_back({what, kind});
  member_role_ = role::other;
  return true;
}

bool sarif_handler::member(std::string_view name) {
  // A name counts only under its proper parent: a "results" inside an object of role other stays
  // other, and so does everything below it.
  const role parent = open_.back().what;
  if (parent == role::log && name == "runs")
    member_role_ = role::runs;
  else if (parent == role::run && name == "results")
    member_role_ = role::results;
  else if (parent == role::result && name == "partialFingerprints")
    member_role_ = role::fingerprints;
  else if (parent == role::fingerprints && name == "literal/v1")
    member_role_ = role::fingerprint;
  else
    member_role_ = role::other;
  return true;
}

bool sarif_handler::end_object() {
  // Relies on the reader pairing each end with a start, since popping an empty stack is undefined.
  open_.pop_back();
  return true;
}

bool sarif_handler::end_array() {
  open_.pop_back();
  return true;
}

bool sarif_handler::string_value(std::string_view text) {
  const role what = next_value_role();
  if (what == role::other) return true;
  // A string is right only for a fingerprint; in place of "runs", for example, it is refused with
  // that role's message.
  if (what != role::fingerprint) return refuse(what);
  std::uint64_t fingerprint = 0;
  if (!parse_fingerprint(text, fingerprint)) {
    problem_ = "a \"literal/v1\" fingerprint is not 16 hexadecimal digits";
    return false;
  }
  out_.add(fingerprint);
  return true;
}

bool sarif_handler::other_value() {
  const role what = next_value_role();
  // Numbers, true, false and null are refused wherever a role is expected, so
  // "partialFingerprints": null stops the reading, while a result without that member passes.
  return what == role::other || refuse(what);
}

}  // namespace litscan::review
