#pragma once
// Component editors that open no dialog, installed as the application's for
// their life. A test derives from it and overrides the editors its cases
// drive; every other one is not there, and an auxiliary box keeps all its
// gear combinations.
#include "documents/component_editors.h"
#include "model/removed_gears_chooser.h"
#include "test_seams.h"

#include <memory>

class CNoComponentEditors : public CComponentEditors, public CRemovedGearsChooser {
public:
    CNoComponentEditors() { SetSeam(&CAppSeams::componentEditors, this); }
    ~CNoComponentEditors() override { SetSeam(&CAppSeams::componentEditors, nullptr); }
    CNoComponentEditors(const CNoComponentEditors&) = delete;
    CNoComponentEditors& operator=(const CNoComponentEditors&) = delete;

    std::unique_ptr<CApplicationEditor> MakeApplicationEditor() override { return nullptr; }
    std::unique_ptr<CEngineEditor> MakeEngineEditor(const CEngine&) override { return nullptr; }
    std::unique_ptr<CTransmissionEditor> MakeTransmissionEditor() override { return nullptr; }
    std::unique_ptr<CDrivelineEditor> MakeDrivelineEditor() override { return nullptr; }
    std::unique_ptr<CTiresEditor> MakeTiresEditor() override { return nullptr; }
    std::unique_ptr<CAxlesEditor> MakeAxlesEditor() override { return nullptr; }
    std::unique_ptr<CAccessoriesEditor> MakeAccessoriesEditor() override { return nullptr; }
    CRemovedGearsChooser& RemovedGearsChooser() override { return *this; }
    bool ChooseRemovedGears(const CTransmission&, RemovedGearMask&) override { return false; }
};
