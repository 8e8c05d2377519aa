#include "app/pictures.h"
#include "app/run_torvane.h"
#include "foundation/qt/message_box_sink.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Torvane"));
    // Every window without an icon of its own, the document windows among them.
    QApplication::setWindowIcon(ProgramIcon());

    // Installed before the application object, so that what it reports or asks
    // while it starts reaches the user; the boxes get the main window as their
    // parent once there is one, and lose it before it goes.
    CMessageBoxSink sink;
    SetMessageSink(&sink);
    const int result = RunTorvane(&sink);
    SetMessageSink(nullptr);
    return result;
}
