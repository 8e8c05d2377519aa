#pragma once
// What the tests of the component dialogs share: the test host over a copy
// of the shipped data (with small driveline, axle and tire tables written
// over it where a test needs them), a new configuration in it, the
// program's component dialogs behind the configuration's commands, a dialog
// opened over the configuration as its command sets it up, the user's units
// switched for a while, and the prompts a recording sink took.
#include "app_test_folders.h"
#include "dialogs/component_dialog_factory.h"
#include "documents/app_seams.h"
#include "documents/config_doc.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "model/config.h"
#include "test_host.h"
#include "test_seams.h"

#include <QDialog>
#include <QMdiArea>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <type_traits>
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

// Shows the dialog and waits until it is active, as a user would find it.
inline void ShowActive(QWidget* dialog)
{
    dialog->show();
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog))
        qWarning("the dialog did not become active");
}

class CComponentDialogFixture {
public:
    // The component tables: the shipped ones, or the small driveline, axle
    // and tire tables above written over them.
    enum class Tables { Shipped, Small };

    CComponentDialogFixture(const std::string& name, Tables tables)
        : m_Folders(std::make_unique<CAppTestFolders>(name, CAppTestFolders::Data::Shipped))
    {
        if (tables == Tables::Small) {
            write("Driveline.csv", FIXTURE_DRIVELINES);
            write("Axle.csv", FIXTURE_AXLES);
            write("Tire.csv", FIXTURE_TIRES);
        }
        m_Host = std::make_unique<CTestHost>(CTestHost::DataLoad::AtStartUp);
        m_Area.resize(900, 700);
        m_Area.show();
        m_Host->SetMainWindow(&m_Area, &m_Area);
    }
    ~CComponentDialogFixture()
    {
        m_Host.reset();
        m_Folders.reset();
    }
    CComponentDialogFixture(const CComponentDialogFixture&) = delete;
    CComponentDialogFixture& operator=(const CComponentDialogFixture&) = delete;

    const std::filesystem::path& Root() const { return m_Folders->Root(); }

    // A new configuration in place of the one before, which closes.
    CConfigDoc* NewConfiguration()
    {
        CloseConfiguration();
        m_Doc = m_Host->NewConfiguration();
        return m_Doc;
    }
    void CloseConfiguration()
    {
        if (m_Doc) {
            m_Doc->SetModifiedFlag(false);
            m_Doc->OnCloseDocument();
        }
    }

    // The dialog over the configuration, given component as its command
    // gives it (set is the dialog's setter), shown and active.
    template <class Dialog, class Component>
    std::unique_ptr<Dialog> Open(std::unique_ptr<Dialog> dialog,
                                 void (Dialog::*set)(CConfigDoc&, const Component&),
                                 const std::type_identity_t<Component>& component)
    {
        ((*dialog).*set)(*m_Doc, component);
        ShowActive(dialog.get());
        return dialog;
    }

private:
    void write(const char* file, const char* text)
    {
        std::ofstream out(m_Folders->Root() / "data" / file, std::ios::trunc);
        out << text;
    }

    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CTestHost> m_Host;
    QMdiArea m_Area;
    QPointer<CConfigDoc> m_Doc;
};

// The program's component dialogs behind the configuration's component
// commands, over parent, for the life of the object.
class CComponentDialogsInstalled {
public:
    explicit CComponentDialogsInstalled(QWidget* parent = nullptr) : m_Dialogs(parent)
    {
        SetSeam(&CAppSeams::componentEditors, &m_Dialogs);
    }
    ~CComponentDialogsInstalled() { SetSeam(&CAppSeams::componentEditors, nullptr); }
    CComponentDialogsInstalled(const CComponentDialogsInstalled&) = delete;
    CComponentDialogsInstalled& operator=(const CComponentDialogsInstalled&) = delete;

private:
    CComponentDialogFactory m_Dialogs;
};

// Switches the user's units for the life of the object: 0 US, 1 metric.
class CUnitsFor {
public:
    explicit CUnitsFor(int preset) : m_Before(GetCurrentUser()->m_Units)
    {
        GetCurrentUser()->m_Units.SetPreset(preset);
    }
    ~CUnitsFor() { GetCurrentUser()->m_Units = m_Before; }

private:
    CUnitSettings m_Before;
};

// Switches the user's access level for the life of the object.
class CLevelFor {
public:
    explicit CLevelFor(AccessLevel level) : m_Before(GetCurrentUser()->GetAccessLevel())
    {
        GetCurrentUser()->SetAccessLevel(level);
    }
    ~CLevelFor() { GetCurrentUser()->SetAccessLevel(m_Before); }

private:
    AccessLevel m_Before;
};

inline std::vector<std::string> Prompts(const CScopedRecordingSink& sink)
{
    std::vector<std::string> shown;
    for (const auto& message : sink.Messages())
        shown.push_back(message.text);
    return shown;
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
