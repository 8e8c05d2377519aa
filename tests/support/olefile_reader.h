#pragma once
// Our comparison and configuration files as another reader of compound files
// sees them: python3-olefile, which the test dependencies install.
#include <QByteArray>
#include <QLatin1Char>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QStringLiteral>

struct OLEFILE_VIEW {
    bool read = false;               // the reader ran and opened the file
    QStringList elements;            // every storage and stream, "/"-joined paths, sorted
    QMap<QString, QByteArray> bytes; // the streams asked for
};

inline OLEFILE_VIEW ReadWithOlefile(const QString& path, const QStringList& streams)
{
    static const char* const script =
        "import sys, olefile\n"
        "o = olefile.OleFileIO(sys.argv[1])\n"
        "entries = set()\n"
        "for p in o.listdir(streams=True, storages=True):\n"
        "    entries.add('/'.join(p))\n"
        "print('|'.join(sorted(entries)))\n"
        "for name in sys.argv[2:]:\n"
        "    print(o.openstream(name).read().hex() if o.exists(name) else '-')\n";
    OLEFILE_VIEW view;
    QByteArray output;
    // Debian's own Python first: a Python of the user's (pyenv and the like)
    // may lack the package.
    for (const char* candidate : {"/usr/bin/python3", "python3"}) {
        QProcess python;
        python.start(QString::fromLatin1(candidate),
                     QStringList{QStringLiteral("-c"), QString::fromLatin1(script), path} + streams);
        if (python.waitForFinished(30000) && python.exitStatus() == QProcess::NormalExit &&
            python.exitCode() == 0) {
            output = python.readAllStandardOutput();
            break;
        }
    }
    const QList<QByteArray> lines = output.split('\n');
    if (lines.size() < streams.size() + 1)
        return view;
    view.read = true;
    view.elements = QString::fromUtf8(lines[0]).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < streams.size(); ++i)
        view.bytes[streams[i]] = QByteArray::fromHex(lines[i + 1]);
    return view;
}
