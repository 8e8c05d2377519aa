#pragma once
// What a chart fills itself from, said once for every chart. A chart of a
// configuration reads its configuration document, shows the wait cursor while
// it fills, and takes a steady-state result's cached table after the passes
// that every display runs before it draws (notes and units, in the current
// user's units), so that the chart plots what the result's table window
// shows. A chart of a run reads the run's finished data. Drawn for any other
// document, a chart keeps what it has.
#include "documents/config_doc.h"
#include "performance/result_tables.h"
#include "uikit/wait_cursor.h"

#include <optional>

class CSimData;
class CTorvaneDoc;

class CConfigChartSource {
public:
    // The wait cursor shows from here to the end of the object's scope, and
    // only for a configuration document.
    explicit CConfigChartSource(CTorvaneDoc* document);
    CConfigChartSource(const CConfigChartSource&) = delete;
    CConfigChartSource& operator=(const CConfigChartSource&) = delete;

    // Whether the document is a configuration's; Document and Config only then.
    explicit operator bool() const { return m_Document != nullptr; }
    CConfigDoc& Document() const { return *m_Document; }
    const CConfig& Config() const { return m_Document->GetConfig(); }

    // The configuration's table of a steady-state result, ready for display;
    // null for another document, or when the configuration has no such table.
    template <class TTable> TTable* PreparedTable(ResultType type) const
    {
        if (!m_Document)
            return nullptr;
        auto* table = dynamic_cast<TTable*>(m_Document->GetResults().GetResultTable(type));
        if (table)
            PrepareResultTable(*table, m_Document->GetConfig());
        return table;
    }

private:
    CConfigDoc* m_Document;
    std::optional<CWaitCursor> m_Wait;
};

// The data of a run's finished simulation; null for a document that is no
// run's, or whose run has not finished.
const CSimData* FinishedRun(const CTorvaneDoc* document);
