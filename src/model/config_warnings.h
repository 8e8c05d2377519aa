#pragma once
// The advisory notes of one configuration: rules of thumb that a complete
// configuration may break (too little gradeability or startability, engine
// speeds too high or too low in top gear, a transmission that does not suit
// the engine), each note with the string-table id of a hint that suggests a
// remedy. The notes are formatted in the current user's units when the rules
// run; hints are loaded only when asked for. A value type.
#include <cstdint>
#include <string>
#include <vector>

class CConfig;

class CConfigWarnings {
public:
    // Empties the notes and runs the rules, in the order engine speeds,
    // transmission, power at the speed limit, startability, gradeability and
    // downshift spread. No configuration, or an incomplete one, has no notes.
    void Update(const CConfig* config);

    int GetCount() const { return static_cast<int>(m_Warnings.size()); }
    // The text of note index; empty for an index outside the notes.
    std::string GetWarning(int index) const;
    // The hint of note index from the string table; empty for an index outside
    // the notes. Throws as LoadStringOrThrow for a hint the table lacks.
    std::string GetHint(int index) const;

    // The rule groups, each adding its notes in order (Update runs them).
    void CheckEngineSpeed(const CConfig& config);
    void CheckTopGearRpm(const CConfig& config, double rpm);
    void CheckTransmission(const CConfig& config);
    void CheckStartability(const CConfig& config);
    void CheckGradeability(const CConfig& config);

    std::vector<std::string> m_Warnings;
    std::vector<std::uint16_t> m_HintIds; // parallel to m_Warnings

private:
    void add(std::string text, std::uint16_t hintId);
};
