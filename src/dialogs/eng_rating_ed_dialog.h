#pragma once
// "Engine Rating Editor": one engine record's fields in the user's units, its
// vehicle types and flags, and "R&ating..." for its power curve. The values
// and checks are CEngineRatingValues'; this binds them to the controls. In
// view mode every input but Cancel is disabled. OK hands the rating to the
// caller's store, which writes the table: the editor stays open, with what
// the user typed, when the store refuses it.
#include "dialogs/values/engine_rating_values.h"

#include <QDialog>

#include <functional>
#include <map>
#include <optional>

class CEngineDataFile;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CEngRatingEdDlg : public QDialog {
    Q_OBJECT
public:
    // Anything but Stored keeps the editor open; IdTaken puts the focus on
    // the VELTA Id. The store may give the rating another id (the one
    // proposed was taken meanwhile).
    using StoreRating = std::function<RatingStore(CEngineRating&)>;

    // The engine record with that id loaded from the table (a message and an
    // empty editor when it is not there, or when no id is given).
    CEngRatingEdDlg(RatingEditMode mode, std::optional<std::uint16_t> engineId,
                    const CEngineDataFile& engines, StoreRating store, QWidget* parent = nullptr);
    ~CEngRatingEdDlg() override;

    const CEngineRatingValues& Values() const { return m_Values; }
    RatingEditMode Mode() const { return m_Mode; }
    QWidget* Field(RatingField field) const;
    QPushButton* OkButton() const { return m_Ok; }
    QPushButton* CancelButton() const { return m_Cancel; }
    QPushButton* RatingButton() const { return m_CurveButton; }
    QLabel* UnitLabel(RatingField field) const;

    void accept() override;

private:
    void build();
    void showFields(const RATING_FIELDS& fields);
    RATING_FIELDS fields() const;
    void onDualPower();
    void onRating();

    RatingEditMode m_Mode;
    CEngineRatingValues m_Values;
    StoreRating m_Store;
    std::map<RatingField, QWidget*> m_Fields;
    std::map<RatingField, QLabel*> m_Units;
    QLineEdit *m_EngineId = nullptr, *m_CurveNumber = nullptr, *m_FuelMap = nullptr, *m_Model = nullptr,
              *m_Year = nullptr, *m_CertCode = nullptr, *m_Inertia = nullptr, *m_RatedPower = nullptr,
              *m_PeakTorque = nullptr, *m_T800Torque = nullptr, *m_RatedRpm = nullptr,
              *m_MinPeakRpm = nullptr, *m_MaxPeakRpm = nullptr, *m_DualPower = nullptr, *m_DualRpm = nullptr;
    QComboBox *m_Rating = nullptr, *m_Cert = nullptr, *m_FuelType = nullptr;
    QCheckBox *m_btnDualPower = nullptr, *m_btnCruiseOnly = nullptr, *m_Truck = nullptr, *m_Transit = nullptr,
              *m_Coach = nullptr, *m_FireTruck = nullptr;
    QPushButton *m_CurveButton = nullptr, *m_Ok = nullptr, *m_Cancel = nullptr;
};
