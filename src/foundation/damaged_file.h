#pragma once
// What becomes of a file of ours that we found damaged: it is never written
// over, since that would replace what we could not understand with what we
// could. It is moved aside as "<file>.bad" (replacing an older one), where
// the user can still recover it, and the file is then made anew. When it
// cannot be moved, the owner writes nothing in its place for the rest of
// its life.
#include <filesystem>
#include <system_error>

// "<file>.bad".
std::filesystem::path BadFileFor(const std::filesystem::path& file);
// Moves file to BadFileFor(file); false, with the reason in error, when it
// could not be moved (the file is then where it was).
[[nodiscard]] bool SetDamagedFileAside(const std::filesystem::path& file, std::error_code& error);
