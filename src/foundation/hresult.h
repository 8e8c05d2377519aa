#pragma once
// Result codes of the storage and document code. The values are those of the
// compound-file platform the documents were first written on, so that messages
// and stored codes keep their meaning; the names are ours.
#include <cstdint>

using HRESULT = std::int32_t;

[[nodiscard]] constexpr HRESULT MakeHResult(std::uint32_t bits)
{
    return static_cast<HRESULT>(bits);
}
constexpr bool Succeeded(HRESULT hr)
{
    return hr >= 0;
}
constexpr bool Failed(HRESULT hr)
{
    return hr < 0;
}

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_FAIL = MakeHResult(0x80004005u);
inline constexpr HRESULT E_INVALIDARG = MakeHResult(0x80070057u);
inline constexpr HRESULT E_OUTOFMEMORY = MakeHResult(0x8007000Eu);

inline constexpr HRESULT STG_E_INVALIDFUNCTION = MakeHResult(0x80030001u);
inline constexpr HRESULT STG_E_FILENOTFOUND = MakeHResult(0x80030002u);
inline constexpr HRESULT STG_E_PATHNOTFOUND = MakeHResult(0x80030003u);
inline constexpr HRESULT STG_E_TOOMANYOPENFILES = MakeHResult(0x80030004u);
inline constexpr HRESULT STG_E_ACCESSDENIED = MakeHResult(0x80030005u);
inline constexpr HRESULT STG_E_INSUFFICIENTMEMORY = MakeHResult(0x80030008u);
inline constexpr HRESULT STG_E_INVALIDPOINTER = MakeHResult(0x80030009u);
inline constexpr HRESULT STG_E_WRITEFAULT = MakeHResult(0x8003001Du);
inline constexpr HRESULT STG_E_READFAULT = MakeHResult(0x8003001Eu);
inline constexpr HRESULT STG_E_FILEALREADYEXISTS = MakeHResult(0x80030050u);
inline constexpr HRESULT STG_E_MEDIUMFULL = MakeHResult(0x80030070u);
inline constexpr HRESULT STG_E_INVALIDNAME = MakeHResult(0x800300FCu);
inline constexpr HRESULT STG_E_INVALIDFLAG = MakeHResult(0x800300FFu);
inline constexpr HRESULT STG_E_OLDFORMAT = MakeHResult(0x80030104u);
inline constexpr HRESULT STG_E_OLDDLL = MakeHResult(0x80030105u);
inline constexpr HRESULT STG_E_SHAREREQUIRED = MakeHResult(0x80030106u);
inline constexpr HRESULT STG_E_INVALIDHEADER = MakeHResult(0x800300FBu);
inline constexpr HRESULT STG_E_DOCFILECORRUPT = MakeHResult(0x80030109u);
inline constexpr HRESULT STG_S_CONVERTED = MakeHResult(0x00030200u);

// The program's own code for a document that is too old or of another kind
// ("The file version is out of date."); the document loaders return it by the
// name E_OLDFILEVERSION.
inline constexpr HRESULT TORVANE_E_WRONGVERSION = MakeHResult(0x80050001u);
inline constexpr HRESULT E_OLDFILEVERSION = TORVANE_E_WRONGVERSION;
// A document whose header carries a version above the newest this program
// knows (NEWEST_DOCUMENT_VERSION): its layout is not one the readers know,
// so it is refused rather than read as the newest.
inline constexpr HRESULT TORVANE_E_NEWERVERSION = MakeHResult(0x80050002u);
// A save refused because the document it would replace is marked read-only
// (no write permission for anyone); the user is offered Save As instead.
inline constexpr HRESULT TORVANE_E_READONLYFILE = MakeHResult(0x80050003u);
