#pragma once
// What a document of a finished simulation run lends its charts: the run's
// data, or none while it holds no finished run. The results document offers
// it; the simulation charts and the graph views ask for it.
class CSimData;

class CSimResultsSource {
public:
    virtual ~CSimResultsSource() = default;
    virtual const CSimData* GetFinishedSimData() const = 0;
};
