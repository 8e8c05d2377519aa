#include "documents/app_host.h"

namespace {
CAppHost* g_AppHost = nullptr;
} // namespace

CAppHost* GetAppHost() { return g_AppHost; }

CAppHost* SetAppHost(CAppHost* host)
{
    CAppHost* previous = g_AppHost;
    g_AppHost = host;
    return previous;
}
