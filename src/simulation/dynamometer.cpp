/*
 * Replays one load profile on a list of engines and writes a text log for each when asked. Engines
 * and the profile's file name are collected first; nothing is read from disk until Run, which
 * loads the profile once and then prepares, replays and logs the engines one after another.
 * Results stay in the engine objects until Reset.
 */
#include "simulation/dynamometer.h"

#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"
#include "model/config_tables.h"
#include "simulation/dyno_log_file.h"
#include "simulation/string_ids.h"

#include <new>

CDynamometer::CDynamometer() : m_Tables(ProgramConfigTables().engine) {}

CDynamometer::CDynamometer(const CEngineTables& tables) : m_Tables(tables) {}

CDynamometer::~CDynamometer()
{
    Reset();
}

int CDynamometer::AddEngine(int engineId, const std::string& description)
{
    try {
        // If this throws, the list is unchanged, and the count below is raised only after success,
        // so the two stay equal.
        m_Engines.push_back(std::make_unique<CDynoEngine>(
            m_Tables, engineId, description.empty() ? std::to_string(engineId) : description));
    } catch (const std::bad_alloc&) {
        return -2;
    }
    ++m_EngineCount;
    return 0;
}

int CDynamometer::SetLoadProfileFile(const std::string& fileName)
{
    try {
        m_LoadProfile = std::make_unique<CDynoLoadProfile>(m_Tables);
        m_LoadProfile->m_FileName = fileName;
    } catch (const std::bad_alloc&) {
        // Leaves no half-made profile behind, so a later Run returns -3.
        m_LoadProfile.reset();
        return -2;
    }
    return 0;
}

int CDynamometer::Run()
{
    if (!m_LoadProfile)
        return -3;
    CDynoLoadProfile& profile = *m_LoadProfile;
    const int loaded = profile.Load();
    if (loaded != 0) {
        ShowMessage(profile.m_ErrorText, MB_OK);
        return loaded;
    }

    // The profile is shared: RunEngine overwrites the fuel and DEF of its items, so afterwards
    // they hold the figures of the last engine that computed them.
    for (const auto& engine : m_Engines) {
        // A failure is the engine's error, which the log and the report tell.
        static_cast<void>(engine->LoadEngine());

        CDynoLogFile log;
        if (m_GenerateLog) {
            if (log.Open(CDynoLogFile::LogPath(profile.m_FileName, engine->m_EngineId))) {
                log.Write("INPUTS:\n");
                log.Write(FormatC("Load Profile Filename = %s\n", profile.m_FileName.c_str()));
                log.Write(FormatC("Load Profile Description = %s\n", profile.m_Description.c_str()));
                log.Write(FormatC("Engine Id = %d\n", engine->m_EngineId));
                log.Write(FormatC("Engine Description = %s\n\n", engine->m_Description.c_str()));
            } else {
                ShowMessage(LoadStringOrThrow(IDS_DYNO_CANNOT_CREATE_LOG), MB_OK);
                // Turns logging off for the remaining engines too, so the message appears once;
                // the replay itself goes on.
                m_GenerateLog = false;
            }
        }

        if (!engine->m_Error)
            // As for LoadEngine: a failure sets the engine's error.
            static_cast<void>(profile.RunEngine(*engine, m_GenerateLog ? &log : nullptr));

        if (m_GenerateLog) {
            if (engine->m_Error)
                log.Write(engine->m_ErrorText + "\n");
            if (!log.Close()) {
                // The log never took its place: as good as not created.
                ShowMessage(LoadStringOrThrow(IDS_DYNO_CANNOT_CREATE_LOG), MB_OK);
                m_GenerateLog = false;
            }
        }
    }
    // Also returned when engines failed, so the caller must look at the error flag of each engine.
    return 0;
}

void CDynamometer::Reset()
{
    m_EngineCount = 0;
    // Logging has to be switched on again after a reset.
    m_GenerateLog = false;
    m_LoadProfile.reset();
    m_Engines.clear();
}
