// The table model behind a findings list.
#include "FindingsModel.h"

#include "QtText.h"
#include "engine/FindingText.h"

#include <algorithm>

namespace orvane {

// Presents the owner's list of finding pointers to a Qt view as a read-only table in which the row
// number is the index in that list. The model holds references to the list and the base folder, so
// both must outlive it. For each cell, data finds the finding, offers it to the optional
// FCellTexts and otherwise lets CellText make the text. Changes to the list go through Rebuild, so
// that the view never works with rows that are gone.
TFindingsModel::TFindingsModel(const std::vector<const TFinding*>& visible,
                               const std::string& baseDir, QObject* parent)
    : QAbstractTableModel(parent), FVisible(visible), FBaseDir(baseDir) {}

int TFindingsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and a table's cells have no children; only the invisible root has
    // rows.
    return parent.isValid() ? 0 : static_cast<int>(FVisible.size());
}

int TFindingsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QString TFindingsModel::CellText(const TFinding& finding, int column, const std::string& baseDir) {
    switch (column) {
    case colSeverity:
        return QString::fromLatin1(SeverityText(finding.Severity));
    case colFile:
        return ToQ(RelativeName(baseDir, finding.FileName));
    case colLine:
        return finding.Line > 0 ? QString::number(finding.Line) : QString();
    case colContext:
        return ToQ(finding.Context);
    case colMessage:
        return ToQ(finding.Message);
    default:
        return {};
    }
}

QVariant TFindingsModel::data(const QModelIndex& index, int role) const {
    const TFinding* finding = index.isValid() ? FindingAt(index.row()) : nullptr;
    if (!finding || index.column() < 0 || index.column() >= COLUMN_COUNT) return {};
    switch (role) {
    case Qt::DisplayRole:
        // An empty optional falls through to the standard text, while an empty QString counts as
        // an answer and blanks the cell.
        if (FCellTexts)
            if (std::optional<QString> text = FCellTexts(*finding, index.column())) return *text;
        return CellText(*finding, index.column(), FBaseDir);
    case Qt::TextAlignmentRole:
        // Line numbers line up by their last digit.
        if (index.column() == colLine)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return {};
    default:
        return {};
    }
}

QVariant TFindingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const char* const titles[COLUMN_COUNT] = {"Severity", "File", "Line", "Context",
                                                     "Message"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= COLUMN_COUNT)
        return {};
    return QString::fromLatin1(titles[section]);
}

Qt::ItemFlags TFindingsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void TFindingsModel::Rebuild(const std::function<void()>& change) {
    // Must come before change, so that views let go of their indexes while the old list still
    // stands. A reset also drops the selection; RowOf can find a remembered finding's new row
    // afterwards.
    beginResetModel();
    change();
    endResetModel();
}

const TFinding* TFindingsModel::FindingAt(int row) const {
    if (row < 0 || row >= static_cast<int>(FVisible.size())) return nullptr;
    return FVisible[static_cast<size_t>(row)];
}

int TFindingsModel::RowOf(const TFinding* finding) const {
    if (!finding) return -1;
    // Compares addresses, not contents, so an equal finding stored elsewhere gives -1. The search
    // is linear.
    const auto it = std::find(FVisible.begin(), FVisible.end(), finding);
    return it == FVisible.end() ? -1 : static_cast<int>(it - FVisible.begin());
}

} // namespace orvane
