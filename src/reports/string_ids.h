#pragma once
// The identifiers of the views' and report pages' texts by name, one IDS_
// constant each, made from the strings*.inc files of this folder, where each
// text and its name are written once.
#include "foundation/format_id.h"

#define TEXT(name, identifier, text) inline constexpr unsigned name = identifier;
#define FORMAT(name, identifier, text) inline constexpr FormatId name{identifier};
#include "reports/strings.inc"
#include "reports/strings_charts.inc"
#include "reports/strings_comparison.inc"
#include "reports/strings_converter.inc"
#include "reports/strings_engineering.inc"
#include "reports/strings_letter.inc"
#include "reports/strings_printing.inc"
#include "reports/strings_results.inc"
#include "reports/strings_summary.inc"
#include "reports/strings_tables.inc"
#include "reports/strings_worksheet.inc"
#undef FORMAT
#undef TEXT
