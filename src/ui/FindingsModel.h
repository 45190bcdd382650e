// The table model behind a findings list: one row per entry of the page's visible list,
// texts made on demand for the rows the view asks for, nothing stored per row.
#pragma once

#include "findings/Findings.h"

#include <QAbstractTableModel>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

class TFindingsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Columns { colSeverity, colFile, colLine, colContext, colMessage, COLUMN_COUNT };

    // Views visible and baseDir, which the owner keeps alive and changes only in Rebuild.
    TFindingsModel(const std::vector<const TFinding*>& visible, const std::string& baseDir,
                   QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Runs change, which may alter the visible list and the base folder, as one model reset.
    void Rebuild(const std::function<void()>& change);

    // The finding of a row, or nullptr outside the list.
    const TFinding* FindingAt(int row) const;
    // The row showing finding, or -1.
    int RowOf(const TFinding* finding) const;

    // The text of one cell as the list shows it.
    static QString CellText(const TFinding& finding, int column, const std::string& baseDir);

    // Replaces the cell texts for which texts answers a text (a page that shows one row for
    // many findings); an empty function shows every finding as it is.
    using TCellTextEvent =
        std::function<std::optional<QString>(const TFinding& finding, int column)>;
    void SetCellTexts(TCellTextEvent texts) { FCellTexts = std::move(texts); }

private:
    const std::vector<const TFinding*>& FVisible;
    const std::string& FBaseDir;
    TCellTextEvent FCellTexts;
};

} // namespace orvane
