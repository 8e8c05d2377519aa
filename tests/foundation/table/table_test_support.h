#pragma once
// Builders of small tables for the table-model tests.
#include "foundation/data_table.h"
#include "foundation/recording_canvas.h"

#include <string>
#include <vector>

// A table of row headings only (no data columns): every line it draws is one
// text, so a page reads as the list of its lines. No heading lines.
inline void FillLinesOnlyTable(CDataTable& table, const std::vector<std::string>& rowHeadings)
{
    table.SetSize(static_cast<int>(rowHeadings.size()), 0);
    table.SetColumn(0, TABLE_COLUMN{{"", "", "", ""}, 6, 20, 0, TA_LEFT});
    table.m_nHeadingLines = 0;
    for (std::size_t r = 0; r < rowHeadings.size(); ++r)
        table.SetRowHeading(static_cast<int>(r), rowHeadings[r]);
}

// Row headings named prefix0, prefix1, ...
inline std::vector<std::string> NumberedRows(const std::string& prefix, int count)
{
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(prefix + std::to_string(i));
    return rows;
}

inline std::vector<std::string> Concat(std::vector<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline TABLE_PAGING Budgets(int first, int later)
{
    TABLE_PAGING paging;
    paging.nFirstPageLines = first;
    paging.nPageLines = later;
    return paging;
}

// Draws every page that CountPages reports on its own recording canvas and
// returns the texts of each page.
inline std::vector<std::vector<std::string>> DrawEveryPage(CDataTable& table, TABLE_PAGING& paging)
{
    const int pages = table.CountPages(paging);
    std::vector<std::vector<std::string>> result;
    for (int page = 1; page <= pages; ++page) {
        CRecordingCanvas canvas;
        table.DrawPage(&canvas, page, paging, CanvasRect{0, 0, 600, -1000}, 12, FontRole::Body,
                       FontRole::Heading);
        result.push_back(canvas.TextStrings());
    }
    return result;
}
