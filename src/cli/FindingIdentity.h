// How reports name a finding to other programs: the fingerprint that recognises it again after
// edits that only move lines, and its file relative to the base folder.
#pragma once

#include "findings/Findings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// 64-bit FNV-1a of the bytes.
std::uint64_t Fnv1a64(std::string_view bytes);

// 16 lower-case hex digits: FNV-1a 64 over rule id, relative file (forward slashes), context
// and message, joined by NUL bytes. The line is left out on purpose.
std::string FindingFingerprint(const TFinding& finding, std::string_view base);

// The relative name as reports give it to other programs: with forward slashes.
std::string PortableRelativeName(std::string_view base, std::string_view fileName);
// The relative name with the platform's delimiters (backslashes on Windows), as IDEs read it.
std::string NativeRelativeName(std::string_view base, std::string_view fileName);

} // namespace orvane
