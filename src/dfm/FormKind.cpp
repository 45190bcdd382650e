// Form file kinds by extension.
#include "dfm/FormKind.h"

#include "base/TextUtils.h"

namespace orvane {

namespace {

// Matches a path's last characters against an extension in any ASCII case; the path must be longer
// than the extension, so a bare ".dfm" is no form file name.
bool HasExtension(std::string_view path, std::string_view extension) {
    return path.size() > extension.size() &&
           SameTextAscii(path.substr(path.size() - extension.size()), extension);
}

} // namespace

bool IsFormFileName(std::string_view path) {
    return HasExtension(path, ".dfm") || HasExtension(path, ".fmx");
}

TFormFramework FormFrameworkOf(std::string_view path) {
    return HasExtension(path, ".fmx") ? ffFmx : ffVcl;
}

} // namespace orvane
