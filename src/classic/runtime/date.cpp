/*
 * Turns the clock's local date into six digit characters without a terminating NUL.
 */
#include "classic/runtime/date.h"

#include <ctime>

namespace litscan::classic {

namespace {

void two_digits(int value, char* out) {
  out[0] = static_cast<char>('0' + value / 10 % 10);
  out[1] = static_cast<char>('0' + value % 10);
}

}  // namespace

void format_yymmdd(int year, int month, int day, char out[6]) {
  int yy = year - 1900;
  // 2024 gives 124, then 24.
  if (yy >= 100) yy -= 100;
  two_digits(yy, out);
  two_digits(month, out + 2);
  two_digits(day, out + 4);
}

void fetch_date(char out[6]) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
  format_yymmdd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, out);
}

}  // namespace litscan::classic
