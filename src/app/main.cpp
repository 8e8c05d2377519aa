#include "app/main_frame.h"
#include "app/torvane_app.h"
#include "foundation/qt/message_box_sink.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Torvane"));

    // Installed before the application object, so that what it reports or asks
    // while it starts reaches the user; the boxes get the main window as their
    // parent once there is one, and lose it before it goes.
    CMessageBoxSink sink;
    SetMessageSink(&sink);
    int result = 0;
    {
        CTorvaneApp torvane;
        if (torvane.DataFilesLoadMask() != 0) {
            SetMessageSink(nullptr);
            return EXIT_FAILURE;
        }
        CMainFrame frame;
        sink.SetParent(&frame);
        frame.showMaximized();
        result = QApplication::exec();
        sink.SetParent(nullptr);
    }
    SetMessageSink(nullptr);
    return result;
}
