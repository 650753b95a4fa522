/*
 * ShowURL is routed through a replaceable WebService. While none is installed, a function-local
 * DesktopWeb hands http and https addresses to the desktop's browser and drops all others.
 */
#include "framework/web.h"

#include <QDesktopServices>
#include <QUrl>

namespace fw {
namespace {

class DesktopWeb : public WebService {
public:
    void ShowURL(const QString& url) override
    {
        // Only real web addresses: nothing here may start a local program.
        const QUrl address(url);
        if (address.scheme() == u"http" || address.scheme() == u"https")
            QDesktopServices::openUrl(address);
    }
};

WebService* g_installed = nullptr;

WebService& Current()
{
    if (g_installed)
        return *g_installed;
    static DesktopWeb real;
    return real;
}

} // namespace

void ShowURL(const QString& url)
{
    Current().ShowURL(url);
}

WebService* SetWebService(WebService* service)
{
    WebService* previous = g_installed;
    g_installed = service;
    return previous;
}

} // namespace fw
