#pragma once
// The run's date as six digits YYMMDD.

namespace litscan::classic {

// Writes YY MM DD for a calendar date: YY is year - 1900, less 100 once if that is
// 100 or more, so 1980 to 2099 give their last two digits.
void format_yymmdd(int year, int month, int day, char out[6]);

// Fills out with today's local date.
void fetch_date(char out[6]);

}  // namespace litscan::classic
