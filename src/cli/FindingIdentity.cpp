// Fingerprints and relative names of findings.
#include "cli/FindingIdentity.h"

#include "base/Paths.h"
#include "engine/FindingText.h"

#include <cstdio>

namespace orvane {

// Builds the names under which other programs see a finding: a relative path with one chosen
// delimiter, and a hash over the rule id, that path, the context and the message.
std::uint64_t Fnv1a64(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

namespace {

std::string RelativeNameWith(std::string_view base, std::string_view fileName, char delimiter) {
    std::string name = RelativeName(base, fileName);
    for (char& c : name)
        if (IsPathDelimiter(c)) c = delimiter;
    return name;
}

} // namespace

std::string PortableRelativeName(std::string_view base, std::string_view fileName) {
    // Where "/" is already the platform's delimiter, the name from RelativeName goes out
    // unchanged.
    return PathDelim == '/' ? RelativeName(base, fileName) : RelativeNameWith(base, fileName, '/');
}

std::string NativeRelativeName(std::string_view base, std::string_view fileName) {
    return PathDelim == '/' ? RelativeName(base, fileName)
                            : RelativeNameWith(base, fileName, PathDelim);
}

// Uses the portable name so that the platform's delimiter does not alter the hash. Rewording a
// message changes its fingerprint, so a baseline recorded before no longer matches it.
std::string FindingFingerprint(const TFinding& finding, std::string_view base) {
    std::string key = finding.Rule->Id;
    key += '\0';
    key += PortableRelativeName(base, finding.FileName);
    key += '\0';
    key += finding.Context;
    key += '\0';
    key += finding.Message;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a64(key)));
    return hex;
}

} // namespace orvane
