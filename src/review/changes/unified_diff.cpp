#include "review/changes/unified_diff.h"

#include "review/walk/path_display.h"

namespace litscan::review {

namespace {

// The byte a letter after a backslash stands for in a name git quoted; 0 for none.
char escaped_byte(char letter) {
  switch (letter) {
    case '\\':
      return '\\';
    case '"':
      return '"';
    case 'a':
      return '\a';
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    case 'v':
      return '\v';
    default:
      return 0;
  }
}

bool is_octal(char c) {
  return c >= '0' && c <= '7';
}

// The name between the quotes that begin quoted, its escapes undone.
std::string unquoted(std::string_view quoted) {
  std::string name;
  for (std::size_t i = 1; i < quoted.size() && quoted[i] != '"'; ++i) {
    if (quoted[i] != '\\' || i + 1 == quoted.size()) {
      name.push_back(quoted[i]);
    } else if (i + 3 < quoted.size() && is_octal(quoted[i + 1]) && is_octal(quoted[i + 2]) &&
               is_octal(quoted[i + 3])) {
      name.push_back(static_cast<char>((quoted[i + 1] - '0') * 64 + (quoted[i + 2] - '0') * 8 +
                                       (quoted[i + 3] - '0')));
      i += 3;
    } else {
      const char byte = escaped_byte(quoted[i + 1]);
      name.push_back(byte != 0 ? byte : quoted[i + 1]);
      ++i;
    }
  }
  return name;
}

// Reads the decimal number at text's start, moving past it; false when there is none.
bool take_number(std::string_view& text, std::uint32_t& n) {
  std::size_t i = 0;
  std::uint64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = std::min<std::uint64_t>(value * 10 + static_cast<unsigned>(text[i] - '0'), ~0u);
  if (i == 0) return false;
  n = static_cast<std::uint32_t>(value);
  text.remove_prefix(i);
  return true;
}

// One side of a hunk header, "-a[,b]" or "+c[,d]": its start and its count (1 when
// missing). False when the text is no such side.
bool take_side(std::string_view& text, char sign, std::uint32_t& start, std::uint32_t& count) {
  if (text.empty() || text.front() != sign) return false;
  text.remove_prefix(1);
  if (!take_number(text, start)) return false;
  count = 1;
  if (!text.empty() && text.front() == ',') {
    text.remove_prefix(1);
    if (!take_number(text, count)) return false;
  }
  return true;
}

// The hunk a line "@@ -a[,b] +c[,d] @@" begins.
struct hunk {
  std::uint32_t old_left = 0;  // old lines still to read
  std::uint32_t new_left = 0;  // new lines still to read
  std::uint32_t new_line = 0;  // the number of the next new line
};

bool read_hunk_header(std::string_view line, hunk& h) {
  if (!line.starts_with("@@ -")) return false;
  line.remove_prefix(3);
  std::uint32_t old_start = 0;
  if (!take_side(line, '-', old_start, h.old_left) || !line.starts_with(" ")) return false;
  line.remove_prefix(1);
  return take_side(line, '+', h.new_line, h.new_left) && line.starts_with(" @@");
}

// Reads the diff line by line, keeping where it is: in a hunk or not, and which file.
class diff_reader {
 public:
  diff_reader(const path_base& base, changed_lines& changes) : base_(base), changes_(changes) {}
  void read(std::string_view line);
  bool saw_file_line() const { return saw_file_line_; }

 private:
  void read_in_hunk(std::string_view line);

  const path_base& base_;
  changed_lines& changes_;
  hunk hunk_;
  bool in_hunk_ = false;
  bool saw_file_line_ = false;
  std::string file_;  // the root path as shown, empty for no file
};

void diff_reader::read(std::string_view line) {
  if (in_hunk_) {
    read_in_hunk(line);
    return;
  }
  if (line.starts_with("diff --git")) saw_file_line_ = true;
  if (line.starts_with("+++ ")) {
    saw_file_line_ = true;
    const std::string name = new_file_name(line.substr(4));
    file_.clear();
    if (!name.empty()) append_shown_path(file_, make_root_path(base_, name));
    return;
  }
  in_hunk_ = read_hunk_header(line, hunk_) && (hunk_.old_left > 0 || hunk_.new_left > 0);
}

void diff_reader::read_in_hunk(std::string_view line) {
  const char mark = line.empty() ? ' ' : line.front();
  // A line of another kind is no part of the hunk, which a diff cut short ends.
  if (mark != ' ' && mark != '-' && mark != '+' && mark != '\\') {
    in_hunk_ = false;
    read(line);
    return;
  }
  if (mark == '\\') return;
  if (mark != '+' && hunk_.old_left > 0) --hunk_.old_left;
  if (mark != '-' && hunk_.new_left > 0) {
    if (mark == '+' && !file_.empty()) changes_.add(file_, hunk_.new_line);
    --hunk_.new_left;
    ++hunk_.new_line;
  }
  in_hunk_ = hunk_.old_left > 0 || hunk_.new_left > 0;
}

}  // namespace

std::string new_file_name(std::string_view rest) {
  std::string name = !rest.empty() && rest.front() == '"'
                         ? unquoted(rest)
                         : std::string(rest.substr(0, rest.find('\t')));
  if (name == "/dev/null") return {};
  if (name.starts_with("b/")) name.erase(0, 2);
  return name;
}

diff_reading read_unified_diff(std::string_view text, const path_base& base,
                               changed_lines& changes) {
  diff_reader reader(base, changes);
  const bool empty = text.empty();
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    reader.read(line);
  }
  changes.finish();
  return reader.saw_file_line() || empty ? diff_reading::read : diff_reading::not_a_diff;
}

}  // namespace litscan::review
