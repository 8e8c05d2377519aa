#include "model/config_document_file.h"

#include "foundation/storage_helper.h"
#include "model/config.h"

CONFIG_DOCUMENT::CONFIG_DOCUMENT() : config(std::make_unique<CConfig>()) {}
CONFIG_DOCUMENT::~CONFIG_DOCUMENT() = default;
CONFIG_DOCUMENT::CONFIG_DOCUMENT(CONFIG_DOCUMENT&&) noexcept = default;
CONFIG_DOCUMENT& CONFIG_DOCUMENT::operator=(CONFIG_DOCUMENT&&) noexcept = default;

void UpdateConfigSummary(CSummary& summary, const CConfig& config)
{
    summary.PrepareForSave();
    summary.m_Title = config.GetSubject();
    summary.m_Comments = config.GetTitle();
}

HRESULT WriteConfigDocument(const std::filesystem::path& path, const CConfig& config,
                            const CCurrentCustomer& customer, const CSummary& summary)
{
    CStorageHelper root;
    HRESULT hr = root.CreateDocument(path);
    if (Succeeded(hr))
        hr = root.WriteHeader(CONFIG_DOCUMENT_KIND);
    if (Succeeded(hr))
        hr = summary.Write(root);
    if (Succeeded(hr))
        hr = customer.WriteToStorage(root);
    if (Succeeded(hr))
        hr = config.WriteStream(root);
    // Only a whole document reaches the disk; closing without the commit
    // drops it and leaves the old file be.
    if (Succeeded(hr))
        hr = root.Commit();
    root.CloseStorage();
    return hr;
}

HRESULT ReadConfigDocument(const std::filesystem::path& path, CONFIG_DOCUMENT& document,
                           const CConfigTables* tables)
{
    CStorageHelper root;
    HRESULT hr = root.OpenDocument(path);
    if (Failed(hr))
        return hr;

    // Set so that a header that cannot be read fails the test below.
    std::int16_t version = static_cast<std::int16_t>(0xFFFF);
    int kind = 0;
    root.ReadHeader(version, kind);
    if (version < OLDEST_CONFIG_DOCUMENT_VERSION || kind != CONFIG_DOCUMENT_KIND)
        return E_OLDFILEVERSION;
    const int word = static_cast<std::uint16_t>(version);

    CONFIG_DOCUMENT read;
    read.major = MajorOfVersion(word);
    read.minor = MinorOfVersion(word);
    // A summary that cannot be read leaves it empty; the document still opens.
    read.summary.Read(root);
    hr = read.customer.ReadFromStorage(root, word);
    if (Succeeded(hr))
        hr = tables ? read.config->ReadStream(root, read.major, read.minor, *tables)
                    : read.config->ReadStream(root, read.major, read.minor);
    root.CloseStorage();
    if (Failed(hr))
        return hr;
    document = std::move(read);
    return S_OK;
}
