#pragma once
// What the tests of the driveline, tires, axles and accessories dialogs
// share: an application over small driveline, axle and tire tables written
// over a copy of the shipped data, a new configuration in it, the user's
// units switched for a while, and the prompts a recording sink took.
#include "documents/config_doc.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "model/config.h"

#include <QDialog>
#include <QMdiArea>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QWidget>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Two makers whose names begin alike, three drivelines of one maker, two of
// one name with different torques.
inline constexpr const char* FIXTURE_DRIVELINES = "Manufacturer, Model, MDT\n"
                                                  "Meritor,RPL 20,1650\n"
                                                  "Meritor,RPL 25,2000\n"
                                                  "Acme,A1,900\n"
                                                  "Acme,A2,1200\n"
                                                  "Acme,A3,1400\n"
                                                  "ABCD,X1,900\n"
                                                  "ABC,Y1,950\n"
                                                  "Twin,Same,1000\n"
                                                  "Twin,Same,2000\n";

// The house maker (with ALM) and another for single and tandem axles; the
// other maker has no tridem axles; one quad maker.
inline constexpr const char* FIXTURE_AXLES = "Manufacturer,NDriveAxles,Ratio\n"
                                             "Vnt_New,1,3.42\n"
                                             "Vnt_New,1,4.11\n"
                                             "Vnt_New,2,3.42\n"
                                             "Vnt_New,2,3.73\n"
                                             "Dana,2,3.55\n"
                                             "Dana,2,4.10\n"
                                             "Axlex,3,4.33\n"
                                             "Vnt_New,3,3.91\n"
                                             "Quadco,4,5.29\n";

// No wide base singles and no bias ply.
inline constexpr const char* FIXTURE_TIRES = "Type,Model,Size,LoadedRadius\n"
                                             "2,275/80R22.5,516,19.5\n"
                                             "2,295/75R22.5,514,19.6\n"
                                             "1,11R22.5,489,20\n"
                                             "4,FE 275,512,19.4\n";

class CComponentDialogFixture {
public:
    explicit CComponentDialogFixture(const std::string& name)
        : m_Folders(std::make_unique<CAppTestFolders>(name, CAppTestFolders::Data::Shipped))
    {
        write("Driveline.csv", FIXTURE_DRIVELINES);
        write("Axle.csv", FIXTURE_AXLES);
        write("Tire.csv", FIXTURE_TIRES);
        m_App = std::make_unique<CTorvaneApp>(CTorvaneApp::DataLoad::AtStartUp);
        m_Area.resize(900, 700);
        m_Area.show();
        m_App->SetMainWindow(&m_Area, &m_Area);
    }
    ~CComponentDialogFixture()
    {
        m_App.reset();
        m_Folders.reset();
    }

    CConfigDoc* NewConfiguration()
    {
        CloseConfiguration();
        m_Doc = m_App->NewConfiguration();
        return m_Doc;
    }
    void CloseConfiguration()
    {
        if (m_Doc) {
            m_Doc->SetModifiedFlag(false);
            m_Doc->OnCloseDocument();
        }
    }

private:
    void write(const char* file, const char* text)
    {
        std::ofstream out(m_Folders->Root() / "data" / file, std::ios::trunc);
        out << text;
    }

    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CTorvaneApp> m_App;
    QMdiArea m_Area;
    QPointer<CConfigDoc> m_Doc;
};

// Switches the user's units for the life of the object: 0 US, 1 metric.
class CUnitsFor {
public:
    explicit CUnitsFor(int preset) : m_Before(GetCurrentUser()->m_Units) { GetCurrentUser()->m_Units.SetPreset(preset); }
    ~CUnitsFor() { GetCurrentUser()->m_Units = m_Before; }

private:
    CUnitSettings m_Before;
};

inline std::vector<std::string> Prompts(const CScopedRecordingSink& sink)
{
    std::vector<std::string> shown;
    for (const auto& message : sink.Messages())
        shown.push_back(message.text);
    return shown;
}

// Shows the dialog and waits until it is active, as a user would find it.
inline void ShowActive(QWidget* dialog)
{
    dialog->show();
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog))
        qWarning("the dialog did not become active");
}

// Ends a modal dialog that a test step left open, so that a failed check
// inside the step cannot leave the test waiting for ever.
inline auto RejectAtEnd(QWidget* modal)
{
    return qScopeGuard([modal] {
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
            dialog->reject();
    });
}
