#include "classic/enumerate/directory_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "classic/enumerate/pattern_match.h"

namespace litscan::classic {

// The directory's own answer saves a stat per entry where it knows the entry's type;
// a symbolic link, or an entry of unknown type, is looked at with stat, which follows
// links: a link to a regular file counts, a broken one not.
bool directory_search::is_regular_file(const dirent& entry) const {
  if (entry.d_type == DT_REG) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  char path[sizeof directory_ + sizeof entry.d_name + 1];
  std::snprintf(path, sizeof path, "%s/%s", directory_, entry.d_name);
  struct stat info {};
  return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

bool directory_search::start(const char* directory, std::string_view pattern) {
  stop();
  if (std::strlen(directory) >= sizeof directory_ || pattern.size() > sizeof pattern_) return false;
  std::strcpy(directory_, directory);
  std::memcpy(pattern_, pattern.data(), pattern.size());
  pattern_length_ = pattern.size();
  stream_ = opendir(directory);
  return stream_ != nullptr;
}

const char* directory_search::next() {
  if (stream_ == nullptr) return nullptr;
  while (const dirent* entry = readdir(static_cast<DIR*>(stream_))) {
    const char* name = entry->d_name;
    if (name[0] == '.' || !name_matches({pattern_, pattern_length_}, name)) continue;
    if (is_regular_file(*entry)) return name;
  }
  stop();
  return nullptr;
}

void directory_search::stop() {
  if (stream_ != nullptr) closedir(static_cast<DIR*>(stream_));
  stream_ = nullptr;
}

}  // namespace litscan::classic
