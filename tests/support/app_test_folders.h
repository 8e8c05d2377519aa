#pragma once
// The data and user folders of an application object under test: a scratch
// folder of the process's own, with an empty data folder or a copy of the
// shipped data, handed to every table for the life of the object.
#include "datafiles/data_file.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

class CAppTestFolders {
public:
    enum class Data { Empty, Shipped };

    explicit CAppTestFolders(const std::string& name, Data data = Data::Empty)
        : m_Root(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_Root);
        std::filesystem::create_directories(m_Root / "data");
        if (data == Data::Shipped)
            std::filesystem::copy(std::filesystem::path(TORVANE_SOURCE_DIR) / "data", m_Root / "data",
                                  std::filesystem::copy_options::recursive);
        m_Folders.dataFolder = (m_Root / "data").string();
        m_Folders.userFolder = (m_Root / "user").string();
        m_Folders.installParent = m_Root.string() + "/";
        CDataFile::SetDefaultFolders(&m_Folders);
    }

    ~CAppTestFolders()
    {
        CDataFile::SetDefaultFolders(nullptr);
        std::error_code error;
        std::filesystem::remove_all(m_Root, error);
    }

    CAppTestFolders(const CAppTestFolders&) = delete;
    CAppTestFolders& operator=(const CAppTestFolders&) = delete;

    const std::filesystem::path& Root() const { return m_Root; }

private:
    std::filesystem::path m_Root;
    DATA_FOLDERS m_Folders;
};
