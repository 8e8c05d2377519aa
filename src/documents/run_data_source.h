#pragma once
// What the views of a simulation run need of the document that holds the
// run: its data, with the result tables the run completed and converted when
// it finished. The results document implements it.
class CSimData;

class CRunDataSource {
public:
    virtual ~CRunDataSource() = default;
    // The run's data; none only while the document is being torn down.
    virtual CSimData* GetSimData() = 0;
};
