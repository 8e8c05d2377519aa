/*
 * Narrows the installed document host to the application's and reaches its seams.
 */
#include "documents/app_host.h"

#include "documents/app_seams.h"

CAppHost* GetAppHost()
{
    return dynamic_cast<CAppHost*>(GetDocumentHost());
}

CAppSeams* GetAppSeams()
{
    CAppHost* host = GetAppHost();
    return host ? &host->Seams() : nullptr;
}
