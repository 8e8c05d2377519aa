#include "app/run_torvane.h"

#include "app/main_frame.h"
#include "app/torvane_app.h"
#include "foundation/qt/message_box_sink.h"

#include <QApplication>

#include <cstdlib>

int RunTorvane(CMessageBoxSink* boxes)
{
    CTorvaneApp torvane;
    if (torvane.DataFilesLoadMask() != 0)
        return EXIT_FAILURE;
    CMainFrame frame;
    torvane.SetMainWindow(&frame, frame.MdiArea());
    if (boxes)
        boxes->SetParent(&frame);
    frame.showMaximized();
    const int result = QApplication::exec();
    if (boxes)
        boxes->SetParent(nullptr);
    return result;
}
