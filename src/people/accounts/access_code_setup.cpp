#include "people/accounts/access_code_setup.h"

#include "foundation/settings_store.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <termios.h>
#include <unistd.h>

namespace {

constexpr std::array<const char*, 3> LEVEL_NAMES{"sales", "engineering", "administrator"};
constexpr std::array<int, 4> ENDING_SIGNALS{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

termios g_TypingTerminal; // the terminal's settings before the echo went off

extern "C" void restoreEchoAndEnd(int signal)
{
    // Only async-signal-safe calls here.
    ::tcsetattr(STDIN_FILENO, TCSANOW, &g_TypingTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Switches the echo of the terminal on standard input off for its lifetime.
// A user who gives up with Ctrl+C must not be left with a terminal that shows
// nothing they type, hence the signal handlers.
class CHiddenTyping {
public:
    explicit CHiddenTyping(bool hide)
    {
        if (!hide || ::tcgetattr(STDIN_FILENO, &g_TypingTerminal) != 0)
            return;
        for (std::size_t i = 0; i < ENDING_SIGNALS.size(); ++i) {
            struct sigaction action {};
            action.sa_handler = restoreEchoAndEnd;
            sigemptyset(&action.sa_mask);
            ::sigaction(ENDING_SIGNALS[i], &action, &m_Previous[i]);
        }
        termios quiet = g_TypingTerminal;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK);
        quiet.c_lflag |= ECHONL; // Enter still moves to the next line
        m_Active = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
        if (!m_Active)
            restoreHandlers();
    }
    ~CHiddenTyping()
    {
        if (!m_Active)
            return;
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_TypingTerminal);
        restoreHandlers();
    }
    CHiddenTyping(const CHiddenTyping&) = delete;
    CHiddenTyping& operator=(const CHiddenTyping&) = delete;

private:
    void restoreHandlers()
    {
        for (std::size_t i = 0; i < ENDING_SIGNALS.size(); ++i)
            ::sigaction(ENDING_SIGNALS[i], &m_Previous[i], nullptr);
    }

    bool m_Active = false;
    std::array<struct sigaction, ENDING_SIGNALS.size()> m_Previous{};
};

// One typed line without its line end; none when the input has ended.
[[nodiscard]] std::optional<std::string> readLine(std::istream& in)
{
    std::string line;
    if (!std::getline(in, line))
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// How long a new code must be, as the set-up tells it.
std::string lengthRule()
{
    return std::to_string(CAccessCodes::MIN_NEW_CODE_LENGTH) + " to " +
           std::to_string(CAccessCodes::MAX_CODE_LENGTH) + " characters";
}

// Whether a (UTF-8) code has a character that the login box counts twice:
// one of four bytes, beyond the Basic Multilingual Plane.
bool hasDoubleCharacter(std::string_view code)
{
    for (const char c : code) {
        if ((static_cast<unsigned char>(c) & 0xF8) == 0xF0)
            return true;
    }
    return false;
}

std::string doubleCharacterRule()
{
    return ", as the login box counts them: an emoji, or another character beyond the Basic Multilingual "
           "Plane, counts as two";
}

[[nodiscard]] int refuse(std::ostream& out, const std::string& why)
{
    out << why << " Nothing was stored.\n" << std::flush;
    return EXIT_FAILURE;
}

// The typed codes, wiped however the setup ends.
struct TYPED_CODES {
    std::array<std::string, LEVEL_NAMES.size()> codes;
    std::string current;
    ~TYPED_CODES()
    {
        for (std::string& code : codes)
            ForgetSecret(code);
        ForgetSecret(current);
    }
};

} // namespace

int RunAccessCodeSetup(AccessCodeSetupMode mode, const INSTALLED_FILE& keyFile,
                       const CKeyDerivation& derivation, std::istream& in, std::ostream& out, bool hideTyping)
{
    if (!keyFile.refusal.empty())
        return refuse(out, keyFile.refusal);
    CSettingsStore keys(keyFile.path);
    return RunAccessCodeSetup(mode, keys, derivation, in, out, hideTyping);
}

bool CanReplaceFile(const std::filesystem::path& file)
{
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::absolute(file, ec).parent_path();
    while (!folder.empty() && !std::filesystem::exists(folder, ec) && folder != folder.parent_path())
        folder = folder.parent_path();
    // The file is replaced by a rename in its folder, so the folder must be
    // writable even when the file is.
    if (folder.empty() || ::access(folder.c_str(), W_OK | X_OK) != 0)
        return false;
    return !std::filesystem::exists(file, ec) || ::access(file.c_str(), W_OK) == 0;
}

int RunAccessCodeSetup(AccessCodeSetupMode mode, CSettingsStore& keys, const CKeyDerivation& derivation,
                       std::istream& in, std::ostream& out, bool hideTyping, const KEY_WORK_FACTOR& work)
{
    CAccessCodes codes(keys, derivation, work);
    if (mode == AccessCodeSetupMode::IfMissing && codes.AreSet())
        return EXIT_SUCCESS;
    const std::string file = keys.File().string();
    if (!CanReplaceFile(keys.File())) {
        return refuse(out,
                      "The access codes belong to the installation, and only its owner can set them: you "
                      "cannot write " +
                          file + ".");
    }

    if (keys.FoundDamage()) {
        out << "The key file " << file << " was damaged; it is kept as " << keys.BadFile().string()
            << ", and the codes must be set again.\n";
    }

    TYPED_CODES typed;
    const CHiddenTyping hidden(hideTyping);
    if (codes.HasAdministratorCode()) {
        out << "The access codes are set; to replace them, type the current administrator code: "
            << std::flush;
        auto current = readLine(in);
        if (!current)
            return refuse(out, "The input ended before the administrator code.");
        typed.current = std::move(*current);
        if (!codes.IsAdministratorCode(typed.current))
            return refuse(out, "That is not the current administrator code.");
    } else if (codes.HoldsKeys()) {
        // Codes that are there in any form are replaced only with the
        // administrator code, and a key that cannot be used cannot check it.
        return refuse(out,
                      "The access codes cannot be used: " + codes.KeyFileProblem() +
                          ". The current administrator code cannot be checked, so they are not replaced: "
                          "remove " +
                          file + ", or restore it from a copy, by hand; then set the codes again.");
    }

    out << "Torvane asks for one of three access codes at login; the code decides the access level.\n"
           "Type the code of each level twice: "
        << lengthRule() << ", a different code per level; case does not matter."
        << (hideTyping ? " What you type is not shown." : "") << '\n';

    for (std::size_t i = 0; i < typed.codes.size(); ++i) {
        const std::string level = LEVEL_NAMES[i];
        out << "Access code for " << level << ": " << std::flush;
        auto first = readLine(in);
        if (!first)
            return refuse(out, "The input ended before the " + level + " code.");
        typed.codes[i] = std::move(*first);
        // Only what the login box can give back is stored: a code it would
        // cut short or could not hold would never log in.
        if (!CAccessCodes::LoginBoxLength(typed.codes[i])) {
            return refuse(out, "The " + level +
                                   " code has a character the login box does not take: a control character "
                                   "such as TAB or ESC, a line separator, or bytes that are not UTF-8.");
        }
        if (!CAccessCodes::HasNewCodeLength(typed.codes[i])) {
            // A short code is found from the key file, which every user can
            // read, in a few guesses.
            return refuse(out, "The " + level + " code must have " + lengthRule() +
                                   (hasDoubleCharacter(typed.codes[i]) ? doubleCharacterRule() : "") + ".");
        }
        for (std::size_t earlier = 0; earlier < i; ++earlier) {
            if (CAccessCodes::AreSameCode(typed.codes[i], typed.codes[earlier])) {
                return refuse(out, "The " + level + " code is the " + LEVEL_NAMES[earlier] +
                                       " code; each level needs a code of its own.");
            }
        }
        out << "The same again: " << std::flush;
        auto again = readLine(in);
        if (!again)
            return refuse(out, "The input ended before the " + level + " code was confirmed.");
        const bool same = *again == typed.codes[i];
        ForgetSecret(*again);
        if (!same)
            return refuse(out, "The two entries of the " + level + " code differ.");
    }

    if (!codes.SetCodes(typed.codes[0], typed.codes[1], typed.codes[2]))
        return refuse(out, "The access codes could not be stored in " + file + ".");
    out << "The sales, engineering and administrator access codes are set; " << file
        << " keeps salted keys of them, not the codes, and only its owner can change them.\n"
        << std::flush;
    return EXIT_SUCCESS;
}
