#pragma once
// A settings file of its own for each test, in a scratch folder that is
// removed afterwards.
#include "foundation/settings_store.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/')
                c = '_';
        m_Dir = std::filesystem::temp_directory_path() / ("torvane-settings-" + std::to_string(::getpid())) /
                name;
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(m_Dir, ec);
    }

    std::filesystem::path File() const { return m_Dir / "settings.ini"; }
    // A settings path that can never be written: its folder is a file.
    std::filesystem::path UnwritableFile() const
    {
        const auto blocker = m_Dir / "not-a-folder";
        std::ofstream(blocker) << "x";
        return blocker / "settings.ini";
    }

    std::string FileText() const
    {
        std::ifstream in(File(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void WriteFileText(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }

    std::filesystem::path m_Dir;
};
