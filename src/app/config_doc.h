#pragma once
// The document of one vehicle configuration: it owns the configuration and
// hands out its components; the rest of the program reads a document's
// configuration through these getters. At most four are open at a time (the
// application's new and open commands keep the limit with the count it keeps
// up to date as they close).
#include "app/torvane_doc.h"

#include <QPointer>

#include <cstdint>
#include <memory>

class CAccessories;
class CApplication;
class CAxles;
class CConfig;
class CDrivelineData;
class CEngine;
class CTires;
class CTransmission;

class CConfigDoc : public CTorvaneDoc {
    Q_OBJECT
public:
    // A default configuration.
    CConfigDoc();
    ~CConfigDoc() override;

    CConfig& GetConfig() { return *m_pConfig; }
    const CConfig& GetConfig() const { return *m_pConfig; }

    // The components inside the configuration, not copies.
    CApplication& GetApplication();
    CEngine& GetEngine();
    CTransmission& GetTransmission();
    CTires& GetTires();
    CAxles& GetAxles();
    CAccessories& GetAccessories();
    // A copy of the driveline record.
    CDrivelineData GetDriveline() const;
    // The status of component 0..6 (application, engine, transmission,
    // driveline, tires, axles, accessories): 0 not set, 1 set, 2 flagged.
    std::int32_t GetComponentStatus(int index) const;

    // The results document of the configuration's last run; null when there is
    // none (or it has closed).
    CTorvaneDoc* GetResultsDoc() const { return m_pResultsDoc; }
    void SetResultsDoc(CTorvaneDoc* document) { m_pResultsDoc = document; }

    // The other configurations are asked to save their changes, then the
    // component statuses start over: only the accessories are set.
    bool OnNewDocument() override;
    // Also recounts the application's open configurations.
    void OnCloseDocument() override;
    // All seven components set.
    bool IsConfigComplete() const override;

private:
    std::unique_ptr<CConfig> m_pConfig;
    QPointer<CTorvaneDoc> m_pResultsDoc;
};
