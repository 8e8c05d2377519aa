#include "app/main_frame.h"
#include "foundation/qt/message_box_sink.h"
#include "foundation/settings_store.h"
#include "foundation/services.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Torvane"));

    CSettingsStore settings;
    CServiceContext services;
    services.settings = &settings;
    CScopedServiceContext scopedServices(services);

    CMessageBoxSink sink;
    SetMessageSink(&sink);

    CMainFrame frame;
    sink.SetParent(&frame);
    frame.showMaximized();
    const int result = QApplication::exec();
    SetMessageSink(nullptr);
    return result;
}
