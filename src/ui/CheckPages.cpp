// The desktop app's page of each registered check.
#include "CheckPages.h"

#include "FormAccessKeysCheck.h"
#include "FormSpellCheck.h"
#include "FormTabOrderCheck.h"

namespace orvane {

namespace {

template <typename TPage> TfrmCheckBase* MakePage(QWidget* parent) {
    return new TPage(parent);
}

constexpr TCheckPageRow Rows[] = {
    {"taborder", "TabOrder", "Run &TabOrder check", "&TabOrder", MakePage<TfrmTabOrderCheck>},
    {"spelling", "Spelling", "Run &spelling check", "&Spelling", MakePage<TfrmSpellCheck>},
    {"keys", "AccessKeys", "Run access &keys check", "&Access keys", MakePage<TfrmAccessKeysCheck>},
};

} // namespace

const TCheckPageRow* CheckPageRow(std::string_view checkId) {
    for (const TCheckPageRow& row : Rows)
        if (checkId == row.CheckId) return &row;
    return nullptr;
}

} // namespace orvane
