#pragma once
// "Engine Configuration": the configuration's engine rating, chosen by rating
// type, year, engine type and rating among the engines suited to its vehicle
// type, and its vehicle speed limit. The values are CEngineValues', the
// chooser CEngineSelect's; this binds them to the controls. The document runs
// it as the engine's editor; its Apply and OK hand it back to the document.
#include "dialogs/component_dialog.h"
#include "dialogs/values/engine_values.h"
#include "documents/component_editors.h"
#include "model/engine_select.h"

#include <memory>

class CEngineSelectControls;
class QWidget;

namespace Ui {
class EngineDialog;
}

class CEngineDialog : public CComponentDialog, public CEngineEditor {
    Q_OBJECT
public:
    // The chooser starts at the configuration's engine, over the program's
    // engine tables.
    explicit CEngineDialog(const CEngine& engine, QWidget* parent = nullptr);
    ~CEngineDialog() override;

    void SetEngine(CConfigDoc& document, const CEngine& engine) override;
    void GetEngine(CEngine& engine) const override;
    std::uint16_t GetRatingId() const override { return m_Select->Current().ratingId; }
    bool IsCruiseRating() const override { return m_Select->Current().cruise; }
    std::string GetEngineModel() const override { return m_Select->Current().model; }
    std::uint16_t GetTorqueLimit() const override { return m_Values.torqueLimit; }
    std::uint16_t GetExemptGears() const override { return m_Values.exemptGears; }
    bool KeepsEngine() const override { return m_Select->IsUnlisted(); }
    bool Run() override { return runModal(); }

    const CEngineValues& Values() const { return m_Values; }
    const CEngineSelect& Select() const { return *m_Select; }
    const Ui::EngineDialog& Controls() const { return *m_Ui; }

protected:
    void initialise() override;
    [[nodiscard]] bool takeFields() override;
    void applyTo(CConfigDoc& document) override;

private:
    void showUnlistedNote();

    std::unique_ptr<Ui::EngineDialog> m_Ui;
    CEngineValues m_Values;
    std::unique_ptr<CEngineSelect> m_Select;
    CEngineSelectControls* m_Controls = nullptr;
};

// The engine's editor for the document's Engine command.
std::unique_ptr<CEngineEditor> MakeEngineDialog(const CEngine& engine, QWidget* parent);
