#pragma once
// Paths as the sarif format locates them: URIs with every byte but the unreserved
// ones and "/" percent-encoded.

#include <string>
#include <string_view>

namespace litscan::review {

// Appends path with every byte other than A-Z a-z 0-9 - . _ ~ / written as %XX,
// upper-case hex digits.
void append_percent_encoded(std::string& out, std::string_view path);

// Appends the artifactLocation object of a root path: a relative reference from the
// base SRCROOT, which stands for the project's root; one outside it keeps its "../".
void append_artifact_location(std::string& out, std::string_view root_path);

}  // namespace litscan::review
