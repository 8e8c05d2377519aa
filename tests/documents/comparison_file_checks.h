#pragma once
// The checks both comparison kinds' files are held to alike: a file whose
// header names another kind or an old version is refused, and a Save As
// into a folder that cannot be written keeps what was there. Program offers
// app, sink, work() and comparisonCount(), as the comparison tests'
// programs do.
#include "document_file_damage.h"
#include "foundation/storage_helper.h"

#include <QTest>

#include <sys/stat.h>

#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

struct REFUSED_HEADER {
    const char* name;
    std::optional<Bytes> header; // none: the file has no "Header"
};

// For each case a file of an empty Store under its header, named after the
// case with extension: it is refused with one message ("The file version is
// out of date." when there is a header), and no comparison is left open.
template <class Store, class Program, std::size_t N>
void CheckRefusedHeaders(Program& program, const std::string& extension, const REFUSED_HEADER (&cases)[N])
{
    for (const REFUSED_HEADER& c : cases) {
        const std::filesystem::path path = program.work() / (std::string(c.name) + extension);
        {
            CStorageHelper root;
            QCOMPARE(root.CreateDocument(path), S_OK);
            QCOMPARE(Store().Write(root), S_OK);
            if (c.header) {
                auto out = root.CreateStream("Header");
                QCOMPARE(out->WriteBytes(c.header->data(), c.header->size()), S_OK);
            }
            QCOMPARE(root.Commit(), S_OK);
        }
        const std::size_t before = program.sink.Texts().size();
        QVERIFY2(!program.app.OpenDocumentFile(path.string()), c.name);
        QCOMPARE(program.sink.Texts().size(), before + 1);
        if (c.header)
            QCOMPARE(program.sink.Texts().back(), std::string("The file version is out of date."));
        QCOMPARE(program.comparisonCount(), 0);
    }
}

// For a user the system holds to permissions: doc, modified and saved at
// path as saved, is saved as a file in a folder that cannot be written. The
// save fails, the file there keeps its bytes, and the document stays
// modified with its path.
template <class Doc, class Program>
void CheckSaveIntoLockedFolderFails(Program& program, Doc& doc, const std::filesystem::path& path,
                                    const Bytes& saved)
{
    if (::geteuid() == 0)
        return;
    const std::filesystem::path locked = program.work() / "locked";
    std::filesystem::create_directories(locked);
    const std::filesystem::path inside = locked / ("inside" + path.extension().string());
    std::filesystem::copy_file(path, inside);
    ::chmod(locked.c_str(), 0555);
    program.dialog.answer = inside.string();
    const bool savedThere = doc.SaveDocument(true);
    ::chmod(locked.c_str(), 0755);
    QVERIFY(!savedThere);
    QCOMPARE(FileBytes(inside), saved);
    QVERIFY(doc.IsModified());
    QCOMPARE(doc.GetPathName(), path.string());
}
