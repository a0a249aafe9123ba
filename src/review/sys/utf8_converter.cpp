/*
 * Decodes a named encoding into UTF-8 through one iconv descriptor, which carries its shift state
 * from call to call. open must succeed before convert, finish or reset, which hand the handle to
 * iconv as it is. A text goes through convert until its input is used up and then through finish;
 * reset readies the descriptor for another text.
 */
#include "review/sys/utf8_converter.h"

#include <iconv.h>

#include <cerrno>
#include <type_traits>

namespace litscan::review {

namespace {

static_assert(std::is_pointer_v<iconv_t>, "an iconv descriptor is kept as a pointer");

// iconv_open reports failure as -1, not null, so a null handle_ is free to mean that nothing is
// open.
const iconv_t no_descriptor = reinterpret_cast<iconv_t>(-1);

iconv_t descriptor_of(void* handle) {
  return static_cast<iconv_t>(handle);
}

// What errno says about an iconv call that stopped early.
conversion stop_reason(int error) {
  switch (error) {
    case E2BIG:
      return conversion::output_full;
    case EINVAL:
      return conversion::incomplete;
    default:
      return conversion::invalid;
  }
}

}  // namespace

utf8_converter::~utf8_converter() {
  if (handle_ != nullptr) iconv_close(descriptor_of(handle_));
}

sys_result<> utf8_converter::open(const std::string& from) {
  const iconv_t descriptor = iconv_open("UTF-8", from.c_str());
  if (descriptor == no_descriptor) return sys_error{errno};
  // The old descriptor is closed only once the new one is open: a failed open leaves the converter
  // as it was.
  if (handle_ != nullptr) iconv_close(descriptor_of(handle_));
  handle_ = static_cast<void*>(descriptor);
  return {};
}

conversion utf8_converter::convert(const char*& in, std::size_t& in_left, char*& out,
                                   std::size_t& out_left) {
  // iconv's input is declared writable, but it is only read.
  char* input = const_cast<char*>(in);
  const std::size_t result = iconv(descriptor_of(handle_), &input, &in_left, &out, &out_left);
  in = input;
  // A result above 0 counts characters converted irreversibly, and that is still done.
  return result != static_cast<std::size_t>(-1) ? conversion::done : stop_reason(errno);
}

conversion utf8_converter::finish(char*& out, std::size_t& out_left) {
  const std::size_t result = iconv(descriptor_of(handle_), nullptr, nullptr, &out, &out_left);
  return result != static_cast<std::size_t>(-1) ? conversion::done : stop_reason(errno);
}

void utf8_converter::reset() {
  iconv(descriptor_of(handle_), nullptr, nullptr, nullptr, nullptr);
}

bool converter_exists(const std::string& from) {
  const iconv_t descriptor = iconv_open("UTF-8", from.c_str());
  if (descriptor == no_descriptor) return false;
  iconv_close(descriptor);
  return true;
}

}  // namespace litscan::review
