// The desktop app's page of each registered check.
#include "CheckPages.h"

#include "FormAccessKeysCheck.h"
#include "FormSpellCheck.h"
#include "FormTabOrderCheck.h"

namespace orvane {

namespace {

// Ties each check id to the functions that build its pages. Page and SettingsPage turn a page
// class into a plain function pointer that returns its base type, Rows keeps those pointers beside
// the captions, and CheckPageRow looks a row up by id.
template <typename TPage, typename TBase> TBase* MakePage(QWidget* parent) {
    return new TPage(parent);
}
template <typename TPage> constexpr auto Page = MakePage<TPage, TfrmCheckBase>;
template <typename TPage> constexpr auto SettingsPage = MakePage<TPage, TSettingsPage>;

constexpr TCheckPageRow Rows[] = {
    {"taborder", "TabOrder", "Run &TabOrder check", "&TabOrder", Page<TfrmTabOrderCheck>,
     SettingsPage<TTabOrderSettingsPage>},
    {"spelling", "Spelling", "Run &spelling check", "&Spelling", Page<TfrmSpellCheck>,
     SettingsPage<TSpellSettingsPage>},
    {"keys", "AccessKeys", "Run access &keys check", "&Access keys", Page<TfrmAccessKeysCheck>,
     SettingsPage<TAccessKeySettingsPage>},
};

} // namespace

const TCheckPageRow* CheckPageRow(std::string_view checkId) {
    for (const TCheckPageRow& row : Rows)
        if (checkId == row.CheckId) return &row;
    // An id missing from Rows ends here, so a caller must test the result before using it.
    return nullptr;
}

} // namespace orvane
