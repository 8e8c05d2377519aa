#pragma once
// What the driveline dialog holds and decides, without any window: the
// drivelines of the table grouped by maker, the rows of one maker with their
// maximum torque in the user's unit, and the driveline chosen.
// CDrivelineDlg binds its controls to one of these.
#include "datafiles/driveline_data.h"
#include "foundation/unit_settings.h"

#include <map>
#include <string>
#include <vector>

struct DRIVELINE_ROW {
    std::string model;
    std::string torque;
    // The row's own record: two drivelines of one name stay apart.
    CDrivelineData record;
};

class CDrivelineValues {
public:
    explicit CDrivelineValues(const CUnitSettings& units = {}) : units(units) {}

    // Groups the records by maker, each maker's in table order.
    void Build(const std::vector<CDrivelineData>& records);
    // The makers in the order the list shows them; names differing only in
    // case stay apart.
    std::vector<std::string> Makers() const;
    // The maker to open on, by its whole name: the exact name, else the same
    // name ignoring case; an empty name looks for the default maker. -1 for
    // none.
    int FindMaker(const std::string& name) const;
    // The maker the dialog opens on: the held driveline's (FindMaker), else
    // the first, so that the list shows something whenever the table has a
    // driveline; -1 for an empty table.
    int OpeningMaker() const;
    // The maker's drivelines, last in the table first; none for an unknown
    // maker.
    std::vector<DRIVELINE_ROW> Rows(const std::string& maker) const;
    // The row of the held driveline (its model and torque, else its model)
    // among rows, else 0; -1 for no row.
    int FindRow(const std::vector<DRIVELINE_ROW>& rows) const;
    // The row the dialog opens on: FindRow's, but a held driveline that the
    // rows leave out stays, with no row chosen (-1), until the user picks
    // one; unlisted then.
    int OpeningRow(const std::vector<DRIVELINE_ROW>& rows);
    // "Current: Spicer SPL250 (not in this list)" while the held driveline
    // is kept so; else empty.
    std::string UnlistedNote() const;
    // The check of Apply and OK: "Please select a driveline." while none is
    // held, else empty.
    std::string Validate() const;
    // "Max Torque (Nm)".
    std::string TorqueHeading() const;
    // The torque in the user's unit, cut to a whole number.
    static std::string TorqueText(double mdtLbFt, double factor);

    CUnitSettings units;
    CDrivelineData driveline;
    bool unlisted = false;

private:
    std::map<std::string, std::vector<CDrivelineData>> m_Makers;
};
