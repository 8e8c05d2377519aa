#include "documents/app_host.h"

CAppHost* GetAppHost()
{
    return dynamic_cast<CAppHost*>(GetDocumentHost());
}
