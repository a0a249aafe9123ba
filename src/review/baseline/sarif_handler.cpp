/*
 * Follows a SARIF log by giving each value a role, worked out from the role of its container and,
 * in an object, the member's name. open_ is the stack of open containers: start() pushes, end()
 * pops, and member() sets the role for the value that comes next. Whatever has the role other is
 * passed over, along with all it contains. Findings gather in result_, then in run_, and reach
 * out_ when their run ends, if its driver turned out to be litscan. A wrong type is refused where
 * the entries depend on it and ignored elsewhere.
 */
#include "review/baseline/sarif_handler.h"

#include "review/baseline/baseline_values.h"

namespace litscan::review {

// Must run exactly once for each value, containers included, because it counts array elements.
// With nothing open, the value is the log itself.
sarif_handler::role sarif_handler::begin_value() {
  if (open_.empty()) return role::log;
  open_container& top = open_.back();
  if (top.kind == container::object) return member_role_;
  ++top.elements;
  switch (top.what) {
    case role::runs:
      return role::run;
    case role::results:
      return role::result;
    case role::locations:
      // Only the first location can give the line, even when it turns out not to be an object.
      return top.elements == 1 ? role::location : role::other;
    case role::suppressions:
      return role::suppression;
    default:
      return role::other;
  }
}

// Callers pass only roles that have a message here; the result is false so that they can return it
// directly.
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
      problem_ = "\"" + std::string(fingerprint_key) + "\" is not a string";
      break;
    default:
      break;
  }
  return false;
}

// Settles the role by the kind of container. One of the wrong kind is either refused or turned
// into other, which hides its contents from member() and begin_value().
bool sarif_handler::start(container kind) {
  role what = begin_value();
  switch (what) {
    case role::runs:
    case role::results:
      if (kind != container::array) return refuse(what);
      break;
    case role::log:
    case role::run:
    case role::result:
    case role::fingerprints:
      if (kind != container::object) return refuse(what);
      break;
    case role::fingerprint:
      return refuse(what);
    case role::tool:
    case role::driver:
    case role::location:
    case role::physical_location:
    case role::region:
      if (kind != container::object) what = role::other;
      break;
    case role::locations:
    case role::suppressions:
      if (kind != container::array) what = role::other;
      break;
    case role::suppression:
      // An element is enough, whatever it holds; an empty "suppressions" array leaves the result
      // in.
      result_.suppressed = true;
      what = role::other;
      break;
    default:
      what = role::other;
      break;
  }
  // Cleared at the start, so that a result or run never inherits a fingerprint, line or flag from
  // the one before.
  if (what == role::run) run_ = run_state();
  if (what == role::result) result_ = result_state();
  saw_runs_ = saw_runs_ || what == role::runs;
  open_.push_back({what, kind});
  member_role_ = role::other;
  return true;
}

bool sarif_handler::end() {
  // Copied before the pop, which removes the element it comes from.
  const role what = open_.back().what;
  open_.pop_back();
  // Decided at the end because "suppressions" may follow the fingerprint. A result without the
  // current fingerprint gives no entry, but is no error.
  if (what == role::result && result_.has_fingerprint && !result_.suppressed)
    run_.entries.emplace_back(result_.fingerprint, result_.line);
  if (what == role::run && run_.is_litscan) {
    // Only now is it known whose run this was: the tool may follow the results.
    ++litscan_runs_;
    // Entries of other tools' runs never get here; they are dropped with run_ below.
    for (const auto& [fingerprint, line] : run_.entries) out_.add(fingerprint, line);
    saw_current_ = saw_current_ || run_.has_current;
    saw_older_ = saw_older_ || run_.has_older;
  }
  if (what == role::run) run_ = run_state();
  return true;
}

bool sarif_handler::member(std::string_view name) {
  // A name counts only under the right parent: "name" is looked at in the driver, and ignored in a
  // rule or the tool itself.
  const role parent = open_.back().what;
  member_role_ = role::other;
  if (parent == role::log && name == "runs") member_role_ = role::runs;
  if (parent == role::run && name == "results") member_role_ = role::results;
  if (parent == role::run && name == "tool") member_role_ = role::tool;
  if (parent == role::tool && name == "driver") member_role_ = role::driver;
  if (parent == role::driver && name == "name") member_role_ = role::driver_name;
  if (parent == role::result && name == "partialFingerprints") member_role_ = role::fingerprints;
  if (parent == role::result && name == "locations") member_role_ = role::locations;
  if (parent == role::result && name == "suppressions") member_role_ = role::suppressions;
  if (parent == role::location && name == "physicalLocation")
    member_role_ = role::physical_location;
  if (parent == role::physical_location && name == "region") member_role_ = role::region;
  if (parent == role::region && name == "startLine") member_role_ = role::start_line;
  if (parent == role::fingerprints) {
    // The current key first: while both are the same, a result is never older.
    if (name == fingerprint_key)
      member_role_ = role::fingerprint;
    else if (name == older_fingerprint_key)
      member_role_ = role::older_fingerprint;
  }
  return true;
}

bool sarif_handler::string_value(std::string_view text) {
  const role what = begin_value();
  switch (what) {
    case role::driver_name:
      // Assigned and not accumulated, so if the name is given twice the last one counts.
      run_.is_litscan = text == "litscan";
      return true;
    case role::fingerprint:
      if (!parse_fingerprint(text, result_.fingerprint)) {
        problem_ =
            "a \"" + std::string(fingerprint_key) + "\" fingerprint is not 16 hexadecimal digits";
        return false;
      }
      result_.has_fingerprint = true;
      run_.has_current = true;
      return true;
    default:
      return other_value_as(what);
  }
}

bool sarif_handler::number_value(std::string_view text) {
  const role what = begin_value();
  // A start line that does not parse leaves the entry without a line, whereas a bad fingerprint
  // stops the reading.
  if (what == role::start_line && !parse_whole_number(text, result_.line))
    result_.line = baseline_entries::no_line;
  return what == role::start_line || other_value_as(what);
}

bool sarif_handler::other_value() {
  return other_value_as(begin_value());
}

// Takes the role as an argument, since a second begin_value() would count the value twice. A null
// "runs" is refused here, while a null "locations" or "suppressions" passes as if absent.
bool sarif_handler::other_value_as(role what) {
  switch (what) {
    case role::log:
    case role::runs:
    case role::run:
    case role::results:
    case role::result:
    case role::fingerprints:
    case role::fingerprint:
      return refuse(what);
    case role::older_fingerprint:
      // Noted for made_by_older_litscan() only; the value itself is not read and gives no entry.
      run_.has_older = true;
      return true;
    case role::suppression:
      result_.suppressed = true;
      return true;
    default:
      return true;
  }
}

}  // namespace litscan::review
