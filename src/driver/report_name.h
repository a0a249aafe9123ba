#pragma once
// Naming the report after the file group: its directory part, then the name prefix
// before the first wildcard or dot (or today's date), then ".QRX".

namespace litscan {

struct run_fields;

// Where the derivation takes the date from when it needs it.
using date_source = void (*)(char out[6]);

// Sets report_name from file_group, taking the date from fetch only when the group's
// name part begins with "*".
void derive_report_name(run_fields& run, date_source fetch);

}  // namespace litscan
