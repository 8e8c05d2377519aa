#pragma once
// What the axle data browser and editor hold and decide, without any window:
// the makers of the axle table, the ratios of the chosen maker and drive type
// (each row keeping its record's exact ratio, however the list rounds it),
// and the edited record with its checks. CAxleSelDialog and CAxleEdDialog
// bind their controls to these.
#include "datafiles/axle_data.h"
#include "dialogs/values/editor_results.h"

#include <string>
#include <vector>

class CAxleDataFile;

constexpr double AXLE_ED_RATIO_LOW = 1.0;
constexpr double AXLE_ED_RATIO_HIGH = 12.0;
constexpr int AXLE_ED_MAKER_LENGTH = 10;

class CAxleSelValues {
public:
    // Every maker once (letter case ignored), sorted as the list sorts them.
    static std::vector<std::string> Makers(const std::vector<CAxleData>& records);
    // "3.708"
    static std::string RatioText(double ratio);

    // The lists for a maker (empty: the first record's) and a drive type
    // index (-1: the first record's); the maker's ratios of the type in
    // table order. An empty table leaves both lists empty.
    void Fill(const std::vector<CAxleData>& records, std::string maker, int driveIndex);

    // The ratio row chosen (-1 none).
    void SelectRatio(int index) { ratioIndex = index; }
    double Ratio() const;
    bool HasRatios() const { return !ratios.empty(); }

    std::string DeleteQuestion() const;
    // Deletes the chosen ratio's record and saves: nothing, or the refusal.
    // The row goes only when the record went.
    EditorRefusal Delete(CAxleDataFile& table);

    std::vector<std::string> makers;
    int makerIndex = -1;
    std::vector<double> ratios; // exact, in list order
    int ratioIndex = -1;
    std::string maker;
    int driveIndex = 0; // 0 single, 1 tandem, 2 tridem, 3 quad
};

class CAxleEdValues {
public:
    enum class Mode { Add, Modify };
    CAxleEdValues(Mode mode, std::string maker, int driveIndex, double ratio);

    // The manufacturer: "Please enter a manufacturer." when there is none
    // (the browser lists the ratios by their makers), else empty.
    std::string CheckMaker() const;
    // The ratio as its field shows it: a prompt when it is not a number
    // within 1..12, else empty.
    std::string CheckRatio() const;
    // OK: the manufacturer and the ratio checked, then the record added or
    // changed and saved. Nothing, or the refusal (the table unchanged, a
    // failed save included).
    EditorRefusal Accept(CAxleDataFile& table);

    Mode mode;
    std::string maker;
    int driveIndex = 0;
    std::string ratioText;

private:
    CAxleData m_Key;
};
