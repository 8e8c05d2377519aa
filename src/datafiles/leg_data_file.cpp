/*
 * Loads the leg table and then checks the segment file name of each leg.
 */
#include "datafiles/leg_data_file.h"

#include "datafiles/route_file_messages.h"
#include "datafiles/segment_data_file.h"
#include "datafiles/table_data_file_impl.h"

int CLegDataFile::Load()
{
    // Name problems are only reported and leave this result unchanged, so one bad name does not
    // fail the load.
    const int result = CRouteTableDataFile::Load();
    for (const auto& leg : m_MasterList)
        if (leg)
            if (const std::string problem = CSegmentDataFile::LegFileNameProblem(leg->m_LegFileName);
                !problem.empty())
                ReportProblem(ProblemText(LegContextText(leg->m_LegId), problem));
    return result;
}

template class CRecordTable<CLegData>;
template class CTableDataFile<CLegData>;
template class CRouteTableDataFile<CLegData>;
