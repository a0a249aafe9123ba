#pragma once
// Paths as the sarif format locates them: URIs with every byte but the unreserved
// ones and "/" percent-encoded.

#include <string>
#include <string_view>

namespace litscan::review {

// Appends path with every byte other than A-Z a-z 0-9 - . _ ~ / written as %XX,
// upper-case hex digits.
void append_percent_encoded(std::string& out, std::string_view path);

// Appends the artifactLocation object of a shown path: a relative reference from
// the base SRCROOT, or for an absolute path a file URI and no base.
void append_artifact_location(std::string& out, std::string_view shown_path);

}  // namespace litscan::review
