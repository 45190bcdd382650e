// The sort order of the findings pages without comparing texts on every sort: the file name,
// context and message of each finding are ranked once per list of findings, so that a sort
// (each filter keystroke) compares integers and yields exactly the order of CompareFindings.
#pragma once

#include "findings/Findings.h"

#include <vector>

namespace orvane {

class TFindingOrder {
public:
    // Forgets the ranks; call whenever the findings list was cleared or refilled.
    void Reset();

    // Sorts indices (positions in findings) as CompareFindings with column and descending
    // orders the findings they name. Rows that compare equal may come in any order.
    void Sort(const TFindingList& findings, std::vector<int>& indices, int column, bool descending);

private:
    // Rank of each finding's text: equal texts (ASCII case folded) share a rank, and ranks
    // grow with CompareTextAscii.
    struct TRanks {
        std::vector<int> Values;
        bool Valid = false;
    };
    enum TTextColumn { tcFile, tcContext, tcMessage, TEXT_COLUMN_COUNT };

    const std::vector<int>& Ranks(const TFindingList& findings, TTextColumn column);

    TRanks FRanks[TEXT_COLUMN_COUNT];
    int FCount = -1; // findings ranked; a list of another size is ranked afresh
};

} // namespace orvane
