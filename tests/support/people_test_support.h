#pragma once
// What the tests of the user and customer dialogs share: a scratch user
// folder holding the people fixtures (tests/people/fixtures), the
// address, user and customer tables loaded from it, a dump of both their
// memory and their files, a message sink whose questions the test answers,
// and a Details editor that answers with scripted values.
#include "datafiles/address_data_file.h"
#include "datafiles/customer_data_file.h"
#include "datafiles/data_file.h"
#include "datafiles/user_data_file.h"
#include "foundation/message_sink.h"
#include "people/accounts/user_details.h"

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// Records every message; answers each question with the next scripted
// answer, or with its default button when none is left.
class CAnsweringSink : public CMessageSink {
public:
    CAnsweringSink() : m_Previous(&GetMessageSink()) { SetMessageSink(this); }
    ~CAnsweringSink() override { SetMessageSink(m_Previous); }
    CAnsweringSink(const CAnsweringSink&) = delete;
    CAnsweringSink& operator=(const CAnsweringSink&) = delete;

    int Show(const std::string& text, unsigned flags, unsigned helpId) override
    {
        m_Messages.push_back({text, flags, helpId, {}});
        if ((flags & MB_BUTTONMASK) == MB_OK || m_Answers.empty())
            return DefaultMessageBoxResult(flags);
        const int answer = m_Answers.front();
        m_Answers.pop_front();
        return answer;
    }

    void Answer(int answer) { m_Answers.push_back(answer); }
    const std::vector<CRecordingMessageSink::Entry>& Messages() const { return m_Messages; }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& message : m_Messages)
            texts.push_back(message.text);
        return texts;
    }
    void Clear() { m_Messages.clear(); }

private:
    CMessageSink* m_Previous;
    std::vector<CRecordingMessageSink::Entry> m_Messages;
    std::deque<int> m_Answers;
};

// A Details dialog that the test fills in: each Edit takes the next scripted
// change of the preset details, or cancels when none is left. It keeps what
// it was preset with.
class CScriptedDetails : public CDetailsEditor {
public:
    using Change = std::function<void(CUserDetails&)>;

    void Then(Change change) { m_Changes.push_back(std::move(change)); }
    bool Edit(CUserDetails& details) override
    {
        m_Presets.push_back(details);
        if (m_Changes.empty())
            return false;
        m_Changes.front()(details);
        m_Changes.pop_front();
        return true;
    }
    const std::vector<CUserDetails>& Presets() const { return m_Presets; }

private:
    std::deque<Change> m_Changes;
    std::vector<CUserDetails> m_Presets;
};

inline CAddress MakeAddress(const std::string& company, const std::string& city)
{
    CAddress address;
    address.m_Lines = {company, "1 New St", "", city, "", "IA", "50010", "555-0199"};
    return address;
}

// A change of the details to name, title and an address of company.
inline CScriptedDetails::Change Enter(const std::string& name, const std::string& title,
                                      const std::string& company)
{
    return [=](CUserDetails& details) {
        details.m_Name = name;
        details.m_Title = title;
        details.m_Address = MakeAddress(company, "Ames");
    };
}

class CPeopleFolder {
public:
    CPeopleFolder()
    {
        m_Root = std::filesystem::temp_directory_path() / ("torvane-people-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_Root);
        std::filesystem::create_directories(m_Root / "data");
        std::filesystem::create_directories(UserDir());
        m_Folders.dataFolder = (m_Root / "data").string();
        m_Folders.userFolder = UserDir().string();
        m_Folders.installParent = m_Root.string() + "/";
        CDataFile::SetDefaultFolders(&m_Folders);
        for (const char* file : {"AddressU.csv", "UserU.csv", "CustomerU.csv"})
            std::filesystem::copy_file(std::filesystem::path(TORVANE_TESTS_DIR) / "people/fixtures" / file,
                                       UserDir() / file);
        m_Addresses = std::make_unique<CAddressDataFile>();
        m_Users = std::make_unique<CUserDataFile>();
        m_Customers = std::make_unique<CCustomerDataFile>();
        m_Loaded = m_Addresses->Load() == 0 && m_Users->Load() == 0 && m_Customers->Load() == 0;
        // The files as the program writes them, so that a table put back
        // after a failed save can be compared byte for byte.
        m_Loaded = m_Loaded && m_Addresses->WriteBinaryFile() == 0 && m_Users->WriteBinaryFile() == 0 &&
                   m_Customers->WriteBinaryFile() == 0;
    }
    ~CPeopleFolder()
    {
        CDataFile::SetWriteFaultForTests({});
        m_Customers.reset();
        m_Users.reset();
        m_Addresses.reset();
        CDataFile::SetDefaultFolders(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }
    CPeopleFolder(const CPeopleFolder&) = delete;
    CPeopleFolder& operator=(const CPeopleFolder&) = delete;

    bool Loaded() const { return m_Loaded; }
    std::filesystem::path UserDir() const { return m_Root / "user"; }
    CAddressDataFile& Addresses() { return *m_Addresses; }
    CUserDataFile& Users() { return *m_Users; }
    CCustomerDataFile& Customers() { return *m_Customers; }

    // Every write of that file (a name in the user folder) fails from now on,
    // leaving the file as it was; empty: none fails.
    static void FailWritesOf(const std::string& file)
    {
        if (file.empty()) {
            CDataFile::SetWriteFaultForTests({});
            return;
        }
        CDataFile::SetWriteFaultForTests(
            [file](const std::string& path) { return std::filesystem::path(path).filename() == file; });
    }

    // The three tables in memory, field by field, and their six files.
    std::vector<std::string> State() const
    {
        std::vector<std::string> out;
        CAddressData a;
        for (int i = 0; m_Addresses->GetRecord(a, i) == 0; ++i)
            out.push_back("address " + std::to_string(a.m_AddressId) + "|" + a.m_CompanyName + "|" +
                          a.m_Line1 + "|" + a.m_Line2 + "|" + a.m_City + "|" + a.m_State + "|" + a.m_Zip +
                          "|" + a.m_PhoneNumber);
        CUserData u;
        for (int i = 0; m_Users->GetRecord(u, i) == 0; ++i)
            out.push_back("user " + u.m_Name + "|" + u.m_Title + "|" + std::to_string(u.m_AddressId) + "|" +
                          std::to_string(u.m_Units.AreaUnit) + std::to_string(u.m_Units.TemperatureUnit) +
                          "|" + std::to_string(u.m_EnableWelcome));
        CCustomerData c;
        for (int i = 0; m_Customers->GetRecord(c, i) == 0; ++i)
            out.push_back("customer " + c.m_Name + "|" + c.m_Title + "|" + std::to_string(c.m_AddressId));
        for (const char* file :
             {"AddressU.csv", "AddressU.dat", "UserU.csv", "UserU.dat", "CustomerU.csv", "CustomerU.dat"}) {
            std::ifstream in(UserDir() / file, std::ios::binary);
            out.push_back(std::string(file) + ": " +
                          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        }
        return out;
    }

private:
    std::filesystem::path m_Root;
    DATA_FOLDERS m_Folders;
    std::unique_ptr<CAddressDataFile> m_Addresses;
    std::unique_ptr<CUserDataFile> m_Users;
    std::unique_ptr<CCustomerDataFile> m_Customers;
    bool m_Loaded = false;
};
