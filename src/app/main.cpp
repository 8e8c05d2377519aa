#include "app/main_frame.h"
#include "app/torvane_app.h"
#include "foundation/qt/message_box_sink.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Torvane"));

    CTorvaneApp torvane;

    CMessageBoxSink sink;
    SetMessageSink(&sink);

    CMainFrame frame;
    sink.SetParent(&frame);
    frame.showMaximized();
    const int result = QApplication::exec();
    SetMessageSink(nullptr);
    return result;
}
