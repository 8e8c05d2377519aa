#pragma once
// Compound files (structured storage): a root storage holding named streams and
// named sub-storages. CStorageHelper is the one wrapper through which persistence
// code touches such a file. It holds one storage or one stream, creates and opens
// named children, reads and writes unformatted little-endian values and counted
// strings, and reads and writes the 7-byte "Header" stream of every document.
//
// A document lives in memory while it is read or written: opening a file takes
// every element into memory (the file is closed again at once), and a new
// document is built in memory and written to disk by Commit in one go, into a
// temporary file beside the target that is renamed over the target only when it
// is complete. So a stream can be created again (replacing the first one) or
// rewritten at any position until the save is committed, which the container
// library itself cannot do, and a save that fails or is never committed leaves
// the old file exactly as it was.
//
// Saving:
//     CStorageHelper root;
//     HRESULT hr = root.CreateDocument(path);
//     if (Succeeded(hr)) hr = root.WriteHeader(kind);
//     ... (each step only while hr is non-negative)
//     if (Succeeded(hr)) hr = root.Commit();
// Loading:
//     CStorageHelper root;
//     HRESULT hr = root.OpenDocument(path);
//     if (Succeeded(hr)) hr = root.ReadHeader(version, kind);
//
// Element names are UTF-8, at most 31 UTF-16 units, without '/', '\', ':' or
// '!'; they compare without regard to ASCII case, as in the file format.
#include "foundation/hresult.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The newest document version this program knows the layout of, major * 256
// + minor: 1.7, which configuration documents carry (comparison documents
// carry 1.6). No program wrote a higher one; a reader given one refuses it
// with TORVANE_E_NEWERVERSION instead of reading it as 1.7.
inline constexpr int NEWEST_DOCUMENT_VERSION = 0x0107;
constexpr bool IsNewerDocumentVersion(int major, int minor)
{
    return major * 256 + minor > NEWEST_DOCUMENT_VERSION;
}

// Origins of CStorageHelper::Seek.
inline constexpr int STREAM_SEEK_SET = 0;
inline constexpr int STREAM_SEEK_CUR = 1;
inline constexpr int STREAM_SEEK_END = 2;

// One element of a compound file held in memory: a storage with its named
// children in creation order, or the bytes of a stream. A stream that could not
// be read from its file is kept, marked damaged, so that opening it fails the way
// a damaged element fails and its siblings stay readable.
struct CStorageElement {
    static std::shared_ptr<CStorageElement> NewStorage();
    static std::shared_ptr<CStorageElement> NewStream();

    // The child of that name (ASCII case ignored), or null.
    std::shared_ptr<CStorageElement> FindChild(std::string_view name) const;

    bool m_IsStorage = false;
    bool m_Damaged = false;
    std::vector<std::pair<std::string, std::shared_ptr<CStorageElement>>> m_Children;
    std::vector<std::uint8_t> m_Bytes;
};

class CStorageHelper {
public:
    // A helper that holds nothing until CreateDocument, OpenDocument or
    // SetInterface gives it an element.
    CStorageHelper() = default;
    // Wraps a root storage held in memory, for reading and writing; Commit on it
    // writes no file.
    explicit CStorageHelper(std::shared_ptr<CStorageElement> root);
    // Closes the element when it is still held.
    ~CStorageHelper();
    CStorageHelper(const CStorageHelper&) = delete;
    CStorageHelper& operator=(const CStorageHelper&) = delete;

    // Replaces the wrapped element (a storage or a stream) without closing the
    // old one; writable false makes every create and write fail.
    void SetInterface(std::shared_ptr<CStorageElement> element, bool writable = true);

    // A new, empty root storage for a document that Commit will write to target.
    // Nothing touches the disk yet. S_OK, or E_INVALIDARG for an empty path.
    [[nodiscard]] HRESULT CreateDocument(const std::filesystem::path& target);
    // Reads the compound file at path whole into memory and wraps its root for
    // reading. STG_E_FILENOTFOUND, STG_E_PATHNOTFOUND, STG_E_ACCESSDENIED or
    // STG_E_READFAULT when the file cannot be read; STG_E_FILEALREADYEXISTS when
    // it is not a compound file; STG_E_DOCFILECORRUPT when it is one whose
    // structure is damaged beyond reading. The helper is unchanged on failure.
    [[nodiscard]] HRESULT OpenDocument(const std::filesystem::path& path);
    // For a root made by CreateDocument: writes the document to a temporary file
    // beside the target and renames it over the target. On failure the target is
    // as it was and the result is STG_E_ACCESSDENIED, STG_E_PATHNOTFOUND,
    // STG_E_MEDIUMFULL or STG_E_WRITEFAULT. S_OK for every other element, whose
    // writes are already in place.
    [[nodiscard]] HRESULT Commit();

    // A new child helper owned by the caller, or null: when this helper holds no
    // writable storage or the name is not valid. An existing element of that
    // name is replaced. The child is open for reading and writing.
    std::unique_ptr<CStorageHelper> CreateSubStorage(std::string_view name);
    std::unique_ptr<CStorageHelper> CreateStream(std::string_view name);
    // A new child helper open for reading only, or null when this helper holds no
    // storage, there is no element of that name and kind, or it is damaged.
    std::unique_ptr<CStorageHelper> OpenSubStorage(std::string_view name);
    std::unique_ptr<CStorageHelper> OpenStream(std::string_view name);
    // Whether the wrapped storage has an element of that name, of either kind,
    // readable or damaged: tells a missing stream from one that cannot be read.
    bool HasElement(std::string_view name) const;

    // Release the element. Closing a root made by CreateDocument without Commit
    // drops the document: the target file is not touched. Nothing is reported.
    void CloseStorage();
    void CloseStream();

    bool IsStorage() const;
    bool IsStream() const;

    // The "Header" stream of the wrapped storage: 07 01 00, then for kinds 1, 3,
    // 4 and 5 the version bytes (01 07 00, 01 00 00, 01 06 00, 01 06 00), then
    // the low 8 bits of the kind. ReadHeader sets kind to 0, then version to
    // major * 256 + minor when bytes 0 to 5 could be read, and kind to byte 6
    // when that version is 5 or more. E_FAIL when the stream cannot be opened or
    // created; otherwise the first failing read or write (a header shorter than
    // the bytes it must give is a failure and leaves version as it was).
    [[nodiscard]] HRESULT ReadHeader(std::int16_t& version, int& kind);
    [[nodiscard]] HRESULT WriteHeader(int kind);

    // Typed values of the wrapped stream, little-endian, no tags or padding: 1, 2
    // (signed), 4 (signed) or 8 (IEEE 754) bytes. A read that would pass the end of
    // the stream takes nothing, leaves the target as it was and returns
    // STG_E_READFAULT. A double whose bytes are a NaN or an infinity is damage,
    // since no document holds one: ReadDouble then takes nothing either, leaves
    // the target as it was and returns STG_E_DOCFILECORRUPT. Writes return
    // STG_E_ACCESSDENIED on a stream opened for reading. Both return E_FAIL
    // when the helper holds no stream.
    [[nodiscard]] HRESULT ReadByte(std::uint8_t& value);
    [[nodiscard]] HRESULT ReadShort(std::int16_t& value);
    [[nodiscard]] HRESULT ReadLong(std::int32_t& value);
    [[nodiscard]] HRESULT ReadDouble(double& value);
    [[nodiscard]] HRESULT ReadBytes(void* buffer, std::size_t count);
    [[nodiscard]] HRESULT WriteByte(std::uint8_t value);
    [[nodiscard]] HRESULT WriteShort(std::int16_t value);
    [[nodiscard]] HRESULT WriteLong(std::int32_t value);
    [[nodiscard]] HRESULT WriteDouble(double value);
    [[nodiscard]] HRESULT WriteBytes(const void* buffer, std::size_t count);

    // A counted string: a signed 16-bit length n (characters + 1), then the n
    // bytes of the characters and a NUL. The writer takes the text up to its
    // first NUL, the reader up to the first NUL among the bytes read. A negative
    // length, or one that passes the end of the stream, gives STG_E_READFAULT
    // and leaves the string unchanged.
    // A text of more than 32766 bytes cannot be counted: WriteString then writes
    // nothing and returns E_INVALIDARG.
    [[nodiscard]] HRESULT ReadString(std::string& value);
    [[nodiscard]] HRESULT WriteString(std::string_view value);

    // Moves the stream's position; a position before the start gives
    // STG_E_INVALIDFUNCTION. Writing past the end fills the gap with zeros.
    [[nodiscard]] HRESULT Seek(std::int64_t offset, int origin, std::uint64_t* newPosition = nullptr);
    [[nodiscard]] HRESULT GetSize(std::uint64_t& size) const;

private:
    std::unique_ptr<CStorageHelper> createChild(std::string_view name, bool storage);
    std::unique_ptr<CStorageHelper> makeChild(std::shared_ptr<CStorageElement> element, bool writable) const;
    [[nodiscard]] HRESULT read(void* buffer, std::size_t count);
    [[nodiscard]] HRESULT write(const void* buffer, std::size_t count);

    std::shared_ptr<CStorageElement> m_Element;
    bool m_Writable = false;
    std::uint64_t m_Position = 0;   // of a stream
    std::filesystem::path m_Target; // of a root made by CreateDocument
};
