/*
 * Holds a dialogue over two streams, collects the codes in memory and passes them on in a single
 * SetCodes call at the end. Echo is tied to the lifetime of a CHiddenTyping object around the
 * question loop, so every early return from the loop brings it back too. Because the saved
 * terminal settings are one global, only one such object may be active at a time.
 */
#include "app/access_code_setup.h"

#include "foundation/settings_store.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace {

// The order is that of the SetCodes parameters, since typed[i] is the code for LEVEL_NAMES[i].
constexpr std::array<const char*, 3> LEVEL_NAMES{"sales", "engineering", "administrator"};
constexpr std::array<int, 4> ENDING_SIGNALS{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// It is global because a signal handler receives nothing but the signal's number.
termios g_TypingTerminal; // the terminal's settings before the echo went off

extern "C" void restoreEchoAndEnd(int signal)
{
    // Only async-signal-safe calls here.
    ::tcsetattr(STDIN_FILENO, TCSANOW, &g_TypingTerminal);
    // With the default action back, raising the signal again ends the program by that same signal,
    // which its parent process can then see. The signal is blocked while its handler runs, so it
    // takes effect when the handler returns.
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
        // The order matters: the settings are saved before the handlers that write them back are
        // installed, and the handlers are in place before the echo goes off. When standard input
        // is no terminal, tcgetattr fails and the object does nothing.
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
        // TCSAFLUSH also discards input typed ahead but not yet read.
        m_Active = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
        if (!m_Active)
            restoreHandlers();
    }
    ~CHiddenTyping()
    {
        if (!m_Active)
            return;
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_TypingTerminal);
        // The handlers go last, so a signal that arrives before the echo is back still finds them.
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
std::optional<std::string> readLine(std::istream& in)
{
    std::string line;
    if (!std::getline(in, line))
        return std::nullopt;
    // Input with CR LF line ends leaves a CR behind getline; without this step it would become
    // part of the code.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

int refuse(std::ostream& out, const std::string& why)
{
    out << why << " Nothing was stored.\n" << std::flush;
    return EXIT_FAILURE;
}

} // namespace

int RunAccessCodeSetup(AccessCodeSetupMode mode, CSettingsStore& settings, const CKeyDerivation& derivation,
                       std::istream& in, std::ostream& out, bool hideTyping, int iterations)
{
    CAccessCodes codes(settings, derivation);
    if (mode == AccessCodeSetupMode::IfMissing && codes.AreSet())
        return EXIT_SUCCESS;

    out << "Torvane asks for one of three access codes at login; the code decides the access level.\n"
           "Type the code of each level twice: 1 to "
        << CAccessCodes::MAX_CODE_LENGTH << " characters, a different code per level; case does not matter."
        << (hideTyping ? " What you type is not shown." : "") << '\n';

    std::array<std::string, LEVEL_NAMES.size()> typed;
    {
        // The inner block ends the hiding before anything is stored or reported as stored.
        const CHiddenTyping hidden(hideTyping);
        for (std::size_t i = 0; i < typed.size(); ++i) {
            const std::string level = LEVEL_NAMES[i];
            out << "Access code for " << level << ": " << std::flush;
            auto first = readLine(in);
            if (!first)
                return refuse(out, "The input ended before the " + level + " code.");
            if (!CAccessCodes::HasAcceptedLength(*first)) {
                return refuse(out, "The " + level + " code must have 1 to " +
                                       std::to_string(CAccessCodes::MAX_CODE_LENGTH) + " characters.");
            }
            // The third code is compared with the first and the second. Checking here, before the
            // code is asked for again, lets the message name the level it collides with.
            for (std::size_t earlier = 0; earlier < i; ++earlier) {
                if (CAccessCodes::AreSameCode(*first, typed[earlier])) {
                    return refuse(out, "The " + level + " code is the " + LEVEL_NAMES[earlier] +
                                           " code; each level needs a code of its own.");
                }
            }
            out << "The same again: " << std::flush;
            const auto again = readLine(in);
            if (!again)
                return refuse(out, "The input ended before the " + level + " code was confirmed.");
            // This comparison is exact, unlike the one between levels: "Abc" followed by "abc"
            // counts as two different entries.
            if (*again != *first)
                return refuse(out, "The two entries of the " + level + " code differ.");
            typed[i] = std::move(*first);
        }
    }

    if (!codes.SetCodes(typed[0], typed[1], typed[2], iterations))
        return refuse(out, "The access codes could not be stored in " + settings.File().string() + ".");
    out << "The sales, engineering and administrator access codes are set; " << settings.File().string()
        << " keeps salted keys of them, not the codes.\n"
        << std::flush;
    return EXIT_SUCCESS;
}
