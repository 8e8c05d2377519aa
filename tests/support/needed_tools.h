#pragma once
// Some checks read a printed PDF back through poppler's command-line tools;
// where CI runs, a missing one fails the check (runs_in_ci.h).
#include "runs_in_ci.h"

#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

#include <initializer_list>

// Why the programs cannot run here, or an empty text when they all can.
inline QString MissingTools(std::initializer_list<const char*> programs)
{
    QStringList missing;
    for (const char* program : programs)
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            missing << QString::fromLatin1(program);
    if (missing.isEmpty())
        return {};
    return missing.join(QStringLiteral(", ")) +
           QStringLiteral(" not found on PATH: install poppler-utils (tools/install-deps.sh does)");
}

// Fails (in CI) or skips (elsewhere) the current case unless every program
// named is on PATH. A macro because QFAIL and QSKIP leave the test function.
#define REQUIRE_TOOLS(...)                                                                                   \
    do {                                                                                                     \
        const QString missingTools_ = MissingTools({__VA_ARGS__});                                           \
        if (!missingTools_.isEmpty()) {                                                                      \
            if (RunsInCi())                                                                                  \
                QFAIL(qPrintable(missingTools_));                                                            \
            QSKIP(qPrintable(missingTools_));                                                                \
        }                                                                                                    \
    } while (false)
