/*
 * Keeps the single program-wide host pointer, null until one is installed.
 */
#include "uikit/document_host.h"

namespace {
CDocumentHost* g_Host = nullptr;
} // namespace

CDocumentHost* GetDocumentHost()
{
    return g_Host;
}

CDocumentHost* SetDocumentHost(CDocumentHost* host)
{
    CDocumentHost* previous = g_Host;
    g_Host = host;
    return previous;
}
