/*
 * Writes a small route network into a scratch folder, reads it into five table objects the fixture
 * owns, and lets a test make saving fail and look at what reached the disk. Routes and Paths give
 * out the live tables, so a test sees their current state without reading the files again. The
 * write fault is a static hook of the data files, not part of the fixture, so the destructor
 * clears it for whatever runs next. A separate helper walks the focus ring to list a dialog's tab
 * stops.
 */
#pragma once
// The route dialogs' tests: the small network of route_network_fixture.h in
// a scratch folder, with its five tables loaded.
#include "app_test_folders.h"

#include "simulation/route/route_network_fixture.h"

#include "datafiles/leg_data_file.h"
#include "datafiles/path_data_file.h"
#include "datafiles/route_category_data_file.h"
#include "datafiles/route_data_file.h"
#include "datafiles/route_node_data_file.h"
#include "simulation/route_builder.h"

#include "dialog_checks.h"

#include <QLabel>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CRouteDialogNetwork {
public:
    explicit CRouteDialogNetwork(const std::string& name) : m_Folders(name)
    {
        WriteRouteNetwork(m_Folders.Root() / "data", m_Folders.Root() / "user");
        Load();
    }
    ~CRouteDialogNetwork() { CDataFile::SetWriteFaultForTests({}); }

    // Replaces all five tables with new objects, so a reference taken from Routes or Paths before
    // a second call dangles after it.
    void Load()
    {
        m_Routes = std::make_unique<CRouteDataFile>();
        m_Legs = std::make_unique<CLegDataFile>();
        m_Paths = std::make_unique<CPathDataFile>();
        m_Nodes = std::make_unique<CRouteNodeDataFile>();
        m_Categories = std::make_unique<CRouteCategoryDataFile>();
        // The call stands before && so that each table is read even after another has failed. A
        // failure sticks: a later Load that succeeds does not set m_Loaded back to true.
        for (CDataFile* table : std::vector<CDataFile*>{m_Routes.get(), m_Legs.get(), m_Paths.get(),
                                                        m_Nodes.get(), m_Categories.get()})
            m_Loaded = table->Load() == 0 && m_Loaded;
    }
    bool Loaded() const { return m_Loaded; }
    ROUTE_NETWORK Network() const { return {*m_Routes, *m_Legs, *m_Paths, *m_Nodes, *m_Categories}; }
    CRouteDataFile& Routes() const { return *m_Routes; }
    CPathDataFile& Paths() const { return *m_Paths; }

    // Every write into the user folder fails (a folder that cannot be written); false: none.
    void FailUserWrites(bool fail) const
    {
        if (!fail) {
            CDataFile::SetWriteFaultForTests({});
            return;
        }
        // A path fails when it begins with the user folder: with the root /tmp/n,
        // /tmp/n/user/Route Files/RouteU.csv fails and a path under /tmp/n/data does not. The
        // string is captured by value because the hook outlives this call.
        const std::string user = (m_Folders.Root() / "user").string();
        CDataFile::SetWriteFaultForTests(
            [user](const std::string& path) { return path.rfind(user, 0) == 0; });
    }

    // One of the user's route files (RouteU.csv).
    std::filesystem::path UserFile(const std::string& name) const
    {
        return m_Folders.Root() / "user" / "Route Files" / name;
    }
    // The user's route files as they are on the disk.
    std::vector<std::string> UserFiles() const
    {
        // A file that cannot be opened gives its name with no text after it, so a missing file and
        // an empty one look alike here.
        std::vector<std::string> out;
        for (const char* file : {"RouteU.csv", "RouteU.dat", "PathU.csv", "PathU.dat"}) {
            std::ifstream in(UserFile(file), std::ios::binary);
            out.push_back(std::string(file) + ": " +
                          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        }
        return out;
    }

private:
    // Declared before the tables, so it is built before them and destroyed after them.
    CAppTestFolders m_Folders;
    bool m_Loaded = true;
    std::unique_ptr<CRouteDataFile> m_Routes;
    std::unique_ptr<CLegDataFile> m_Legs;
    std::unique_ptr<CPathDataFile> m_Paths;
    std::unique_ptr<CRouteNodeDataFile> m_Nodes;
    std::unique_ptr<CRouteCategoryDataFile> m_Categories;
};

// The widgets in the dialog's tab order, from first on.
inline std::vector<QWidget*> RouteDialogTabChain(QWidget* first, std::size_t count)
{
    // The first widget goes in without a check of its focus policy, even for a count of 0.
    std::vector<QWidget*> chain{first};
    QWidget* w = first;
    while (chain.size() < count) {
        w = w->nextInFocusChain();
        // The focus chain is a ring, so coming back to first ends the walk: asked for 5 where
        // first and two others take Tab, the result holds 3.
        if (w == first)
            break;
        if (w->focusPolicy() & Qt::TabFocus)
            chain.push_back(w);
    }
    return chain;
}
