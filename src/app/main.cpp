#include "app/pictures.h"
#include "app/rules/startup_probe.h"
#include "app/run_torvane.h"
#include "foundation/message_sink.h"
#include "foundation/standard_descriptors.h"
#include "people/accounts/access_code_setup.h"
#include "people/qt_key_derivation.h"
#include "uikit/message_box_sink.h"

#include <QApplication>

#include <iostream>
#include <optional>
#include <string_view>

#include <unistd.h>

namespace {

std::optional<AccessCodeSetupMode> accessCodeSetupMode(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--set-access-codes")
            return AccessCodeSetupMode::Always;
        if (argument == "--set-access-codes-if-missing")
            return AccessCodeSetupMode::IfMissing;
    }
    return std::nullopt;
}

// A probed start has nobody to answer a box: each message goes to standard
// error and is answered as Enter would answer it, so that a start that fails
// ends and says why.
class CStandardErrorSink : public CRecordingMessageSink {
public:
    int Show(const std::string& text, unsigned flags, unsigned helpId) override
    {
        std::cerr << text << '\n';
        return CRecordingMessageSink::Show(text, flags, helpId);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    // Before anything is opened: a save's file must never become standard
    // error. One that cannot be opened leaves nothing better to do than go on.
    static_cast<void>(OpenClosedStandardDescriptors());
    // Setting the access codes is a terminal dialogue before anything else:
    // no window, no data load, and it works without a display.
    if (const auto mode = accessCodeSetupMode(argc, argv)) {
        const CQtKeyDerivation derivation;
        return RunAccessCodeSetup(*mode, CAccessCodes::InstallationFile(), derivation, std::cin, std::cout,
                                  ::isatty(STDIN_FILENO) != 0);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    // No display name: the platform would add it to every window's title,
    // after the main window's own "Torvane - " once more.
    // Every window without an icon of its own, the document windows among them.
    QApplication::setWindowIcon(ProgramIcon());

    // Installed before the application object, so that what it reports or asks
    // while it starts reaches the user; the boxes get the main window as their
    // parent once there is one, and lose it before it goes.
    CMessageBoxSink sink;
    CStandardErrorSink probeSink;
    TORVANE_RUN run;
    if (CStartupProbe::Get().IsActive()) {
        SetMessageSink(&probeSink);
    } else {
        SetMessageSink(&sink);
        run.boxes = &sink;
    }
    // The one document the command line may name: the whole of what follows
    // the program's name, quotes taken off, as a file manager passes it.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        QString file = arguments.mid(1).join(QLatin1Char(' '));
        if (file.size() >= 2 && file.startsWith(QLatin1Char('"')) && file.endsWith(QLatin1Char('"')))
            file = file.mid(1, file.size() - 2);
        run.file = file.toStdString();
    }
    const int result = RunTorvane(run);
    SetMessageSink(nullptr);
    return result;
}
