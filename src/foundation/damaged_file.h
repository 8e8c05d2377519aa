#pragma once
// What becomes of a file of ours that we found damaged: it is never written
// over, since that would replace what we could not understand with what we
// could. It is kept aside as "<file>.bad", where the user can still recover
// it, and the file is then made anew. When it cannot be kept aside, the owner
// writes nothing in its place for the rest of its life.
//
// Two ways, for two kinds of owner:
// - SetDamagedFileAside moves the file to "<file>.bad", replacing an older
//   one: a store of settings that the program makes again from its defaults.
// - KeepDamagedFileAside never replaces a kept file: a second damage of the
//   user's records must not take away the copy of the first. The file stays
//   where it is (a second name of the same bytes) until the owner writes its
//   new one over it, so that a program stopped in between finds the damaged
//   file again rather than none.
#include <filesystem>
#include <optional>
#include <system_error>

// "<file>.bad".
std::filesystem::path BadFileFor(const std::filesystem::path& file);
// Moves file to BadFileFor(file); false, with the reason in error, when it
// could not be moved (the file is then where it was).
[[nodiscard]] bool SetDamagedFileAside(const std::filesystem::path& file, std::error_code& error);

// The names a kept copy of file may take, in the order they are tried:
// "<file>.bad", then "<file>.2.bad" up to "<file>.9.bad".
inline constexpr int KEPT_DAMAGED_FILES = 9;
std::filesystem::path KeptDamagedFileName(const std::filesystem::path& file, int number);

// Where KeepDamagedFileAside put a damaged file.
struct KEPT_DAMAGED_FILE {
    std::filesystem::path path;
    // The file was moved there, not given a second name (a folder whose file
    // system has no second names): it is no longer where it was.
    bool moved = false;
};

// Keeps file under the first of its kept names that no file has; empty, with
// the reason in error, when it could not (every name taken: file_exists).
[[nodiscard]] std::optional<KEPT_DAMAGED_FILE> KeepDamagedFileAside(const std::filesystem::path& file,
                                                                    std::error_code& error);
// Undoes KeepDamagedFileAside when the file could not be made anew: file is
// as it was found, and the kept name is gone. False, with the reason in error,
// when that failed.
[[nodiscard]] bool TakeBackDamagedFile(const std::filesystem::path& file, const KEPT_DAMAGED_FILE& kept,
                                       std::error_code& error);
