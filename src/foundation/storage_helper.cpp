/*
 * Reads and writes compound files through a tree of elements held in memory. Opening a document
 * reads the whole file, lets libgsf parse it and copies its storages and streams into the tree;
 * creating one starts an empty tree and remembers the target path. Each helper is a cursor on one
 * shared element, so bytes written through a child helper are already in its parent's tree.
 * Nothing reaches the disk until Commit is called on the helper that holds the target, which
 * writes the whole tree to a temporary file first. Helpers from Create calls can write; those from
 * Open calls can only read.
 */
#include "foundation/storage_helper.h"

#include "foundation/utf8.h"

#include "foundation/atomic_file.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-output.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A stream of the file format holds at most 2^31 - 1 bytes in the version we write.
constexpr std::uint64_t kMaxStreamSize = 0x7FFFFFFFu;
// A document of this program is a few kilobytes; a file far beyond that is not
// taken into memory.
constexpr std::uint64_t kMaxDocumentSize = std::uint64_t{1} << 30;
// Deeper nesting than this is a damaged directory, not a document.
constexpr int kMaxStorageDepth = 32;
constexpr std::array<std::uint8_t, 8> kCompoundSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

constexpr char kHeaderStreamName[] = "Header";

// Lets a unique_ptr give back the one reference it holds, so that early returns leak no libgsf
// object.
struct GObjectUnref {
    void operator()(gpointer object) const
    {
        if (object)
            g_object_unref(object);
    }
};
template <class T> using GsfPtr = std::unique_ptr<T, GObjectUnref>;

// Loading and saving both come through here, from whichever thread is first; call_once makes the
// others wait until libgsf is ready.
void initGsfOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { gsf_init(); });
}

// Independent of the locale, and leaves the bytes of multi-byte UTF-8 characters alone: only A to
// Z are folded.
char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// "HEADER" and "Header" are the same element, but names that differ in the case of an accented
// letter are two.
bool sameElementName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

// Valid UTF-8, no NUL, none of / \ : !, and at most 31 UTF-16 units, which is
// what a directory entry of the file format can hold.
bool isValidElementName(std::string_view name)
{
    if (name.empty())
        return false;
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < name.size()) {
        std::uint32_t codePoint = 0;
        if (!NextUtf8(name, i, codePoint))
            return false;
        if (codePoint == 0 || codePoint == '/' || codePoint == '\\' || codePoint == ':' || codePoint == '!')
            return false;
        // A code point from 0x10000 up takes a surrogate pair in UTF-16. Fifteen such characters
        // make 30 units and pass; sixteen make 32 and are refused.
        units += codePoint >= 0x10000 ? 2 : 1;
    }
    return units <= 31;
}

// Written for saving, so an errno not listed becomes a write fault; readWholeFile turns that one
// into a read fault.
[[nodiscard]] HRESULT hresultFromErrno(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EBUSY:
    case ETXTBSY:
        return STG_E_ACCESSDENIED;
    case ENOENT:
    case ENOTDIR:
        return STG_E_PATHNOTFOUND;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return STG_E_MEDIUMFULL;
    case EMFILE:
    case ENFILE:
        return STG_E_TOOMANYOPENFILES;
    case ENAMETOOLONG:
        return STG_E_INVALIDNAME;
    case ENOMEM:
        return STG_E_INSUFFICIENTMEMORY;
    default:
        return STG_E_WRITEFAULT;
    }
}

// ---- reading a file into memory ----

[[nodiscard]] HRESULT readWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) {
            // ENOENT does not say whether the file or its folder is missing, so the folder is
            // looked at separately. A bare file name has an empty parent and counts as a missing
            // file.
            std::error_code ec;
            const auto parent = path.parent_path();
            return (parent.empty() || std::filesystem::is_directory(parent, ec)) ? STG_E_FILENOTFOUND
                                                                                 : STG_E_PATHNOTFOUND;
        }
        const HRESULT hr = hresultFromErrno(error);
        return hr == STG_E_WRITEFAULT ? STG_E_READFAULT : hr;
    }
    // Asking the open descriptor, not the path, makes the answer hold for the very file that is
    // read below. A directory can be opened read-only and is turned away here.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return STG_E_ACCESSDENIED;
    }
    // Checked before the buffer is allocated, so the file's size alone cannot demand more than the
    // limit.
    if (static_cast<std::uint64_t>(info.st_size) > kMaxDocumentSize) {
        ::close(fd);
        return STG_E_INSUFFICIENTMEMORY;
    }
    bytes.assign(static_cast<std::size_t>(info.st_size), 0);
    std::size_t done = 0;
    // A single read may return fewer bytes than asked for, or be interrupted by a signal before
    // any arrive; the loop goes on from where it stopped.
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return STG_E_READFAULT;
        }
        if (n == 0)
            break; // the file shrank while we read it
        done += static_cast<std::size_t>(n);
    }
    // Drops the zeros left at the end when the file shrank, so that the parser sees only bytes
    // really read.
    bytes.resize(done);
    ::close(fd);
    return S_OK;
}

// Takes the children of infile into node. budget is what is left of the file's
// size: a valid file cannot hold more stream bytes than it has, so a directory
// that claims more (streams sharing blocks, sizes past the end) is damaged and
// does not make us allocate more than the file's size in all.
void loadStorage(GsfInfile* infile, CStorageElement& node, std::uint64_t& budget, int depth)
{
    const int count = gsf_infile_num_children(infile);
    for (int i = 0; i < count; ++i) {
        const char* name = gsf_infile_name_by_index(infile, i);
        if (!name)
            continue;
        GsfPtr<GsfInput> child(gsf_infile_child_by_index(infile, i));
        // Being a GsfInfile is not enough to be a storage: one that reports a negative number of
        // children is taken as a stream.
        const bool isStorage =
            child && GSF_IS_INFILE(child.get()) && gsf_infile_num_children(GSF_INFILE(child.get())) >= 0;
        std::shared_ptr<CStorageElement> element =
            isStorage ? CStorageElement::NewStorage() : CStorageElement::NewStream();
        // A child that cannot be opened still gets an entry, marked damaged. HasElement then finds
        // it while the Open calls refuse it, and the rest of the document stays readable.
        if (!child) {
            element->m_Damaged = true;
        } else if (isStorage) {
            if (depth >= kMaxStorageDepth)
                element->m_Damaged = true;
            else
                loadStorage(GSF_INFILE(child.get()), *element, budget, depth + 1);
        } else {
            const gsf_off_t size = gsf_input_size(child.get());
            // In a file of 10,000 bytes, a first stream of 6,000 leaves a budget of 4,000; a
            // second one claiming 5,000 is marked damaged before any memory is taken for it.
            if (size < 0 || static_cast<std::uint64_t>(size) > budget) {
                element->m_Damaged = true;
            } else if (size > 0) {
                element->m_Bytes.resize(static_cast<std::size_t>(size));
                if (!gsf_input_read(child.get(), static_cast<std::size_t>(size), element->m_Bytes.data())) {
                    // The buffer is released, not just emptied, because the budget is not charged
                    // for a stream that failed; keeping the memory would let failed streams add up
                    // past the file's size.
                    element->m_Bytes.clear();
                    element->m_Bytes.shrink_to_fit();
                    element->m_Damaged = true;
                } else {
                    budget -= static_cast<std::uint64_t>(size);
                }
            }
        }
        node.m_Children.emplace_back(name, std::move(element));
    }
}

// Sets root only on success. Damage inside single elements is no failure here: it is marked in the
// tree and shows when that element is opened.
[[nodiscard]] HRESULT loadCompoundFile(const std::filesystem::path& path,
                                       std::shared_ptr<CStorageElement>& root)
{
    std::vector<std::uint8_t> bytes;
    const HRESULT hr = readWholeFile(path, bytes);
    if (Failed(hr))
        return hr;
    // A file that is too short or starts differently is not a compound file at all. It gets its
    // own code, so callers can tell it from a compound file whose structure is broken, which gives
    // STG_E_DOCFILECORRUPT below.
    if (bytes.size() < kCompoundSignature.size() ||
        !std::equal(kCompoundSignature.begin(), kCompoundSignature.end(), bytes.begin()))
        return STG_E_FILEALREADYEXISTS;

    initGsfOnce();
    // FALSE means libgsf neither copies nor frees the buffer. bytes must therefore outlive input
    // and infile, which its earlier declaration ensures.
    GsfPtr<GsfInput> input(gsf_input_memory_new(bytes.data(), static_cast<gsf_off_t>(bytes.size()), FALSE));
    if (!input)
        return STG_E_INSUFFICIENTMEMORY;
    GError* error = nullptr;
    GsfPtr<GsfInfile> infile(gsf_infile_msole_new(input.get(), &error));
    // The error object is ours to free; whether the open succeeded is judged by infile alone.
    if (error)
        g_error_free(error);
    if (!infile)
        return STG_E_DOCFILECORRUPT;

    auto loaded = CStorageElement::NewStorage();
    std::uint64_t budget = bytes.size();
    loadStorage(infile.get(), *loaded, budget, 0);
    root = std::move(loaded);
    return S_OK;
}

// ---- writing a file ----

[[nodiscard]] bool saveStorage(GsfOutfile* outfile, const CStorageElement& node)
{
    for (const auto& [name, child] : node.m_Children) {
        // The content of a damaged element was never loaded, so it is left out instead of being
        // written as an empty one.
        if (child->m_Damaged)
            continue;
        GsfPtr<GsfOutput> output(
            gsf_outfile_new_child(outfile, name.c_str(), child->m_IsStorage ? TRUE : FALSE));
        if (!output)
            return false;
        bool ok = true;
        if (child->m_IsStorage)
            ok = saveStorage(GSF_OUTFILE(output.get()), *child);
        else if (!child->m_Bytes.empty())
            ok = gsf_output_write(output.get(), child->m_Bytes.size(), child->m_Bytes.data()) != FALSE;
        // The close stands first in the expression so that it runs even after a failed write; the
        // other way round, a false ok would skip it and leave the child open.
        ok = (gsf_output_close(output.get()) != FALSE) && ok;
        if (!ok || gsf_output_error(output.get()))
            return false;
    }
    return true;
}

// Whether libgsf wrote the compound file whole into its sink. A close can
// report success for an output that had failed before, so each output's error
// is asked as well.
[[nodiscard]] bool writeCompoundFile(const CStorageElement& root, std::FILE* file,
                                     const std::filesystem::path& name)
{
    // TRUE keeps the FILE open when the sink is closed: saveCompoundFile still has to flush it,
    // ask for its error state and close it.
    GsfPtr<GsfOutput> sink(gsf_output_stdio_new_FILE(name.c_str(), file, TRUE));
    if (!sink)
        return false;
    bool ok = false;
    // Declared after sink, so it is released before the sink it writes to.
    GsfPtr<GsfOutfile> outfile(gsf_outfile_msole_new(sink.get()));
    if (outfile) {
        ok = saveStorage(outfile.get(), root);
        ok = (gsf_output_close(GSF_OUTPUT(outfile.get())) != FALSE) && ok;
        ok = ok && !gsf_output_error(GSF_OUTPUT(outfile.get()));
    }
    // Closing the compound file closes its sink as well.
    if (!gsf_output_is_closed(sink.get()))
        ok = (gsf_output_close(sink.get()) != FALSE) && ok;
    return ok && !gsf_output_error(sink.get());
}

// Whether the file at path exists with no write permission for anyone: the
// user marked it read-only, and a save that renames a new file over it would
// replace it all the same (the folder's permission is what a rename needs).
bool isMarkedReadOnly(const std::filesystem::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 0222) == 0;
}

// Writes, flushes, closes and syncs a temporary file, and lets it take the target's place only
// when each of those steps succeeded.
[[nodiscard]] HRESULT saveCompoundFile(const CStorageElement& root, const std::filesystem::path& target)
{
    if (isMarkedReadOnly(target))
        return TORVANE_E_READONLYFILE;
    initGsfOnce();
    // Cleared so that a failure which sets no errno is not reported with a stale one; zero then
    // falls back to a general write fault.
    errno = 0;
    CTempFileBeside temp(target);
    if (temp.Path().empty())
        return errno ? hresultFromErrno(errno) : STG_E_WRITEFAULT;

    std::FILE* file = temp.OpenStream();
    if (!file)
        return hresultFromErrno(errno);

    errno = 0;
    bool ok = writeCompoundFile(root, file, temp.Path());
    // Taken at once, before the flush and close below can overwrite it.
    int error = errno;
    // A write that fails while stdio empties its buffer drops the buffered
    // bytes, and a later write or flush can still succeed: only the stream's
    // error state tells that the file has a hole.
    if (std::fflush(file) != 0 || std::ferror(file) != 0) {
        ok = false;
        error = errno;
    }
    // The stream is closed whatever happened before, but its error counts only when nothing failed
    // earlier, so the first cause is the one reported.
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && !temp.Sync())
        ok = false;
    // An error the temporary file recorded itself takes precedence over the errno values gathered
    // here.
    if (temp.WriteError() != 0)
        error = temp.WriteError();
    // A full disk or quota is singled out because the user can do something about it; other causes
    // share one code.
    if (!ok)
        return (error == ENOSPC || error == EDQUOT || error == EFBIG) ? STG_E_MEDIUMFULL : STG_E_WRITEFAULT;

    errno = 0;
    if (!temp.Commit())
        return errno ? hresultFromErrno(errno) : STG_E_WRITEFAULT;
    return S_OK;
}

// Builds the value by shifting, so the result does not depend on the machine's byte order: bytes
// 34 12 (hex) give 0x1234. T must be 2, 4 or 8 bytes wide, or the bit_cast does not compile. Each
// byte is widened before the shift, which for a double goes up to 56 bits.
template <class T> T fromLittleEndian(const std::uint8_t* bytes)
{
    using Bits = std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                    std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>;
    Bits bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bits |= static_cast<Bits>(static_cast<Bits>(bytes[i]) << (8 * i));
    return std::bit_cast<T>(bits);
}

// The inverse of fromLittleEndian, with the same limits on T: 258, or 0x0102, becomes the bytes 02
// 01.
template <class T> std::array<std::uint8_t, sizeof(T)> toLittleEndian(T value)
{
    using Bits = std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                    std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>;
    const auto bits = std::bit_cast<Bits>(value);
    std::array<std::uint8_t, sizeof(T)> bytes{};
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return bytes;
}

} // namespace

// ---- CStorageElement ----

std::shared_ptr<CStorageElement> CStorageElement::NewStorage()
{
    auto element = std::make_shared<CStorageElement>();
    element->m_IsStorage = true;
    return element;
}

std::shared_ptr<CStorageElement> CStorageElement::NewStream()
{
    return std::make_shared<CStorageElement>();
}

// Returns the first match in stored order, damaged or not; callers that need the content check
// m_Damaged themselves.
std::shared_ptr<CStorageElement> CStorageElement::FindChild(std::string_view name) const
{
    for (const auto& [childName, child] : m_Children) {
        if (sameElementName(childName, name))
            return child;
    }
    return nullptr;
}

// ---- CStorageHelper ----

CStorageHelper::CStorageHelper(std::shared_ptr<CStorageElement> root)
    : m_Element(std::move(root)), m_Writable(true)
{
}

// Closes without saving: a created document that was not committed is lost with its last helper.
CStorageHelper::~CStorageHelper()
{
    CloseStorage();
}

// Starts the new element at position 0 and forgets any target, so a later Commit cannot write this
// element over the previous document's file.
void CStorageHelper::SetInterface(std::shared_ptr<CStorageElement> element, bool writable)
{
    m_Element = std::move(element);
    m_Writable = writable;
    m_Position = 0;
    m_Target.clear();
}

// Touches no file yet, so an unwritable target shows only at Commit. The target is set after
// SetInterface because that call clears it.
HRESULT CStorageHelper::CreateDocument(const std::filesystem::path& target)
{
    if (target.empty())
        return E_INVALIDARG;
    SetInterface(CStorageElement::NewStorage(), true);
    m_Target = target;
    return S_OK;
}

// Loads into a local tree first, so on failure the helper keeps what it had open. The opened tree
// is read-only and has no target.
HRESULT CStorageHelper::OpenDocument(const std::filesystem::path& path)
{
    std::shared_ptr<CStorageElement> root;
    const HRESULT hr = loadCompoundFile(path, root);
    if (Failed(hr))
        return hr;
    SetInterface(std::move(root), false);
    return S_OK;
}

// Only a helper with a target writes. Child helpers and opened documents have none and get S_OK
// with nothing saved, so success here does not by itself mean a file was written. Each call on the
// document's root saves the whole tree again.
HRESULT CStorageHelper::Commit()
{
    if (!m_Element)
        return E_FAIL;
    if (m_Target.empty())
        return S_OK;
    return saveCompoundFile(*m_Element, m_Target);
}

// The child shares ownership of the element, so it stays usable after the parent helper is closed.
// It gets no target: saving is left to the helper CreateDocument was called on.
std::unique_ptr<CStorageHelper> CStorageHelper::makeChild(std::shared_ptr<CStorageElement> element,
                                                          bool writable) const
{
    auto child = std::make_unique<CStorageHelper>();
    child->m_Element = std::move(element);
    child->m_Writable = writable;
    return child;
}

// Fails with null on a stream, a closed or read-only helper, or a name the format cannot hold.
std::unique_ptr<CStorageHelper> CStorageHelper::createChild(std::string_view name, bool storage)
{
    if (!IsStorage() || !m_Writable || !isValidElementName(name))
        return nullptr;
    auto element = storage ? CStorageElement::NewStorage() : CStorageElement::NewStream();
    auto& children = m_Element->m_Children;
    auto existing = std::find_if(children.begin(), children.end(),
                                 [&](const auto& entry) { return sameElementName(entry.first, name); });
    // An element of the same name is replaced in its place, with all it contained. A helper still
    // open on the old element goes on writing to it, but those bytes are no longer in the tree and
    // will not be saved.
    if (existing != children.end())
        *existing = {std::string(name), element};
    else
        children.emplace_back(std::string(name), element);
    return makeChild(std::move(element), true);
}

std::unique_ptr<CStorageHelper> CStorageHelper::CreateSubStorage(std::string_view name)
{
    return createChild(name, true);
}

std::unique_ptr<CStorageHelper> CStorageHelper::CreateStream(std::string_view name)
{
    return createChild(name, false);
}

// The result is read-only even when this helper is writable, so nothing can be created below it.
// Null covers an absent name, a stream of that name and a damaged storage alike.
std::unique_ptr<CStorageHelper> CStorageHelper::OpenSubStorage(std::string_view name)
{
    if (!IsStorage())
        return nullptr;
    auto element = m_Element->FindChild(name);
    if (!element || !element->m_IsStorage || element->m_Damaged)
        return nullptr;
    return makeChild(std::move(element), false);
}

std::unique_ptr<CStorageHelper> CStorageHelper::OpenStream(std::string_view name)
{
    if (!IsStorage())
        return nullptr;
    auto element = m_Element->FindChild(name);
    if (!element || element->m_IsStorage || element->m_Damaged)
        return nullptr;
    return makeChild(std::move(element), false);
}

// Also true for a damaged element and for either kind, which lets a caller tell a missing element
// from one that an Open call refused.
bool CStorageHelper::HasElement(std::string_view name) const
{
    return IsStorage() && m_Element->FindChild(name) != nullptr;
}

// Lets go of this helper's share of the element only; the tree and other helpers keep theirs.
// Afterwards both IsStorage and IsStream are false and reads and writes fail.
void CStorageHelper::CloseStorage()
{
    m_Element.reset();
    m_Writable = false;
    m_Position = 0;
    m_Target.clear();
}

void CStorageHelper::CloseStream()
{
    CloseStorage();
}

bool CStorageHelper::IsStorage() const
{
    return m_Element && m_Element->m_IsStorage;
}

bool CStorageHelper::IsStream() const
{
    return m_Element && !m_Element->m_IsStorage;
}

// Needs a storage, in which it opens the header stream itself. Fails when that stream is missing,
// damaged or too short.
HRESULT CStorageHelper::ReadHeader(std::int16_t& version, int& kind)
{
    kind = 0;
    auto stream = OpenStream(kHeaderStreamName);
    if (!stream)
        return E_FAIL;
    std::uint8_t bytes[6] = {};
    HRESULT hr = S_OK;
    for (std::size_t i = 0; i < std::size(bytes) && Succeeded(hr); ++i)
        hr = stream->ReadByte(bytes[i]);
    if (Succeeded(hr)) {
        // The version is stored high byte first, unlike the little-endian numbers of ReadShort:
        // bytes 01 07 give 1 * 256 + 7 = 263.
        version = static_cast<std::int16_t>(bytes[3] * 256 + bytes[4]);
        // Older versions end before the kind byte, so for them kind stays at the 0 set above and
        // the call still succeeds.
        if (version >= 5) {
            std::uint8_t kindByte = 0;
            hr = stream->ReadByte(kindByte);
            if (Succeeded(hr))
                kind = kindByte;
        }
    }
    stream->CloseStream();
    return hr;
}

// Goes through CreateStream, so a header already there is replaced, not appended to.
HRESULT CStorageHelper::WriteHeader(int kind)
{
    auto stream = CreateStream(kHeaderStreamName);
    if (!stream)
        return E_FAIL;
    // For kind 1 the stream becomes 07 01 00 01 07 00 01 (hex). ReadHeader takes bytes 3 and 4 as
    // version 263 and the seventh as kind 1; kinds 4 and 5 share version 262 and differ only in
    // that last byte.
    std::vector<std::uint8_t> bytes = {0x07, 0x01, 0x00};
    switch (kind) {
    case 1:
        bytes.insert(bytes.end(), {0x01, 0x07, 0x00});
        break;
    case 3:
        bytes.insert(bytes.end(), {0x01, 0x00, 0x00});
        break;
    case 4:
    case 5:
        bytes.insert(bytes.end(), {0x01, 0x06, 0x00});
        break;
    default:
        break;
    }
    bytes.push_back(static_cast<std::uint8_t>(kind & 0xFF));
    HRESULT hr = S_OK;
    for (std::size_t i = 0; i < bytes.size() && Succeeded(hr); ++i)
        hr = stream->WriteByte(bytes[i]);
    stream->CloseStream();
    return hr;
}

// All or nothing: a request that runs past the end copies no bytes and leaves the position where
// it was.
HRESULT CStorageHelper::read(void* buffer, std::size_t count)
{
    if (!IsStream())
        return E_FAIL;
    const std::uint64_t size = m_Element->m_Bytes.size();
    // Seek can put the position past the end, so that is tested first; otherwise the subtraction
    // would wrap round to a huge number. With 10 bytes and position 8, a request for 4 fails
    // because only 2 are left.
    if (m_Position > size || count > size - m_Position)
        return STG_E_READFAULT;
    // An empty stream may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (count > 0)
        std::memcpy(buffer, m_Element->m_Bytes.data() + m_Position, count);
    m_Position += count;
    return S_OK;
}

// Overwrites from the position on and grows the stream when needed; bytes after the written part
// are kept.
HRESULT CStorageHelper::write(const void* buffer, std::size_t count)
{
    if (!IsStream())
        return E_FAIL;
    if (!m_Writable)
        return STG_E_ACCESSDENIED;
    // Subtracting from the limit instead of adding to the position keeps a huge count from
    // overflowing past the check.
    if (m_Position > kMaxStreamSize || count > kMaxStreamSize - m_Position)
        return STG_E_MEDIUMFULL;
    auto& bytes = m_Element->m_Bytes;
    const std::uint64_t end = m_Position + count;
    // A gap left by seeking past the end is filled with zeros: 2 bytes written at position 6 of a
    // 4-byte stream make it 8 long, with bytes 4 and 5 zero.
    if (end > bytes.size())
        bytes.resize(static_cast<std::size_t>(end), 0);
    if (count > 0)
        std::memcpy(bytes.data() + m_Position, buffer, count);
    m_Position = end;
    return S_OK;
}

HRESULT CStorageHelper::ReadByte(std::uint8_t& value)
{
    return read(&value, 1);
}

HRESULT CStorageHelper::ReadShort(std::int16_t& value)
{
    std::uint8_t bytes[2];
    const HRESULT hr = read(bytes, sizeof bytes);
    // The caller's value is changed only on success, so a default set beforehand survives a failed
    // read.
    if (Succeeded(hr))
        value = fromLittleEndian<std::int16_t>(bytes);
    return hr;
}

HRESULT CStorageHelper::ReadLong(std::int32_t& value)
{
    std::uint8_t bytes[4];
    const HRESULT hr = read(bytes, sizeof bytes);
    if (Succeeded(hr))
        value = fromLittleEndian<std::int32_t>(bytes);
    return hr;
}

HRESULT CStorageHelper::ReadDouble(double& value)
{
    std::uint8_t bytes[8];
    HRESULT hr = read(bytes, sizeof bytes);
    if (Failed(hr))
        return hr;
    const double read = fromLittleEndian<double>(bytes);
    // No value of a document is a NaN or an infinity: such bytes are damage,
    // and taking them would carry NaN into every figure computed from them.
    if (!std::isfinite(read)) {
        // Steps back over the eight bytes, so that this failure too leaves the position and the
        // caller's value unchanged.
        m_Position -= sizeof bytes;
        return STG_E_DOCFILECORRUPT;
    }
    value = read;
    return hr;
}

HRESULT CStorageHelper::ReadBytes(void* buffer, std::size_t count)
{
    return read(buffer, count);
}

HRESULT CStorageHelper::WriteByte(std::uint8_t value)
{
    return write(&value, 1);
}

HRESULT CStorageHelper::WriteShort(std::int16_t value)
{
    const auto bytes = toLittleEndian(value);
    return write(bytes.data(), bytes.size());
}

HRESULT CStorageHelper::WriteLong(std::int32_t value)
{
    const auto bytes = toLittleEndian(value);
    return write(bytes.data(), bytes.size());
}

HRESULT CStorageHelper::WriteDouble(double value)
{
    const auto bytes = toLittleEndian(value);
    return write(bytes.data(), bytes.size());
}

HRESULT CStorageHelper::WriteBytes(const void* buffer, std::size_t count)
{
    return write(buffer, count);
}

// Reads what WriteString writes: a 16-bit length that counts the closing NUL, then the text. "AB"
// is stored as 03 00 41 42 00 (hex). When the text is cut short, the length has already been
// consumed and the position stays behind it.
HRESULT CStorageHelper::ReadString(std::string& value)
{
    std::int16_t length = 0;
    HRESULT hr = ReadShort(length);
    if (Failed(hr))
        return hr;
    // A negative length cannot come from WriteString: the stream is damaged.
    if (length < 0)
        return STG_E_READFAULT;
    std::string buffer(static_cast<std::size_t>(length), '\0');
    hr = read(buffer.data(), buffer.size());
    // Going through c_str ends the text at its first NUL, which drops the stored terminator. A
    // length of 0, or a text without a terminator, is fine too, as the buffer always ends in a NUL
    // of its own.
    if (Succeeded(hr))
        value.assign(buffer.c_str());
    return hr;
}

HRESULT CStorageHelper::WriteString(std::string_view value)
{
    // The text is what a C string of it holds: it ends at its first NUL.
    value = value.substr(0, value.find('\0'));
    // The length must fit a signed 16-bit number with the NUL included: 32766 characters plus one
    // make 32767. Longer text is refused before anything is written.
    constexpr std::size_t kMaxCharacters = std::numeric_limits<std::int16_t>::max() - 1;
    if (value.size() > kMaxCharacters)
        return E_INVALIDARG;
    if (!IsStream())
        return E_FAIL;
    HRESULT hr = WriteShort(static_cast<std::int16_t>(value.size() + 1));
    if (Succeeded(hr)) {
        // A string_view need not be followed by a NUL, so the copy supplies the one that is
        // written after the text.
        std::string counted(value);
        hr = write(counted.c_str(), counted.size() + 1);
    }
    return hr;
}

// Moves the position without changing the stream. Past the end is allowed: a read there fails and
// a write fills the gap. A refused move leaves the position alone.
HRESULT CStorageHelper::Seek(std::int64_t offset, int origin, std::uint64_t* newPosition)
{
    if (!IsStream())
        return E_FAIL;
    std::int64_t base = 0;
    switch (origin) {
    case STREAM_SEEK_SET:
        base = 0;
        break;
    case STREAM_SEEK_CUR:
        base = static_cast<std::int64_t>(m_Position);
        break;
    case STREAM_SEEK_END:
        base = static_cast<std::int64_t>(m_Element->m_Bytes.size());
        break;
    default:
        return STG_E_INVALIDFUNCTION;
    }
    // Refuses a result before the start or beyond what 64 bits hold. In a 10-byte stream, -4 from
    // the end gives 6, while -11 would give -1 and is refused.
    if ((offset < 0 && base + offset < 0) ||
        (offset > 0 && base > std::numeric_limits<std::int64_t>::max() - offset))
        return STG_E_INVALIDFUNCTION;
    m_Position = static_cast<std::uint64_t>(base + offset);
    if (newPosition)
        *newPosition = m_Position;
    return S_OK;
}

HRESULT CStorageHelper::GetSize(std::uint64_t& size) const
{
    if (!IsStream())
        return E_FAIL;
    size = m_Element->m_Bytes.size();
    return S_OK;
}
